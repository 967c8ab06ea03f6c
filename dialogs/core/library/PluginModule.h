#pragma once
// The plug-in as the dialogs library finds it: among the modules the process has already
// loaded, under the name it really has there (this library's folder as the host names it,
// upper-cased, and "Plotwise.dll"). The plug-in is never loaded from here.
#include "platform/win/WinTypes.h"

namespace dialogs {

inline constexpr const char* kPluginModuleName = "Plotwise.dll";

// 0 when the process does not hold the plug-in.
win::HMODULE LoadedPluginModule();
// The plug-in's export of that name, or nullptr when the plug-in or the export is missing.
void* PluginExport(const char* name);

} // namespace dialogs
