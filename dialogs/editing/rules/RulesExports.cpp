#include "dialogs/editing/rules/RulesExports.h"

#include "dialogs/editing/rules/DRCCheckDlg.h"

using namespace dialogs;

MODULE_EXPORT int32_t QUILLON_RunDRCCheckDialog() {
    auto dialog = CreateDorvelDialog<TDRCCheckDlg>();
    return ExportResult(dialog->RunDialog());
}
