/*
 * Reports progress through exports found by name at construction; an export that is not found
 * leaves a null pointer, and its call is skipped.
 */
#include "server/PluginProgress.h"

#include "platform/win/Buffer.h"
#include "platform/win/Modules.h"

#include <string>

namespace plotwise {

namespace {
template <class F> F Export(const char* name) {
    // The address of this static lies in the module holding this code, which identifies that
    // module without knowing its file name.
    static const int anchor = 0;
    return reinterpret_cast<F>(win::GetProcAddress(win::ModuleFromAddress(&anchor), name));
}
} // namespace

TPluginProgress::TPluginProgress(const char* caption, int32_t total)
    : Update_(Export<void (*)()>("SERVERAPI_Percent_Update")),
      Finish_(Export<void (*)()>("SERVERAPI_Percent_Finish")) {
    if (auto init = Export<void (*)(char*, int32_t)>("SERVERAPI_Percent_Init")) {
        // The export takes a writable char*, so the caption is copied into a local buffer bounded
        // by its size.
        char text[win::kTextBufferSize];
        win::CopyToBuffer(text, sizeof text, caption);
        init(text, total);
    }
}

TPluginProgress::~TPluginProgress() {
    if (Finish_) Finish_();
}

void TPluginProgress::Step() {
    if (Update_) Update_();
}

} // namespace plotwise
