// The exports of the layer dialogs.
#include "dialogs/core/library/ExportGuard.h"
#include "dialogs/editing/layers/LayersSortDlg.h"
#include "dialogs/editing/layers/LayersTableDlg.h"
#include "platform/win/Export.h"

#include <cstdint>

using namespace dialogs;

// The dialog's own number is handed back unchanged.
MODULE_EXPORT int32_t QUILLON_RunLayersSortDialog() {
    return Guarded([&]() -> int32_t { return RunLayersSortDialog(); }, 0);
}

// The four pointers are passed on as given and carry no lengths, so the array sizes are an
// agreement between the caller and the dialog.
MODULE_EXPORT int32_t QUILLON_RunLayersTableDialog(int32_t* OffFlags, int32_t* LockFlags, int32_t* ClearFlags,
                                                   uint8_t* Changed) {
    return Guarded(
        [&]() -> int32_t { return RunLayersTableDialog(OffFlags, LockFlags, ClearFlags, Changed); }, 0);
}
