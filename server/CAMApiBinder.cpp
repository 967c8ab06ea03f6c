// The data binding's library: bound once, and freed at release only when loaded here.
#include "platform/win/Modules.h"
#include "server/CAMApi.h"
#include "server/EngineLibrary.h"

namespace CAMApi {
namespace {
// Made on first use: a module's start-up binds before the dynamic initialisers of its other
// files have run, and one of them would otherwise empty the record again.
TEngineLibrary& Library() {
    static TEngineLibrary library;
    return library;
}
} // namespace

void BindCAMApi() {
    TEngineLibrary& library = Library();
    if (library.Handle > 0) return;
    library = OpenEngineLibrary(reinterpret_cast<const void*>(&BindCAMApi));
    BindCAMApiFrom(LookupIn(library.Handle));
}

const std::string& LibraryFolder() {
    return Library().Folder;
}

void ReleaseCAMApi() {
    TEngineLibrary& library = Library();
    if (library.Handle != 0 && library.LoadedHere) win::FreeLibrary(library.Handle);
    library = TEngineLibrary{};
    BindCAMApiFrom(LookupIn(0));
}

} // namespace CAMApi
