// The exports of the output option dialogs.
#include "dialogs/output/options/GerbExportDlg.h"
#include "platform/win/Export.h"

#include <cstdint>

using namespace dialogs;

MODULE_EXPORT int32_t QUILLON_RunGerberExportDialog(uint8_t Mode, int32_t GerberType) {
    auto dialog = CreateDorvelDialog<TGerbExportDlg>(Mode, GerberType);
    return ExportResult(dialog->RunDialog());
}
