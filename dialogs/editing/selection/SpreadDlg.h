#pragma once
// Options of the spread tool: the size per side the selected objects grow by (negative to
// shrink), whether the originals go and the layer the results go to. Kept in [Spread].
#include "dialogs/core/controls/XPComboBox.h"
#include "dialogs/core/library/DorvelDialog.h"
#include "dialogs/editing/selection/ToolDocument.h"
#include "platform/ui/Label.h"
#include "platform/ui/packs/ThemedControls.h"

#include <cstdint>

namespace dialogs {

struct TSpreadValues {
    int32_t Layer = 0; // 0 the same layer, -1 a new layer, else a layer number
    int32_t Delete = 0;
    double Size = 0; // growth across both sides, 1/10000 inch
};

class TSpreadDlg : public TDorvelDialog {
public:
    TSpreadDlg();

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;
    const TSpreadValues& Values() const { return values; }

private:
    TToolDocument document = CurrentToolDocument();
    TSpreadValues values;
    double size = 0; // per side, document units

    ui::TLabel* SizeLbl = add<ui::TLabel>("SizeLbl", {8, 8, 170, 30});
    ui::packs::TTeEdit* SpreadEdt = add<ui::packs::TTeEdit>("SpreadEdt", {186, 12, 90, 21});
    ui::TLabel* LayerLbl = add<ui::TLabel>("LayerLbl", {8, 48, 170, 13});
    TXPComboBox* LayerCbx = add<TXPComboBox>("LayerCbx", {186, 44, 130, 21});
    ui::packs::TTeThemeCheckBox* DeleteOldObjChckBox =
        add<ui::packs::TTeThemeCheckBox>("DeleteOldObjChckBox", {8, 76, 200, 17});
    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {160, 104, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelBtn =
        add<ui::packs::TTeButton>("CancelBtn", {241, 104, 75, 25}, ui::mrCancel);

    void SpreadEdtChange();
};

} // namespace dialogs
