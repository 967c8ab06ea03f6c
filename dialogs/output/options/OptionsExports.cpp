// The exports of the output option dialogs.
#include "dialogs/core/library/ExportGuard.h"
#include "dialogs/output/options/ExportCentroidDlg.h"
#include "dialogs/output/options/GerbExportDlg.h"
#include "dialogs/output/options/PrefFilmBoxDlg.h"
#include "dialogs/output/options/WriteTempFilesDlg.h"
#include "platform/win/Export.h"

#include <cstdint>

using namespace dialogs;

// The dialog is made and run inside the lambda, so Guarded covers its construction as well as its
// run. ExportResult turns the dialog's answer into the number returned, and 0 is the result handed
// to Guarded for the other case.
MODULE_EXPORT int32_t QUILLON_RunGerberExportDialog(uint8_t Mode, int32_t GerberType) {
    return Guarded(
        [&]() -> int32_t {
            auto dialog = CreateDorvelDialog<TGerbExportDlg>(Mode, GerberType);
            return ExportResult(dialog->RunDialog());
        },
        0);
}

// The dialog's third argument is fixed at 0 here, so a caller chooses only the document and the
// kind.
MODULE_EXPORT int32_t QUILLON_RunWriteTempFilesDialog(int32_t Document, uint8_t Kind) {
    return Guarded(
        [&]() -> int32_t {
            auto dialog = CreateDorvelDialog<TWriteTempFilesDlg>(Document, Kind, 0);
            return ExportResult(dialog->RunDialog());
        },
        0);
}

// Takes nothing from the caller; only the dialog's outcome goes back.
MODULE_EXPORT int32_t QUILLON_RunExportCentroidDialog() {
    return Guarded(
        [&]() -> int32_t {
            auto dialog = CreateDorvelDialog<TExportCentroidDlg>();
            return ExportResult(dialog->RunDialog());
        },
        0);
}

MODULE_EXPORT int32_t QUILLON_RunPrefFilmBoxDialog() {
    return Guarded(
        [&]() -> int32_t {
            auto dialog = CreateDorvelDialog<TPrefFilmBoxDlg>();
            return ExportResult(dialog->RunDialog());
        },
        0);
}
