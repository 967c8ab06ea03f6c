// The exports of the document file dialogs: each asks the user how to read files into the
// engine's document, or how to print it, and answers 1 when the user confirmed.
#include "dialogs/core/files/CAMOpenDialog.h"
#include "dialogs/core/files/ImportGerberDlg.h"
#include "dialogs/core/files/PrintPreviewDlg.h"
#include "dialogs/core/files/QuickLoadDlg.h"
#include "platform/win/Export.h"

#include <cstdint>

using namespace dialogs;

MODULE_EXPORT int32_t QUILLON_RunPrintPreviewDialog(int32_t Document) {
    auto dialog = CreateDorvelDialog<TPrintPreviewDlg>(Document);
    return ExportResult(dialog->RunDialog());
}

MODULE_EXPORT int32_t QUILLON_RunImportGerberDialog(int32_t Document) {
    auto dialog = CreateDorvelDialog<TImportGerberDlg>(Document);
    return ExportResult(dialog->RunDialog());
}

MODULE_EXPORT int32_t QUILLON_RunQuickLoadDialog(int32_t Document) {
    auto dialog = CreateDorvelDialog<TQuickLoadDlg>(Document);
    return ExportResult(dialog->RunDialog());
}

MODULE_EXPORT int32_t QUILLON_RunOpenFileDialog(int32_t Document) {
    TCAMOpenDialog dialog(Document);
    return ExportResult(dialog.Execute());
}
