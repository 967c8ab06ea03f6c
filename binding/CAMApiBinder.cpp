// The data binding's library: bound once, and freed at release only when loaded here.
//
// The state is plain data, fixed before any code of the module runs: the module's load hook
// binds before, and its unload hook releases after, the module's C++ static objects live.
#include "binding/CAMApi.h"
#include "binding/EngineLibrary.h"
#include "platform/win/Buffer.h"
#include "platform/win/Modules.h"

namespace CAMApi {
namespace {
win::HMODULE library = 0;
bool loadedHere = false;
char folder[kHostPathBufferSize] = {};
} // namespace

void BindCAMApi() {
    if (library > 0) return;
    const TEngineLibrary found = OpenEngineLibrary(reinterpret_cast<const void*>(&BindCAMApi));
    library = found.Handle;
    loadedHere = found.LoadedHere;
    win::CopyToBuffer(folder, sizeof folder, found.Folder);
    BindCAMApiFrom(LookupIn(library));
}

std::string LibraryFolder() {
    return std::string(win::BufferText(folder, sizeof folder));
}

void ReleaseCAMApi() {
    if (library != 0 && loadedHere) win::FreeLibrary(library);
    library = 0;
    loadedHere = false;
    folder[0] = '\0';
    BindCAMApiFrom(LookupIn(0));
}

} // namespace CAMApi
