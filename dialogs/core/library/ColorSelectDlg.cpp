/*
 * Shows the palette as a grid and hands one chosen colour to the settings file. The constructor
 * paints the cells from LayerColorPalette; a click or Space goes through Pick, which records a
 * zero-based index and ends the modal run with OK. The inherited RunDialog then calls
 * GetState_AllControls, which does the writing.
 */
#include "dialogs/core/library/ColorSelectDlg.h"

#include "camdata/SettingsFile.h"
#include "dialogs/core/LayerColorPalette.h"
#include "platform/win/VirtualKeys.h"

#include <string>

namespace dialogs {
namespace {
constexpr const char* kCaption = "Change Layer Color";
constexpr const char* kCellHint = "Click to select a color";
constexpr int32_t kCellSize = 30;
} // namespace

TColorSelectDlg::TColorSelectDlg(int32_t Left, int32_t Top) : left(Left), top(Top) {
    SetCaption(kCaption);
    SetBorderStyle(ui::bsDialog);
    SetClientWidth(308);
    SetClientHeight(189);
    // With key preview the form sees keys before the focused grid does, so Escape works wherever
    // the focus is.
    SetKeyPreview(true);
    ColorGrid->SetColCount(kPaletteColumns);
    ColorGrid->SetRowCount(kPaletteRows);
    ColorGrid->SetFixedRows(0);
    ColorGrid->SetFixedCols(0);
    ColorGrid->SetOptions(0);
    ColorGrid->DefaultColWidth = kCellSize;
    ColorGrid->DefaultRowHeight = kCellSize;
    ColorGrid->SetShowHint(true);
    for (int32_t row = 0; row < kPaletteRows; ++row)
        for (int32_t col = 0; col < kPaletteColumns; ++col) {
            // PaletteNumber counts from 1 and the array from 0, hence the - 1.
            ColorGrid->SetCellColor(col, row, LayerColorPalette[PaletteNumber(row, col) - 1]);
            ColorGrid->SetCellHint(col, row, kCellHint);
        }
    ColorGrid->MoveTo(0, 0);
    // The grid reports row before column, while Pick takes column first.
    ColorGrid->OnClickCell = [this](ui::TObject*, int32_t row, int32_t col) { Pick(col, row); };
    ColorGrid->OnKeyDown = [this](ui::TObject*, win::WORD& key, ui::TShiftState) {
        if (key == win::VK_SPACE) Pick(ColorGrid->Col(), ColorGrid->Row());
    };
    OnKeyDown = [this](ui::TObject*, win::WORD& key, ui::TShiftState) {
        if (key != win::VK_ESCAPE) return;
        // Zeroing the key marks it as handled, so no control acts on it afterwards.
        key = 0;
        SetModalResult(ui::mrCancel);
    };
    CancelBtn->SetCaption("&Cancel");
}

bool TColorSelectDlg::SetState_AllControls() {
    SetLeft(left);
    SetTop(top);
    return true;
}

bool TColorSelectDlg::GetState_AllControls() {
    // The index is -1 until Pick accepts a cell; false here makes RunDialog answer false with
    // nothing written.
    if (pickedIndex < 0) return false;
    SettingsFile().WriteInteger(kSelectedColorSection, "Color", int32_t(LayerColorPalette[pickedIndex]));
    // The stored number counts from 1: index 0 is written as "1".
    SettingsFile().WriteString(kSelectedColorSection, "ColorString", std::to_string(pickedIndex + 1));
    return true;
}

void TColorSelectDlg::Pick(int32_t col, int32_t row) {
    // A position outside the palette is ignored and the dialog stays open, which keeps pickedIndex
    // within the array.
    if (col < 0 || col >= kPaletteColumns || row < 0 || row >= kPaletteRows) return;
    pickedIndex = PaletteNumber(row, col) - 1;
    SetModalResult(ui::mrOk);
}

} // namespace dialogs
