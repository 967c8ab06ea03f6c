#pragma once
// The 50-colour picker: a grid of the palette at a screen position chosen by the caller. One
// click on a cell (or Space on the current cell) picks that colour and closes with OK; Escape
// or Cancel closes without a pick. The pick is handed back through the settings file only:
// [SelectedColor] "Color" (the colour value) and "ColorString" (its palette number).
#include "dialogs/core/library/DorvelDialog.h"
#include "platform/ui/packs/StringGrid.h"
#include "platform/ui/packs/ThemedControls.h"

namespace dialogs {

inline constexpr const char* kSelectedColorSection = "SelectedColor";

class TColorSelectDlg : public TDorvelDialog {
public:
    TColorSelectDlg(int32_t Left, int32_t Top);

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;

private:
    int32_t left;
    int32_t top;
    int32_t pickedIndex = -1;

    ui::packs::TAdvStringGrid* ColorGrid = add<ui::packs::TAdvStringGrid>("ColorGrid", {4, 4, 300, 150});
    ui::packs::TTeButton* CancelBtn =
        add<ui::packs::TTeButton>("CancelBtn", {229, 160, 75, 25}, ui::mrCancel);

    void Pick(int32_t col, int32_t row);
};

} // namespace dialogs
