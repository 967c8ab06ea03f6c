/*
 * Lets the user choose a draw and a flash colour for each layer. SetState_AllControls loads the
 * colours into an array and paints the cells from it, a click changes one array entry through the
 * colour picker, and GetState_AllControls writes the array to the settings. Until then a picked
 * colour exists only in this dialog's array.
 */
#include "dialogs/output/preferences/PrefColorDlg.h"

#include "camdata/SettingsFile.h"
#include "dialogs/core/LayerColorPalette.h"
#include "dialogs/core/library/ColorSelectDlg.h"

#include <string>

namespace dialogs {
namespace {

constexpr const char* kSection = "PrefGeneral";
constexpr int32_t kDrawColumn = 1, kFlashColumn = 2;
constexpr int32_t kPickerDefault = 255;

// Builds a layer's settings key: "Color" and 3 give "Color3".
std::string Key(const char* kind, int32_t layer) {
    return kind + std::to_string(layer);
}

} // namespace

// Layer counts from 1, so layer 1 takes the first palette entry. Layers beyond the palette's end
// start again at its beginning.
win::COLORREF DefaultLayerColor(int32_t Layer) {
    return LayerColorPalette[size_t((Layer - 1) % int32_t(LayerColorPalette.size()))];
}

TPrefColorDlg::TPrefColorDlg() {
    SetCaption("Preferences - Layer Color");
    SetBorderStyle(ui::bsDialog);
    SetClientWidth(236);
    SetClientHeight(349);
    ColorGrid->SetColCount(3);
    ColorGrid->SetRowCount(kPreferenceLayers + 1);
    ColorGrid->SetFixedRows(1);
    ColorGrid->SetFixedCols(1);
    const char* headings[] = {"#", "Draw", "Flash"};
    const char* hints[] = {"Layer Number", "Draw Color", "Flash Color"};
    for (int32_t col = 0; col < 3; ++col) {
        ColorGrid->SetCells(col, 0, headings[col]);
        ColorGrid->SetCellAlignment(col, 0, ui::packs::gaCenter);
        ColorGrid->SetCellHint(col, 0, hints[col]);
    }
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);
    ColorGrid->OnClickCell = [this](ui::TObject*, int32_t row, int32_t col) { CellClicked(row, col); };
}

// The array is indexed by layer number, which is also the grid row. A missing draw or flash key
// falls back to the layer's palette colour.
bool TPrefColorDlg::SetState_AllControls() {
    for (int32_t layer = 1; layer <= kPreferenceLayers; ++layer) {
        const auto fallback = int32_t(DefaultLayerColor(layer));
        colors[size_t(layer)] = {
            win::COLORREF(SettingsFile().ReadInteger(kSection, Key("Color", layer), fallback)),
            win::COLORREF(SettingsFile().ReadInteger(kSection, Key("Flash", layer), fallback))};
        ColorGrid->SetCells(0, layer, std::to_string(layer));
        ColorGrid->SetCellAlignment(0, layer, ui::packs::gaCenter);
        ShowLayer(layer);
    }
    return true;
}

void TPrefColorDlg::ShowLayer(int32_t Layer) {
    ColorGrid->SetCellColor(kDrawColumn, Layer, colors[size_t(Layer)].Draw);
    ColorGrid->SetCellColor(kFlashColumn, Layer, colors[size_t(Layer)].Flash);
}

void TPrefColorDlg::CellClicked(int32_t Row, int32_t Col) {
    // Clicks on the headings or on the layer numbers have no colour to change.
    if (Row < 1 || Row > kPreferenceLayers || (Col != kDrawColumn && Col != kFlashColumn)) return;
    const ui::TRect cell = ColorGrid->ScreenCellRect(Col, Row);
    // The picker is given the lower left corner of the clicked cell as its position.
    auto picker = CreateDorvelDialog<TColorSelectDlg>(cell.Left, cell.Bottom);
    // The picker passes its choice through the settings, so the value is read only after it was
    // accepted; a cancelled picker leaves the colour as it was.
    if (!picker->RunDialog()) return;
    // The grid draws in 32-bit colour: every value is its own nearest colour.
    const auto picked = win::COLORREF(SettingsFile().ReadInteger("SelectedColor", "Color", kPickerDefault));
    (Col == kDrawColumn ? colors[size_t(Row)].Draw : colors[size_t(Row)].Flash) = picked;
    ShowLayer(Row);
    ColorGrid->Invalidate();
}

// Writes both colours of each layer, so palette defaults that were never changed are stored too.
bool TPrefColorDlg::GetState_AllControls() {
    for (int32_t layer = 1; layer <= kPreferenceLayers; ++layer) {
        SettingsFile().WriteInteger(kSection, Key("Color", layer), int32_t(colors[size_t(layer)].Draw));
        SettingsFile().WriteInteger(kSection, Key("Flash", layer), int32_t(colors[size_t(layer)].Flash));
    }
    return true;
}

} // namespace dialogs
