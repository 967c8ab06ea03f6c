/*
 * Exports that each build one dialog, run it inside Guarded with 0 as the fallback answer, and
 * turn the outcome into an integer for the caller.
 */
#include "dialogs/editing/layertools/LayerToolsExports.h"

#include "dialogs/core/library/ExportGuard.h"
#include "dialogs/editing/layertools/KillLayersDlg.h"
#include "dialogs/editing/layertools/LayerTypeDetectionDlg.h"
#include "dialogs/editing/layertools/ScaleLayersDlg.h"
#include "platform/win/Buffer.h"
#include "platform/win/WinTypes.h"

using namespace dialogs;

MODULE_EXPORT int32_t QUILLON_RunKillLayersDialog(int32_t On, char* Range) {
    return Guarded(
        [&]() -> int32_t {
            // Only the low byte counts, so 0x100 means off.
            auto dialog = CreateDorvelDialog<TKillLayersDlg>((On & 0xFF) != 0);
            if (!dialog->RunDialog()) return 0;
            // Reached only after OK, so a cancelled run leaves the caller's buffer as it was.
            win::CopyToBuffer(Range, win::kTextBufferSize, dialog->Range());
            return 1;
        },
        0);
}

MODULE_EXPORT int32_t QUILLON_RunLayersTypeDetectDialog() {
    return Guarded(
        [&]() -> int32_t {
            auto dialog = CreateDorvelDialog<TLayerTypeDetectionDlg>();
            return ExportResult(dialog->RunDialog());
        },
        0);
}

MODULE_EXPORT int32_t QUILLON_RunScaleLayersDialog(double* XFactors, double* YFactors) {
    return Guarded(
        [&]() -> int32_t {
            // The dialog gets the caller's own arrays, so both must stay valid until the run ends.
            auto dialog = CreateDorvelDialog<TScaleLayersDlg>(XFactors, YFactors);
            return ExportResult(dialog->RunDialog());
        },
        0);
}
