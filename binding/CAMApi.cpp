/*
 * Forwards calls to the engine through a table of function pointers. EngineEntries.def is expanded
 * three times, each time with other macros: to declare the pointers, to look them up by name and
 * to define the wrappers. Until BindCAMApiFrom has filled the table, the wrappers find null
 * pointers and never reach the engine.
 */
#include "binding/CAMApi.h"

#include <cstring>

namespace CAMApi {
namespace {

// The cam column picks an ENGINE_BOUND_ macro, which decides whether a row gets a pointer. Each
// pointer starts null, meaning unbound.
struct TEntries {
#define ENGINE_ENTRY(name, result, unbound, params, args, dll, cam)                                          \
    ENGINE_BOUND_##cam(result(*name) params = nullptr;)
#define ENGINE_VOID(name, params, args, dll, cam) ENGINE_BOUND_##cam(void(*name) params = nullptr;)
#include "platform/camvyro/EngineEntries.def"
#undef ENGINE_ENTRY
#undef ENGINE_VOID
};
TEntries entries;

} // namespace

// Looks every name up again on each call, so a null answer also clears a pointer bound earlier.
// The cast checks nothing: the parameters in the table must match the engine's real function.
void BindCAMApiFrom(const TEngineLookup& lookup) {
#define ENGINE_BIND(name) entries.name = reinterpret_cast<decltype(entries.name)>(lookup(#name));
#define ENGINE_ENTRY(name, result, unbound, params, args, dll, cam) ENGINE_BOUND_##cam(ENGINE_BIND(name))
#define ENGINE_VOID(name, params, args, dll, cam) ENGINE_BOUND_##cam(ENGINE_BIND(name))
#include "platform/camvyro/EngineEntries.def"
#undef ENGINE_ENTRY
#undef ENGINE_VOID
#undef ENGINE_BIND
}

void CAMAPI_GetCurrentDocHandle(int32_t& handle) {
    handle = 0;
    if (entries.CAMAPI_GetCurrentDocHandle) handle = entries.CAMAPI_GetCurrentDocHandle();
}

void CAMAPI_GetCurrentViewHandle(int32_t& handle) {
    handle = 0;
    if (entries.CAMAPI_GetCurrentViewHandle) handle = entries.CAMAPI_GetCurrentViewHandle();
}

int32_t CAMAPI_ExecDocumentMethod_DCoder(int32_t document, int32_t mode, int32_t startIndex, int32_t flag,
                                         const double* shapeBlock, uint8_t shape) {
    if (!entries.CAMAPI_ExecDocumentMethod_DCoder) return 0;
    // The engine may write into the block; the caller's stays as it was.
    double copy[6] = {};
    // A null block reaches the engine as six zeros; any other must hold at least six doubles.
    if (shapeBlock) std::memcpy(copy, shapeBlock, sizeof copy);
    return entries.CAMAPI_ExecDocumentMethod_DCoder(document, mode, startIndex, flag, copy, shape);
}

// args carries its own parentheses, so "entries.name args" becomes a call. Rows whose wrapper is
// written by hand above must not be generated here as well.
#define ENGINE_ENTRY(name, result, unbound, params, args, dll, cam)                                          \
    ENGINE_GENERATED_##cam(result name params { return entries.name ? entries.name args : result(unbound); })
#define ENGINE_VOID(name, params, args, dll, cam)                                                            \
    ENGINE_GENERATED_##cam(void name params {                                                                \
        if (entries.name) entries.name args;                                                                 \
    })
#include "platform/camvyro/EngineEntries.def"
#undef ENGINE_ENTRY
#undef ENGINE_VOID

} // namespace CAMApi
