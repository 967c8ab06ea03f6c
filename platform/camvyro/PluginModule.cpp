#include "platform/camvyro/PluginModule.h"

#include "platform/win/Modules.h"

#include <string>

namespace camvyro {

void BindPluginModule(TPluginCallbacks& plugin) {
    const std::string engine =
        win::GetModuleFileName(win::ModuleFromAddress(reinterpret_cast<const void*>(&BindPluginModule)));
    const size_t separator = engine.find_last_of("/\\");
    if (separator == std::string::npos) return;
    const win::HMODULE module = win::GetModuleHandle(engine.substr(0, separator + 1) + kPluginLibraryName);
    if (module == 0) return;
    plugin.Bind([module](std::string_view name) { return win::GetProcAddress(module, name); });
}

} // namespace camvyro
