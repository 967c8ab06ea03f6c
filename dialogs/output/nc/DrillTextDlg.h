#pragma once
// "Drill Text": the message, height and orientation of a text the engine builds out of drill
// hits. The orientation opens as last confirmed ([DrillText] "Rotate"); the height is shown
// (three decimals) and handed back but not edited.
#include "dialogs/core/controls/XPComboBox.h"
#include "dialogs/core/library/DorvelDialog.h"
#include "platform/ui/Label.h"
#include "platform/ui/packs/ThemedControls.h"

#include <string>

namespace dialogs {

class TDrillTextDlg : public TDorvelDialog {
public:
    TDrillTextDlg(double Height, std::string Message);

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;

    double Height() const { return height; }
    int32_t Orientation() const { return orientation; }
    const std::string& Message() const { return message; }

private:
    double height;
    int32_t orientation = 0;
    std::string message;

    ui::packs::TKsCustomTabControl* TabControl =
        add<ui::packs::TKsCustomTabControl>("TabControl", {4, 4, 265, 180});
    ui::packs::TTeThemeGroupBox* MessageGrpBox =
        TabControl->add<ui::packs::TTeThemeGroupBox>("MessageGrpBox", {8, 24, 247, 48});
    ui::packs::TTeEdit* MsgEdt = MessageGrpBox->add<ui::packs::TTeEdit>("MsgEdt", {12, 20, 223, 21});
    ui::packs::TTeThemeGroupBox* OptionsGrpBox =
        TabControl->add<ui::packs::TTeThemeGroupBox>("OptionsGrpBox", {8, 78, 247, 96});
    ui::TLabel* HeightLbl = OptionsGrpBox->add<ui::TLabel>("HeightLbl", {12, 24, 70, 13});
    ui::packs::TTeEdit* HeightEdt = OptionsGrpBox->add<ui::packs::TTeEdit>("HeightEdt", {100, 20, 135, 21});
    ui::TLabel* OrientationLbl = OptionsGrpBox->add<ui::TLabel>("OrientationLbl", {12, 60, 70, 13});
    TXPComboBox* OrientationCbx = OptionsGrpBox->add<TXPComboBox>("OrientationCbx", {100, 56, 135, 21});
    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {113, 190, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelBtn =
        add<ui::packs::TTeButton>("CancelBtn", {194, 190, 75, 25}, ui::mrCancel);
};

} // namespace dialogs
