#pragma once
// The default draw and flash colours of the 500 layer numbers, kept in [PrefGeneral] as
// "Color%d" and "Flash%d"; a layer without keys takes the picker's palette colour of its
// number (1 to 50, then again from 1). A click on a colour cell opens the colour picker at the
// cell's lower-left corner; OK writes all 1000 keys, Cancel none.
#include "dialogs/core/library/DorvelDialog.h"
#include "platform/ui/packs/StringGrid.h"
#include "platform/ui/packs/ThemedControls.h"

#include <array>

namespace dialogs {

inline constexpr int32_t kPreferenceLayers = 500;

// The palette colour a layer number takes by default.
win::COLORREF DefaultLayerColor(int32_t Layer);

class TPrefColorDlg : public TDorvelDialog {
public:
    TPrefColorDlg();

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;

private:
    struct TLayerColors {
        win::COLORREF Draw = 0, Flash = 0;
    };
    std::array<TLayerColors, kPreferenceLayers + 1> colors{};

    ui::packs::TAdvStringGrid* ColorGrid = add<ui::packs::TAdvStringGrid>("ColorGrid", {8, 8, 220, 300});
    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {72, 316, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelBtn =
        add<ui::packs::TTeButton>("CancelBtn", {153, 316, 75, 25}, ui::mrCancel);

    void CellClicked(int32_t Row, int32_t Col);
    void ShowLayer(int32_t Layer);
};

} // namespace dialogs
