/*
 * Builds three things from one entry list: a table of function pointers, the code that fills it by
 * name, and the wrappers that call through it. Until BindDllApiFrom has run, every pointer is null
 * and the wrappers answer their defaults. The table is shared by the whole process, so a later
 * binding redirects all callers at once.
 */
#include "binding/DllApi.h"

namespace DllApi {
namespace {

struct TEntries {
#define ENGINE_ENTRY(name, result, unbound, params, args, dll, cam)                                          \
    ENGINE_BOUND_##dll(result(*name) params = nullptr;)
#define ENGINE_VOID(name, params, args, dll, cam) ENGINE_BOUND_##dll(void(*name) params = nullptr;)
#include "platform/camvyro/EngineEntries.def"
#undef ENGINE_ENTRY
#undef ENGINE_VOID
};
TEntries entries;

} // namespace

void BindDllApiFrom(const TEngineLookup& lookup) {
// The looked-up name and the cast both come from the list entry, so they cannot drift apart. A
// name that is not found stores null over a pointer from an earlier binding.
#define ENGINE_BIND(name) entries.name = reinterpret_cast<decltype(entries.name)>(lookup(#name));
#define ENGINE_ENTRY(name, result, unbound, params, args, dll, cam) ENGINE_BOUND_##dll(ENGINE_BIND(name))
#define ENGINE_VOID(name, params, args, dll, cam) ENGINE_BOUND_##dll(ENGINE_BIND(name))
#include "platform/camvyro/EngineEntries.def"
#undef ENGINE_ENTRY
#undef ENGINE_VOID
#undef ENGINE_BIND
}

void CAMAPI_GetCurrentDocHandle(int32_t& handle) {
    handle = 0;
    if (entries.CAMAPI_GetCurrentDocHandle) handle = entries.CAMAPI_GetCurrentDocHandle();
}

#define ENGINE_ENTRY(name, result, unbound, params, args, dll, cam)                                          \
    ENGINE_GENERATED_##dll(result name params { return entries.name ? entries.name args : result(unbound); })
#define ENGINE_VOID(name, params, args, dll, cam)                                                            \
    ENGINE_GENERATED_##dll(void name params {                                                                \
        if (entries.name) entries.name args;                                                                 \
    })
#include "platform/camvyro/EngineEntries.def"
#undef ENGINE_ENTRY
#undef ENGINE_VOID

} // namespace DllApi
