/*
 * Exposes the option dialogs as plain functions that take numbers and raw arrays. Most build their
 * dialog inside Guarded with 0 as the fallback result and return the outcome of RunDialog, leaving
 * the choices in the settings file. The DXF and film functions also hand results back through the
 * caller's arrays, and copy them only after the dialog was confirmed.
 */
#include "dialogs/output/exportoptions/ExportOptionsExports.h"

#include "dialogs/core/library/ExportGuard.h"
#include "dialogs/output/exportoptions/DCodeFilterText.h"
#include "dialogs/output/exportoptions/DXFExportDlg.h"
#include "dialogs/output/exportoptions/ExportBitmapDlg.h"
#include "dialogs/output/exportoptions/ExportCentroidDlg.h"
#include "dialogs/output/exportoptions/ExportNetListDlg.h"
#include "dialogs/output/exportoptions/FilmWizardDlg.h"
#include "dialogs/output/exportoptions/GerbExportDlg.h"
#include "dialogs/output/exportoptions/ImportHpglDlg.h"
#include "dialogs/output/exportoptions/WriteTempFilesDlg.h"

#include <algorithm>

using namespace dialogs;

MODULE_EXPORT int32_t QUILLON_RunGerberExportDialog(uint8_t Mode, int32_t GerberType) {
    return Guarded(
        [&]() -> int32_t {
            auto dialog = CreateDorvelDialog<TGerbExportDlg>(Mode, GerberType);
            return ExportResult(dialog->RunDialog());
        },
        0);
}

MODULE_EXPORT int32_t QUILLON_RunWriteTempFilesDialog(int32_t Document, uint8_t Kind) {
    return Guarded(
        [&]() -> int32_t {
            // The last argument is 0 here, while the centroid dialog opens the same dialog with 1
            // for its own export.
            auto dialog = CreateDorvelDialog<TWriteTempFilesDlg>(Document, Kind, 0);
            return ExportResult(dialog->RunDialog());
        },
        0);
}

MODULE_EXPORT int32_t QUILLON_RunExportCentroidDialog() {
    return Guarded(
        [&]() -> int32_t {
            // Takes no document: the dialog asks the engine for the current one when it is built.
            auto dialog = CreateDorvelDialog<TExportCentroidDlg>();
            return ExportResult(dialog->RunDialog());
        },
        0);
}

MODULE_EXPORT int32_t QUILLON_RunDXFExportDialog(int32_t* LayerFlags, int32_t* DCodeFilter) {
    return Guarded(
        [&]() -> int32_t {
            // The filter is also an input, giving the dialog its starting entries; null starts it
            // with none set.
            auto dialog = CreateDorvelDialog<TDXFExportDlg>(DCodeFilter);
            // Returning before the copies leaves both arrays untouched on cancel.
            if (!dialog->RunDialog()) return 0;
            // Overwrites the whole array, with 0 for layers that were deselected or have no name.
            // Either pointer may be null, and then that result is dropped.
            if (LayerFlags) std::copy(dialog->LayerFlags().begin(), dialog->LayerFlags().end(), LayerFlags);
            if (DCodeFilter)
                std::copy(dialog->DCodeFilter().begin(), dialog->DCodeFilter().end(), DCodeFilter);
            return 1;
        },
        0);
}

MODULE_EXPORT int32_t QUILLON_RunExportBitmapDialog(int32_t WidthMils, int32_t HeightMils) {
    return Guarded(
        [&]() -> int32_t {
            // The size only feeds the pixel preview; the chosen colour and resolution are left in
            // the settings.
            auto dialog = CreateDorvelDialog<TExportBitmapDlg>(WidthMils, HeightMils);
            return ExportResult(dialog->RunDialog());
        },
        0);
}

MODULE_EXPORT int32_t QUILLON_RunExportNetListDialog() {
    return Guarded(
        [&]() -> int32_t {
            auto dialog = CreateDorvelDialog<TExportNetListDlg>();
            return ExportResult(dialog->RunDialog());
        },
        0);
}

MODULE_EXPORT int32_t QUILLON_RunHpglImportDialog() {
    return Guarded(
        [&]() -> int32_t {
            auto dialog = CreateDorvelDialog<TImportHpglDlg>();
            return ExportResult(dialog->RunDialog());
        },
        0);
}

MODULE_EXPORT int32_t QUILLON_RunFilmWizardDialog(double* ImageWidth, double* ImageHeight, int32_t* Negative,
                                                  int32_t* Mirror, int32_t* FilmWidth, int32_t* FilmHeight,
                                                  int32_t* ArrayX, int32_t* ArrayY) {
    // Unlike the DXF arrays, none of these is optional, and the test must come before the first
    // one is read.
    if (!ImageWidth || !ImageHeight || !Negative || !Mirror || !FilmWidth || !FilmHeight || !ArrayX ||
        !ArrayY)
        return 0;
    // The wizard works on local copies, so a cancelled run cannot leave the caller with
    // half-edited flags. Each caller array must hold as many entries as TFilmLayerFlags.
    TFilmLayerFlags negative, mirror;
    std::copy_n(Negative, negative.size(), negative.begin());
    std::copy_n(Mirror, mirror.size(), mirror.begin());
    TFilmDescription film;
    // The film's values are handed on only after a true result.
    if (!RunFilmWizardDialog(*ImageWidth, *ImageHeight, negative, mirror, film)) return 0;
    std::copy(negative.begin(), negative.end(), Negative);
    std::copy(mirror.begin(), mirror.end(), Mirror);
    *FilmWidth = film.FilmWidth;
    *FilmHeight = film.FilmHeight;
    *ArrayX = film.ArrayX;
    *ArrayY = film.ArrayY;
    return 1;
}

MODULE_EXPORT int32_t QUILLON_RunFilmWizNegMirrDialog(int32_t* Negative, int32_t* Mirror) {
    // Both arrays are read and written, so neither may be null.
    if (!Negative || !Mirror) return 0;
    TFilmLayerFlags negative, mirror;
    std::copy_n(Negative, negative.size(), negative.begin());
    std::copy_n(Mirror, mirror.size(), mirror.begin());
    // Edits the copies; the caller's flags are replaced together once the dialog is confirmed.
    if (!RunFilmWizNegMirrDialog(negative, mirror)) return 0;
    std::copy(negative.begin(), negative.end(), Negative);
    std::copy(mirror.begin(), mirror.end(), Mirror);
    return 1;
}
