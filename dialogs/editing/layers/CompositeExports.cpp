// The exports of the composite layer dialogs and the spread conversion.
#include "binding/CAMApi.h"
#include "camdata/TransferDirection.h"
#include "dialogs/core/library/ExportGuard.h"
#include "dialogs/editing/layers/AutoCreateCompositeDlg.h"
#include "dialogs/editing/layers/LayerCompositeDlg.h"
#include "platform/win/Buffer.h"
#include "platform/win/Export.h"

#include <cstdint>
#include <cstring>

using namespace dialogs;

// Name holds at most 255 characters; Definition must hold the whole new definition.
MODULE_EXPORT int32_t QUILLON_RunLayerCompositeDialog(char* Name, char* Definition, const char* OfferedLayers,
                                                      int32_t Mode) {
    return Guarded(
        [&]() -> int32_t {
            auto dialog = CreateDorvelDialog<TLayerCompositeDlg>();
            dialog->Mode = Mode;
            dialog->SetLayerNames(OfferedLayers ? OfferedLayers : "");
            // A null Definition opens the editor without members.
            dialog->SetDefinition(win::BufferText(Name, win::kTextBufferSize), Definition ? Definition : "");
            // Leaving without OK returns before the copies below, so both caller buffers keep
            // their text.
            if (!dialog->RunDialog()) return 0;
            std::string name, definition;
            // One character less than the buffer leaves room for the terminator. The cut applies
            // to Name alone; the definition starts with the name in full.
            const int32_t members = dialog->GetDefinition(name, win::kTextBufferSize - 1, definition);
            win::CopyToBuffer(Name, win::kTextBufferSize, name);
            // The extra byte copies the terminator.
            if (Definition) std::memcpy(Definition, definition.c_str(), definition.size() + 1);
            return members;
        },
        0);
}

MODULE_EXPORT int32_t QUILLON_LayerCompos_ConvertSpreadUnits(const char* Spread) {
    return Guarded(
        [&]() -> int32_t {
            // The zeros matter: if the engine leaves units unset, the spread is converted as
            // inches.
            int32_t document = 0, units = 0, current = 0;
            CAMApi::CAMAPI_GetCurrentDocHandle(document);
            CAMApi::CAMAPI_QueryDocumentData_IntFields(kEngineFills, document, &units, &current);
            return SpreadToEngineUnits(Spread ? Spread : "",
                                       units != 0); // every code but inches is millimetres
        },
        0);
}

MODULE_EXPORT int32_t QUILLON_RunAutoCreateCompositeDialog() {
    return Guarded(
        [&]() -> int32_t {
            // Just the dialog's answer goes back to the caller; the chosen polarity is kept in the
            // settings file.
            auto dialog = CreateDorvelDialog<TAutoCreateCompositeDlg>();
            return ExportResult(dialog->RunDialog());
        },
        0);
}
