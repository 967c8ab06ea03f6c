/*
 * Each exported call creates its own dialog, runs it and turns the outcome into an integer.
 */
#include "dialogs/editing/status/StatusExports.h"

#include "dialogs/core/library/ExportGuard.h"
#include "dialogs/editing/status/AnimateDlg.h"
#include "dialogs/editing/status/StatusInfoDlg.h"

using namespace dialogs;

MODULE_EXPORT int32_t QUILLON_RunStatusInfoDialog() {
    return Guarded(
        [&]() -> int32_t {
            auto dialog = CreateDorvelDialog<TStatusInfoDlg>();
            return ExportResult(dialog->RunDialog());
        },
        0);
}

MODULE_EXPORT int32_t QUILLON_RunAnimateDialog(int32_t* Speed) {
    return Guarded(
        [&]() -> int32_t {
            auto dialog = CreateDorvelDialog<TAnimateSpeedDlg>();
            // Leaving here keeps the caller's Speed untouched. After OK, a null pointer only skips
            // the write and 1 is still returned.
            if (!dialog->RunDialog()) return 0;
            if (Speed) *Speed = dialog->Speed();
            return 1;
        },
        0);
}
