/*
 * Tells the plug-in about document changes through a function pointer looked up on demand. The
 * module handle and the pointer are kept together in two statics, which each notification fills if
 * needed and UnbindDocumentHasChanged clears together.
 */
#include "dialogs/editing/layers/PlotwiseApi.h"

#include "dialogs/core/library/DocumentHandleSlot.h"
#include "dialogs/core/library/PluginModule.h"
#include "platform/win/Modules.h"

namespace dialogs {
namespace {

extern "C" using TSetState_DocumentHasChanged = void(*)(int32_t document, int32_t changed);

win::HMODULE pluginModule = 0;
TSetState_DocumentHasChanged documentHasChanged = nullptr;

} // namespace

void BindDocumentHasChanged() {
    if (pluginModule > 0) return;
    // As long as no module is found the handle stays unset, so the next notification repeats the
    // lookup.
    pluginModule = LoadedPluginModule();
    documentHasChanged = reinterpret_cast<TSetState_DocumentHasChanged>(
        pluginModule > 0 ? win::GetProcAddress(pluginModule, kDocumentHasChangedExport) : nullptr);
}

void NotifyDocumentHasChanged() {
    BindDocumentHasChanged();
    if (!documentHasChanged) return;
    const int32_t document = AssignedDocumentHandle();
    documentHasChanged(document > 0 ? document : 0, 1);
}

void UnbindDocumentHasChanged() {
    pluginModule = 0;
    documentHasChanged = nullptr;
}

} // namespace dialogs
