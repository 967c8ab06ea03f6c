#include "dialogs/output/exportoptions/ExportOptionsExports.h"

#include "dialogs/output/exportoptions/DCodeFilterText.h"
#include "dialogs/output/exportoptions/DXFExportDlg.h"
#include "dialogs/output/exportoptions/ExportBitmapDlg.h"
#include "dialogs/output/exportoptions/ExportCentroidDlg.h"
#include "dialogs/output/exportoptions/ExportNetListDlg.h"
#include "dialogs/output/exportoptions/GerbExportDlg.h"
#include "dialogs/output/exportoptions/ImportHpglDlg.h"
#include "dialogs/output/exportoptions/WriteTempFilesDlg.h"

#include <algorithm>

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

MODULE_EXPORT int32_t QUILLON_RunDXFExportDialog(int32_t* LayerFlags, int32_t* DCodeFilter) {
    auto dialog = CreateDorvelDialog<TDXFExportDlg>(DCodeFilter);
    if (!dialog->RunDialog()) return 0;
    if (LayerFlags) std::copy(dialog->LayerFlags().begin(), dialog->LayerFlags().end(), LayerFlags);
    if (DCodeFilter) std::copy(dialog->DCodeFilter().begin(), dialog->DCodeFilter().end(), DCodeFilter);
    return 1;
}

MODULE_EXPORT int32_t QUILLON_RunExportBitmapDialog(int32_t WidthMils, int32_t HeightMils) {
    auto dialog = CreateDorvelDialog<TExportBitmapDlg>(WidthMils, HeightMils);
    return ExportResult(dialog->RunDialog());
}

MODULE_EXPORT int32_t QUILLON_RunExportNetListDialog() {
    auto dialog = CreateDorvelDialog<TExportNetListDlg>();
    return ExportResult(dialog->RunDialog());
}

MODULE_EXPORT int32_t QUILLON_RunHpglImportDialog() {
    auto dialog = CreateDorvelDialog<TImportHpglDlg>();
    return ExportResult(dialog->RunDialog());
}
