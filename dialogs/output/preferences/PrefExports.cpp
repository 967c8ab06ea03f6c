#include "dialogs/output/preferences/PrefExports.h"

#include "dialogs/output/preferences/PrefColorDlg.h"
#include "dialogs/output/preferences/PrefDrawingModesDlg.h"
#include "dialogs/output/preferences/PrefFilmBoxDlg.h"
#include "dialogs/output/preferences/PrefGeneralDlg.h"
#include "dialogs/output/preferences/PrefImpExpDlg.h"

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

MODULE_EXPORT int32_t QUILLON_RunPrefFilmBoxDialog() {
    return ExportResult(CreateDorvelDialog<TPrefFilmBoxDlg>()->RunDialog());
}
