/*
 * Lets the user type an X and a Y percentage for each named layer and turns them into factors in
 * the caller's arrays. SetState_AllControls lists the layers and records in rowLayers which layer
 * each row shows; GetState_AllControls uses that record to find the array index for each row. The
 * cell validator rewrites accepted entries to one decimal, so the factors come from the rounded
 * text.
 */
#include "dialogs/editing/layertools/ScaleLayersDlg.h"

#include "binding/CAMApi.h"
#include "camdata/QuillonUtils.h"
#include "dialogs/editing/layertools/NamedLayers.h"

#include <array>

namespace dialogs {
namespace {

constexpr const char* kCaption = "Scale Layers";
constexpr const char* kDefaultPercent = "100.0";
constexpr double kPercent = 100.0;

enum TColumn : int32_t { kNameCol, kXCol, kYCol, kColumnCount };

constexpr std::array<const char*, kColumnCount> kHeadings{"Layer Name", "X Scale (%)", "Y Scale (%)"};
constexpr std::array<const char*, kColumnCount> kHints{"Layer Name",
                                                       "Scale Layer on X Direction by the specified %age",
                                                       "Scale Layer on Y Direction by the specified %age"};

} // namespace

// The two pointers are kept as given and written through on OK, so both arrays must outlive the
// dialog and reach index 500.
TScaleLayersDlg::TScaleLayersDlg(double* XFactors, double* YFactors)
    : xFactors(XFactors), yFactors(YFactors) {
    CAMApi::CAMAPI_GetCurrentDocHandle(document);
    SetCaption(kCaption);
    SetBorderStyle(ui::bsDialog);
    SetBorderIcons(0);
    SetClientWidth(346);
    SetClientHeight(349);
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);

    ScaleGrid->SetColCount(kColumnCount);
    ScaleGrid->SetRowCount(2);
    ScaleGrid->SetFixedCols(0);
    ScaleGrid->SetFixedRows(1);
    ScaleGrid->SetOptions(ui::packs::goEditing | ui::packs::goColSizing | ui::packs::goGridLines);
    ScaleGrid->SetShowHint(true);
    ScaleGrid->SetColWidths(kNameCol, 150);
    ScaleGrid->SetColWidths(kXCol, 80);
    ScaleGrid->SetColWidths(kYCol, 80);
    for (int32_t col = 0; col < kColumnCount; ++col) ScaleGrid->SetCells(col, 0, kHeadings[size_t(col)]);
    ScaleGrid->OnCanEditCell = [](int32_t, int32_t col, bool& canEdit) { canEdit = col != kNameCol; };
    ScaleGrid->OnGetAlignment = [](int32_t, int32_t col, ui::packs::TGridCellAlignment& alignment) {
        if (col != kNameCol) alignment = ui::packs::gaRight;
    };
    ScaleGrid->OnGridHint = [](int32_t, int32_t col, std::string& hint) {
        if (col >= 0 && col < kColumnCount) hint = kHints[size_t(col)];
    };
    // Text that is no number counts as 0 and is refused, as is a negative percentage. For example
    // 12.34 becomes "12.3", while 0.04 would show "0.0" and is rejected.
    ScaleGrid->OnCellValidate = [](int32_t col, int32_t, std::string& value, bool& valid) {
        if (col == kNameCol) return;
        double percent = 0;
        if (!TryFloatFromText(value, percent)) percent = 0;
        // Judged as shown: a tiny percentage that would show "0.0" would scale the layer away.
        const std::string shown = FixedText(percent, 1);
        valid = FloatFromText(shown) > 0;
        if (valid) value = shown;
    };
}

// Every run starts from 100.0, which is factor 1. With no named layer rowLayers stays empty, the
// grid keeps its blank data row and OK writes no factor.
bool TScaleLayersDlg::SetState_AllControls() {
    rowLayers.clear();
    for (const TNamedLayer& layer : NamedLayers()) {
        rowLayers.push_back(layer.Layer);
        const int32_t row = int32_t(rowLayers.size());
        // A grid keeps one data row, so the first layer fills it.
        if (row > 1) ScaleGrid->SetRowCount(row + 1);
        ScaleGrid->SetCells(kNameCol, row, layer.Name);
        ScaleGrid->SetCells(kXCol, row, kDefaultPercent);
        ScaleGrid->SetCells(kYCol, row, kDefaultPercent);
    }
    return true;
}

bool TScaleLayersDlg::GetState_AllControls() {
    ScaleGrid->CommitEdit(); // the cell being typed in, as its editor closes with the dialog
    for (size_t i = 0; i < rowLayers.size(); ++i) {
        const int32_t row = int32_t(i) + 1;
        // The index is the layer number, not the row: if layers 1, 3 and 7 are listed, row 3
        // writes element 7. Numbers start at 1, so element 0 is never touched.
        const auto layer = size_t(rowLayers[i]);
        // "102.5" becomes 1.025.
        xFactors[layer] = FloatFromText(ScaleGrid->Cells(kXCol, row)) / kPercent;
        yFactors[layer] = FloatFromText(ScaleGrid->Cells(kYCol, row)) / kPercent;
    }
    return true;
}

} // namespace dialogs
