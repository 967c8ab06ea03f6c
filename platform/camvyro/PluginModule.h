#pragma once
// Binds the plug-in's exports from the plug-in module loaded beside the engine (Plotwise.dll in
// the engine's own folder); when the plug-in is not loaded the bindings stay as they are.
#include "platform/camvyro/PluginCallbacks.h"
#include "platform/win/Modules.h"

namespace camvyro {

inline constexpr const char* kPluginLibraryName = "Plotwise.dll";
// The dialogs library, which the engine asks for options and output.
inline constexpr const char* kDialogsLibraryName = "Quillon.dll";

void BindPluginModule(TPluginCallbacks& plugin);

// The module of that name already loaded from the engine's own folder, 0 when none.
win::HMODULE ModuleBesideEngine(const char* name);

} // namespace camvyro
