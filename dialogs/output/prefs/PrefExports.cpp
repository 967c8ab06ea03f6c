#include "dialogs/output/prefs/PrefExports.h"

#include "dialogs/output/prefs/PrefColorDlg.h"
#include "dialogs/output/prefs/PrefDrawingModesDlg.h"
#include "dialogs/output/prefs/PrefGeneralDlg.h"
#include "dialogs/output/prefs/PrefImpExpDlg.h"

using namespace dialogs;

MODULE_EXPORT int32_t QUILLON_RunPrefColorDialog() {
    return ExportResult(CreateDorvelDialog<TPrefColorDlg>()->RunDialog());
}

MODULE_EXPORT int32_t QUILLON_RunPrefGeneralDialog() {
    return ExportResult(CreateDorvelDialog<TPrefGeneralDlg>()->RunDialog());
}

MODULE_EXPORT int32_t QUILLON_RunPrefDrawingModesDialog() {
    return ExportResult(CreateDorvelDialog<TPrefDrawingModesDlg>()->RunDialog());
}

MODULE_EXPORT int32_t QUILLON_RunPrefImpExpDialog() {
    return ExportResult(CreateDorvelDialog<TPrefImpExpDlg>()->RunDialog());
}
