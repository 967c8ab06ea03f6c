/*
 * Gives the engine plain functions that each create a new dialog, run it and turn its outcome into
 * an integer through ExportResult. The work is done inside Guarded, with 0 as the fallback result,
 * so a failure caught there reads like a cancelled dialog. No dialog object is kept between calls,
 * so state carries over only through what the dialogs store.
 */
#include "dialogs/output/preferences/PrefExports.h"

#include "dialogs/core/library/ExportGuard.h"
#include "dialogs/output/preferences/PrefColorDlg.h"
#include "dialogs/output/preferences/PrefDrawingModesDlg.h"
#include "dialogs/output/preferences/PrefFilmBoxDlg.h"
#include "dialogs/output/preferences/PrefGeneralDlg.h"
#include "dialogs/output/preferences/PrefImpExpDlg.h"

using namespace dialogs;

// Also called by the colours button of TPrefGeneralDlg, which ignores the result.
MODULE_EXPORT int32_t QUILLON_RunPrefColorDialog() {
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

MODULE_EXPORT int32_t QUILLON_RunPrefFilmBoxDialog() {
    return Guarded(
        [&]() -> int32_t { return ExportResult(CreateDorvelDialog<TPrefFilmBoxDlg>()->RunDialog()); }, 0);
}
