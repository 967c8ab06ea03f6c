#pragma once
// The engine's data binding: the CAMAPI_ document-data functions. The plug-in and the dialogs
// library each carry it and bind for themselves. Each wrapper calls its function when it is
// bound and otherwise answers its default, writing nothing into the caller's variables.
#include "binding/EngineLookup.h"
#include "platform/camvyro/EngineEntries.h"

#include <cstdint>
#include <string>

namespace CAMApi {

// Binds every name once, from the engine library of the module's own folder, found already
// loaded or loaded here (and then noted as loaded here). Does nothing when already bound.
void BindCAMApi();
// Frees the engine library when this binding loaded it; forgets the handle either way.
void ReleaseCAMApi();
// The folder of the module carrying this binding, upper-cased and ending in a separator, as
// BindCAMApi found it (the dialogs library builds its own file paths on it); empty before.
std::string LibraryFolder();
// Binds every name through lookup.
void BindCAMApiFrom(const TEngineLookup& lookup);

// Set handle to 0, then to the engine's current document or view when the entry is bound.
void CAMAPI_GetCurrentDocHandle(int32_t& handle);
void CAMAPI_GetCurrentViewHandle(int32_t& handle);
// Passes the engine a private copy of the caller's six shape parameters.
int32_t CAMAPI_ExecDocumentMethod_DCoder(int32_t document, int32_t mode, int32_t startIndex, int32_t flag,
                                         const double* shapeBlock, uint8_t shape);

#define ENGINE_ENTRY(name, result, unbound, params, args, dll, cam)                                          \
    ENGINE_GENERATED_##cam(result name params;)
#define ENGINE_VOID(name, params, args, dll, cam) ENGINE_GENERATED_##cam(void name params;)
#include "platform/camvyro/EngineEntries.def"
#undef ENGINE_ENTRY
#undef ENGINE_VOID

} // namespace CAMApi
