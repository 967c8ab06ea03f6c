#pragma once
// Copper pour: the pour pattern and the clearance. The engine reads [Pour] of the settings
// file after OK; the dialog writes the clearance (as typed) and carries "Logic" through.
#include "dialogs/editing/panelize/PatternUserDlg.h"
#include "platform/ui/Label.h"

namespace dialogs {

class TCopperPourDlg : public TPatternUserDlg {
public:
    TCopperPourDlg();

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;

private:
    int32_t logic = 0;
    double clearance = 0;
    bool clearanceInvalid = false;

    ui::packs::TTeThemeGroupBox* LogicGrp = add<ui::packs::TTeThemeGroupBox>("LogicGrp", {140, 8, 180, 48});
    ui::packs::TTeRadioButton* StandardRB =
        LogicGrp->add<ui::packs::TTeRadioButton>("StandardRB", {10, 20, 80, 17});
    ui::packs::TTeRadioButton* MaskRB = LogicGrp->add<ui::packs::TTeRadioButton>("MaskRB", {96, 20, 70, 17});
    ui::packs::TTeThemeGroupBox* ClearanceGrp =
        add<ui::packs::TTeThemeGroupBox>("ClearanceGrp", {140, 64, 180, 48});
    ui::packs::TTeEdit* ClearanceEdt =
        ClearanceGrp->add<ui::packs::TTeEdit>("ClearanceEdt", {10, 18, 100, 21});
    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {164, 176, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelBtn =
        add<ui::packs::TTeButton>("CancelBtn", {245, 176, 75, 25}, ui::mrCancel);

    void ClearanceChanged();
};

} // namespace dialogs
