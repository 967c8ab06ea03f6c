/*
 * Finds the plug-in among the loaded modules and looks up its exports by name.
 */
#include "dialogs/core/library/PluginModule.h"

#include "binding/EngineLibrary.h"
#include "host/ClientApi.h"
#include "platform/win/Modules.h"

#include <string>

namespace dialogs {

win::HMODULE LoadedPluginModule() {
    std::string folder;
    // The function's own address identifies the module holding this code, which need not be the
    // program's executable.
    host::ClientAPI_ExtractFileDirFromPath(
        win::GetModuleFileName(win::ModuleFromAddress(reinterpret_cast<const void*>(&LoadedPluginModule))),
        folder);
    return win::GetModuleHandle(UpperCaseAscii(folder) + kPluginModuleName);
}

void* PluginExport(const char* name) {
    const win::HMODULE plugin = LoadedPluginModule();
    // Without the plug-in there is no lookup.
    return plugin > 0 ? win::GetProcAddress(plugin, name) : nullptr;
}

} // namespace dialogs
