#include "dialogs/editing/text/TextExports.h"

#include "dialogs/editing/text/DimensionSettingsDlg.h"

using namespace dialogs;

MODULE_EXPORT int32_t QUILLON_RunDimensionSettingsDialog() {
    auto dialog = CreateDorvelDialog<TDimensionSettingsDlg>();
    return ExportResult(dialog->RunDialog());
}
