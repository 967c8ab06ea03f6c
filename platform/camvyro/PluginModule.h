#pragma once
// Binds the plug-in's exports from the plug-in module loaded beside the engine (Plotwise.dll in
// the engine's own folder); when the plug-in is not loaded the bindings stay as they are.
#include "platform/camvyro/PluginCallbacks.h"
#include "platform/win/Modules.h"

namespace camvyro {

inline constexpr const char* kPluginLibraryName = "Plotwise.dll";
// The dialogs library, loaded beside the engine by the plug-in; the engine asks the user and
// writes Gerber output through its exports.
inline constexpr const char* kDialogsLibraryName = "Quillon.dll";

void BindPluginModule(TPluginCallbacks& plugin);

// The module of that name already loaded from the engine's own folder, 0 when none.
win::HMODULE ModuleBesideEngine(const char* name);

// An export of the dialogs library as a function of type F; nullptr when the library is not
// loaded or lacks it.
template <class F> F DialogsExport(const char* name) {
    const win::HMODULE module = ModuleBesideEngine(kDialogsLibraryName);
    return module ? reinterpret_cast<F>(win::GetProcAddress(module, name)) : nullptr;
}

} // namespace camvyro
