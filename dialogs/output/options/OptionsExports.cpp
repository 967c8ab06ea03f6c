// The exports of the output option dialogs.
#include "dialogs/output/options/ExportCentroidDlg.h"
#include "dialogs/output/options/GerbExportDlg.h"
#include "dialogs/output/options/PrefFilmBoxDlg.h"
#include "dialogs/output/options/WriteTempFilesDlg.h"
#include "platform/win/Export.h"

#include <cstdint>

using namespace dialogs;

MODULE_EXPORT int32_t QUILLON_RunGerberExportDialog(uint8_t Mode, int32_t GerberType) {
    auto dialog = CreateDorvelDialog<TGerbExportDlg>(Mode, GerberType);
    return ExportResult(dialog->RunDialog());
}

MODULE_EXPORT int32_t QUILLON_RunWriteTempFilesDialog(int32_t Document, uint8_t Kind) {
    auto dialog = CreateDorvelDialog<TWriteTempFilesDlg>(Document, Kind, 0);
    return ExportResult(dialog->RunDialog());
}

MODULE_EXPORT int32_t QUILLON_RunExportCentroidDialog() {
    auto dialog = CreateDorvelDialog<TExportCentroidDlg>();
    return ExportResult(dialog->RunDialog());
}

MODULE_EXPORT int32_t QUILLON_RunPrefFilmBoxDialog() {
    auto dialog = CreateDorvelDialog<TPrefFilmBoxDlg>();
    return ExportResult(dialog->RunDialog());
}
