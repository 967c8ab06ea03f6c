/*
 * Opens four option dialogs on the engine's behalf and reduces each outcome to an integer. Every
 * entry point builds and runs its dialog inside Guarded, handing it 0 as the second argument, the
 * same value that a cancelled DXF dialog returns. The DXF entry also copies arrays back to the
 * caller, while the other three pass the outcome of RunDialog through ExportResult.
 */
#include "dialogs/output/exportopts/ExportOptionsExports.h"

#include "dialogs/core/library/ExportGuard.h"
#include "dialogs/output/exportopts/DCodeFilterText.h"
#include "dialogs/output/exportopts/DXFExportDlg.h"
#include "dialogs/output/exportopts/ExportBitmapDlg.h"
#include "dialogs/output/exportopts/ExportNetListDlg.h"
#include "dialogs/output/exportopts/ImportHpglDlg.h"

#include <algorithm>

using namespace dialogs;

MODULE_EXPORT int32_t QUILLON_RunDXFExportDialog(int32_t* LayerFlags, int32_t* DCodeFilter) {
    return Guarded(
        [&]() -> int32_t {
            auto dialog = CreateDorvelDialog<TDXFExportDlg>(DCodeFilter);
            if (!dialog->RunDialog()) return 0;
            // Reached after OK, so a cancelled dialog leaves both arrays untouched. Either pointer
            // may be null; otherwise it must have room for the dialog's whole array, as the copy
            // checks no length.
            if (LayerFlags) std::copy(dialog->LayerFlags().begin(), dialog->LayerFlags().end(), LayerFlags);
            if (DCodeFilter)
                std::copy(dialog->DCodeFilter().begin(), dialog->DCodeFilter().end(), DCodeFilter);
            return 1;
        },
        0);
}

MODULE_EXPORT int32_t QUILLON_RunExportBitmapDialog(int32_t WidthMils, int32_t HeightMils) {
    return Guarded(
        [&]() -> int32_t {
            auto dialog = CreateDorvelDialog<TExportBitmapDlg>(WidthMils, HeightMils);
            return ExportResult(dialog->RunDialog());
        },
        0);
}

MODULE_EXPORT int32_t QUILLON_RunExportNetListDialog() {
    return Guarded(
        [&]() -> int32_t {
            auto dialog = CreateDorvelDialog<TExportNetListDlg>();
            return ExportResult(dialog->RunDialog());
        },
        0);
}

MODULE_EXPORT int32_t QUILLON_RunHpglImportDialog() {
    return Guarded(
        [&]() -> int32_t {
            auto dialog = CreateDorvelDialog<TImportHpglDlg>();
            return ExportResult(dialog->RunDialog());
        },
        0);
}
