/*
 * Forwards calls to three dialogs library functions through pointers looked up at run time.
 * BindQuillonApi finds or loads the library and fills the pointers, and ReleaseQuillonApi drops
 * the library and looks them up again with no module. Each forwarding function tests its pointer
 * first, so callers need not check whether binding succeeded.
 */
#include "server/QuillonApi.h"

#include "binding/EngineLibrary.h"
#include "platform/win/Modules.h"

#include <string>

namespace plotwise {

namespace QuillonApi {
namespace {

win::HMODULE library = 0;
bool loadedHere = false;

int32_t (*p_RunColorSelectDialog)(int32_t, int32_t) = nullptr;
int32_t (*p_RunEditAskBoxDialog)(char*, char*, int32_t) = nullptr;
void (*p_AssignDocumentHandle)(int32_t) = nullptr;

template <class F> void BindEntry(F& slot, const TEngineLookup& lookup, const char* name) {
    slot = reinterpret_cast<F>(lookup(name));
}

} // namespace

void BindQuillonApiFrom(const TEngineLookup& lookup) {
    BindEntry(p_RunColorSelectDialog, lookup, "QUILLON_RunColorSelectDialog");
    BindEntry(p_RunEditAskBoxDialog, lookup, "QUILLON_RunEditAskBoxDialog");
    BindEntry(p_AssignDocumentHandle, lookup, "QUILLON_AssignDocumentHandle");
}

void BindQuillonApi() {
    if (library > 0) return;
    // The function's own address tells ModuleFolder which module to look for, so the library is
    // sought beside the plug-in and not beside the host program.
    const std::string folder = ModuleFolder(reinterpret_cast<const void*>(&BindQuillonApi));
    if (!folder.empty()) {
        const std::string path = folder + kDialogsLibraryName;
        library = win::GetModuleHandle(path);
        if (library == 0) {
            library = win::LoadLibrary(path);
            // A module found by GetModuleHandle gains no reference, so only one loaded here may be
            // freed on release.
            loadedHere = library != 0;
        }
    }
    BindQuillonApiFrom(LookupIn(library));
}

void ReleaseQuillonApi() {
    if (library != 0 && loadedHere) win::FreeLibrary(library);
    library = 0;
    loadedHere = false;
    BindQuillonApiFrom(LookupIn(0));
}

int32_t QUILLON_RunColorSelectDialog(int32_t x, int32_t y) {
    return p_RunColorSelectDialog ? p_RunColorSelectDialog(x, y) : 0;
}

int32_t QUILLON_RunEditAskBoxDialog(char* prompt, char* value, int32_t kind) {
    return p_RunEditAskBoxDialog ? p_RunEditAskBoxDialog(prompt, value, kind) : 0;
}

void QUILLON_AssignDocumentHandle(int32_t document) {
    if (p_AssignDocumentHandle) p_AssignDocumentHandle(document);
}

} // namespace QuillonApi

} // namespace plotwise
