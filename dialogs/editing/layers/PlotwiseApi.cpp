#include "dialogs/editing/layers/PlotwiseApi.h"

#include "binding/EngineLibrary.h"
#include "dialogs/core/library/DocumentHandleSlot.h"
#include "host/ClientApi.h"
#include "platform/win/Modules.h"

#include <string>

namespace dialogs {
namespace {

extern "C" using TSetState_DocumentHasChanged = void(*)(int32_t document, int32_t changed);

win::HMODULE pluginModule = 0;
TSetState_DocumentHasChanged documentHasChanged = nullptr;

} // namespace

void BindDocumentHasChanged() {
    if (pluginModule > 0) return;
    std::string folder;
    host::ClientAPI_ExtractFileDirFromPath(win::GetModuleFileName(win::ModuleFromAddress(
                                               reinterpret_cast<const void*>(&BindDocumentHasChanged))),
                                           folder);
    pluginModule = win::GetModuleHandle(UpperCaseAscii(folder) + kPluginModuleName);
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
