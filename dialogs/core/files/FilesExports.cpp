// The exports of the document file dialogs: each asks the user how to read files into the
// engine's document, or how to print it, and answers 1 when the user confirmed.
#include "dialogs/core/files/CAMOpenDialog.h"
#include "dialogs/core/files/ImportGerberDlg.h"
#include "dialogs/core/files/PrintPreviewDlg.h"
#include "dialogs/core/files/QuickLoadDlg.h"
#include "dialogs/core/library/ExportGuard.h"
#include "platform/win/Export.h"

#include <cstdint>

using namespace dialogs;

MODULE_EXPORT int32_t QUILLON_RunPrintPreviewDialog(int32_t Document) {
    return Guarded(
        [&]() -> int32_t {
            auto dialog = CreateDorvelDialog<TPrintPreviewDlg>(Document);
            return ExportResult(dialog->RunDialog());
        },
        0);
}

MODULE_EXPORT int32_t QUILLON_RunImportGerberDialog(int32_t Document) {
    return Guarded(
        [&]() -> int32_t {
            auto dialog = CreateDorvelDialog<TImportGerberDlg>(Document);
            return ExportResult(dialog->RunDialog());
        },
        0);
}

MODULE_EXPORT int32_t QUILLON_RunQuickLoadDialog(int32_t Document) {
    return Guarded(
        [&]() -> int32_t {
            auto dialog = CreateDorvelDialog<TQuickLoadDlg>(Document);
            return ExportResult(dialog->RunDialog());
        },
        0);
}

MODULE_EXPORT int32_t QUILLON_RunOpenFileDialog(int32_t Document) {
    return Guarded(
        [&]() -> int32_t {
            TCAMOpenDialog dialog(Document);
            return ExportResult(dialog.Execute());
        },
        0);
}
