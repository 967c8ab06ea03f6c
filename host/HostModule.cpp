/*
 * HostFolder cuts the executable's path just after its last slash or backslash, so callers can
 * append file names directly.
 */
#include "host/HostModule.h"

#include "platform/win/Modules.h"

namespace host {

win::HMODULE GetHostModuleHandle() {
    return win::GetModuleHandle("");
}

std::string HostFolder() {
    std::string file = win::GetModuleFileName(0);
    size_t separator = file.find_last_of("\\/");
    return separator == std::string::npos ? std::string() : file.substr(0, separator + 1);
}

} // namespace host
