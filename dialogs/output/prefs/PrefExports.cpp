/*
 * Gives the module's callers one exported function for each preference dialog. Each function
 * creates its dialog, runs it and passes the outcome through ExportResult to get the int32_t it
 * returns.
 */
#include "dialogs/output/prefs/PrefExports.h"

#include "dialogs/core/library/ExportGuard.h"
#include "dialogs/output/prefs/PrefColorDlg.h"
#include "dialogs/output/prefs/PrefDrawingModesDlg.h"
#include "dialogs/output/prefs/PrefGeneralDlg.h"
#include "dialogs/output/prefs/PrefImpExpDlg.h"

using namespace dialogs;

MODULE_EXPORT int32_t QUILLON_RunPrefColorDialog() {
    // Creation happens inside the lambda too, so a failure while the dialog is being built arises
    // within Guarded, just like one while it runs.
    return Guarded(
        [&]() -> int32_t { return ExportResult(CreateDorvelDialog<TPrefColorDlg>()->RunDialog()); }, 0);
}

MODULE_EXPORT int32_t QUILLON_RunPrefGeneralDialog() {
    return Guarded(
        [&]() -> int32_t { return ExportResult(CreateDorvelDialog<TPrefGeneralDlg>()->RunDialog()); }, 0);
}

MODULE_EXPORT int32_t QUILLON_RunPrefDrawingModesDialog() {
    return Guarded(
        [&]() -> int32_t { return ExportResult(CreateDorvelDialog<TPrefDrawingModesDlg>()->RunDialog()); },
        0);
}

MODULE_EXPORT int32_t QUILLON_RunPrefImpExpDialog() {
    return Guarded(
        [&]() -> int32_t { return ExportResult(CreateDorvelDialog<TPrefImpExpDlg>()->RunDialog()); }, 0);
}
