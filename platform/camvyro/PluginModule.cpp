/*
 * Finds a module already loaded from the engine's own folder and binds the plug-in's exports from
 * it.
 */
#include "platform/camvyro/PluginModule.h"

#include <string>

namespace camvyro {

win::HMODULE ModuleBesideEngine(const char* name) {
    // This function's own address leads to the engine's module, so the engine's file name need not
    // be known here.
    const std::string engine =
        win::GetModuleFileName(win::ModuleFromAddress(reinterpret_cast<const void*>(&ModuleBesideEngine)));
    const size_t separator = engine.find_last_of("/\\");
    if (separator == std::string::npos) return 0;
    return win::GetModuleHandle(engine.substr(0, separator + 1) + name);
}

void BindPluginModule(TPluginCallbacks& plugin) {
    const win::HMODULE module = ModuleBesideEngine(kPluginLibraryName);
    if (module == 0) return;
    plugin.Bind([module](std::string_view name) { return win::GetProcAddress(module, name); });
}

} // namespace camvyro
