// The command binding's library: found beside the module (normally already loaded by the data
// binding) and never released.
#include "binding/DllApi.h"
#include "binding/EngineLibrary.h"

namespace DllApi {
namespace {
win::HMODULE library = 0;
} // namespace

void BindDllApi() {
    const TEngineLibrary found = OpenEngineLibrary(reinterpret_cast<const void*>(&BindDllApi));
    if (found.Handle != 0) library = found.Handle;
    BindDllApiFrom(LookupIn(library));
}

} // namespace DllApi
