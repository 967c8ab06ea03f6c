// The export of the D-code and layer report.
#include "dialogs/editing/report/DcodeLayerReportDlg.h"
#include "platform/win/Export.h"

#include <cstdint>

using namespace dialogs;

// LayerOffFlags: 1001 entries by layer number, read only.
MODULE_EXPORT int32_t QUILLON_RunDcodeLayerReportDialog(const int32_t* LayerOffFlags) {
    if (!LayerOffFlags) return 0;
    auto dialog = CreateDorvelDialog<TDcodeLayerReportDlg>(LayerOffFlags);
    return ExportResult(dialog->RunDialog());
}
