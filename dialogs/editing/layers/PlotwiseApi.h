#pragma once
// The dialogs library's binding of the plug-in's SetState_DocumentHasChanged. The plug-in is
// looked for among the modules already loaded (PluginModule.h) and never loaded from here;
// without it (or without the export) a notification is skipped silently.
#include <cstdint>

namespace dialogs {

inline constexpr const char* kDocumentHasChangedExport = "SetState_DocumentHasChanged";

// Does nothing once the plug-in module was found; otherwise looks for it and its export again.
void BindDocumentHasChanged();
// Tells the plug-in that its document changed: the handle QUILLON_AssignDocumentHandle last
// gave (0 when that was 0 or negative) and 1. Binds first.
void NotifyDocumentHasChanged();
// Forgets the module and the export, so that the next notification looks again.
void UnbindDocumentHasChanged();

} // namespace dialogs
