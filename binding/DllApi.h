#pragma once
// The engine's command binding: its server and window hooks, file load and save, one
// My_ID_ entry per command, the mouse and macro helpers and the state queries. Each wrapper
// calls its entry when it is bound and otherwise answers its default without doing anything.
#include "binding/EngineLookup.h"
#include "platform/camvyro/EngineEntries.h"

#include <cstdint>

namespace DllApi {

// Binds every name of the binding from the engine library of the module's own folder, found
// already loaded or loaded here; this binding never releases it. Every call binds again.
void BindDllApi();
// Binds every name through lookup.
void BindDllApiFrom(const TEngineLookup& lookup);

// Sets handle to 0, then to the engine's current document when the entry is bound.
void CAMAPI_GetCurrentDocHandle(int32_t& handle);

#define ENGINE_ENTRY(name, result, unbound, params, args, dll, cam)                                          \
    ENGINE_GENERATED_##dll(result name params;)
#define ENGINE_VOID(name, params, args, dll, cam) ENGINE_GENERATED_##dll(void name params;)
#include "platform/camvyro/EngineEntries.def"
#undef ENGINE_ENTRY
#undef ENGINE_VOID

} // namespace DllApi
