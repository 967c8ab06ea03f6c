/*
 * Runs the design-rule dialog inside Guarded, with 0 as its fallback, and returns the dialog's
 * outcome as an integer.
 */
#include "dialogs/editing/rules/RulesExports.h"

#include "dialogs/core/library/ExportGuard.h"
#include "dialogs/editing/rules/DRCCheckDlg.h"

using namespace dialogs;

MODULE_EXPORT int32_t QUILLON_RunDRCCheckDialog() {
    return Guarded(
        [&]() -> int32_t {
            auto dialog = CreateDorvelDialog<TDRCCheckDlg>();
            return ExportResult(dialog->RunDialog());
        },
        0);
}
