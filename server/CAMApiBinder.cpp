// The data binding's library: bound once, and freed at release only when loaded here.
#include "platform/win/Modules.h"
#include "server/CAMApi.h"
#include "server/EngineLibrary.h"

namespace CAMApi {
namespace {
// Constant-initialised, so a module's load hook may bind before the static initialisers run.
constinit TEngineLibrary library;
} // namespace

void BindCAMApi() {
    if (library.Handle > 0) return;
    library = OpenEngineLibrary(reinterpret_cast<const void*>(&BindCAMApi));
    BindCAMApiFrom(LookupIn(library.Handle));
}

const std::string& LibraryFolder() {
    return library.Folder;
}

void ReleaseCAMApi() {
    if (library.Handle != 0 && library.LoadedHere) win::FreeLibrary(library.Handle);
    library = TEngineLibrary{};
    BindCAMApiFrom(LookupIn(0));
}

} // namespace CAMApi
