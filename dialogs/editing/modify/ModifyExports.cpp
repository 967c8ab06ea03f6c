/*
 * Runs the dialog inside a guard whose fallback is 0, the same answer as a cancelled dialog, and
 * copies each result out only if its pointer is given.
 */
#include "dialogs/editing/modify/ModifyExports.h"

#include "dialogs/core/library/ExportGuard.h"
#include "dialogs/editing/modify/ModifyDlg.h"

using namespace dialogs;

MODULE_EXPORT int32_t QUILLON_RunModifyDialog(int32_t* DCode, int32_t* Layer) {
    return Guarded(
        [&]() -> int32_t {
            auto dialog = CreateDorvelDialog<TModifyDlg>();
            if (!dialog->RunDialog()) return 0;
            if (DCode) *DCode = dialog->DCode;
            if (Layer) *Layer = dialog->Layer;
            return 1;
        },
        0);
}
