// A module that learns its own file name the way the system's modules do.
#include "platform/win/Buffer.h"
#include "platform/win/Export.h"
#include "platform/win/Modules.h"

#include <cstdint>

MODULE_EXPORT const char* ProbeName() {
    return "probe";
}

// Copies the module's own file name into the buffer; answers the characters copied.
MODULE_EXPORT int32_t ProbeOwnFileName(char* buffer, int32_t size) {
    std::string name =
        win::GetModuleFileName(win::ModuleFromAddress(reinterpret_cast<const void*>(&ProbeName)));
    return static_cast<int32_t>(win::CopyToBuffer(buffer, size > 0 ? size_t(size) : 0, name));
}
