#pragma once
// Options of trimming silkscreen away from pads: the clearance, the shortest piece kept and
// whether the result goes to a new layer. Kept in [TrimSilk].
#include "dialogs/core/library/DorvelDialog.h"
#include "dialogs/core/library/NumberEditFields.h"
#include "dialogs/editing/selection/ToolDocument.h"
#include "platform/ui/Label.h"
#include "platform/ui/packs/ThemedControls.h"

#include <cstdint>

namespace dialogs {

struct TTrimSilkscreenValues {
    double Clearance = 0, MinimumLength = 0; // millionths of an inch
    int32_t Copy = 0;
};

class TTrimSilkscreenDlg : public TDorvelDialog {
public:
    TTrimSilkscreenDlg();

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;
    const TTrimSilkscreenValues& Values() const { return values; }

private:
    TToolDocument document = CurrentToolDocument();
    TTrimSilkscreenValues values;

    ui::TLabel* ClearanceLbl = add<ui::TLabel>("ClearanceLbl", {8, 12, 130, 13});
    ui::packs::TTeEdit* ClearanceEdt = add<ui::packs::TTeEdit>("ClearanceEdt", {144, 8, 90, 21});
    ui::TLabel* LengthLbl = add<ui::TLabel>("LengthLbl", {8, 40, 130, 13});
    ui::packs::TTeEdit* LengthEdt = add<ui::packs::TTeEdit>("LengthEdt", {144, 36, 90, 21});
    ui::packs::TTeThemeCheckBox* Copy2NewLayerChckBox =
        add<ui::packs::TTeThemeCheckBox>("Copy2NewLayerChckBox", {8, 66, 200, 17});
    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {78, 92, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelBtn = add<ui::packs::TTeButton>("CancelBtn", {159, 92, 75, 25}, ui::mrCancel);
    TNumberEditFields numbers{OKBtn};
};

} // namespace dialogs
