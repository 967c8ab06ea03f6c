/*
 * Ties each check box to its settings key and default in one table that loading and storing share,
 * so a switch cannot be read under one key and written under another.
 */
#pragma once
// "Rout Pads Options": three switches for routing pads, kept in [RoutOptions] as 1 or 0.
#include "dialogs/core/library/DorvelDialog.h"
#include "platform/ui/packs/ThemedControls.h"

namespace dialogs {

class TToolPathOptionsDlg : public TDorvelDialog {
public:
    TToolPathOptionsDlg();

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;

private:
    ui::packs::TTeThemeGroupBox* OptionsGrpBox =
        add<ui::packs::TTeThemeGroupBox>("OptionsGrpBox", {8, 8, 240, 96});
    ui::packs::TTeThemeCheckBox* ConvertChckBox =
        OptionsGrpBox->add<ui::packs::TTeThemeCheckBox>("ConvertChckBox", {12, 20, 216, 17});
    ui::packs::TTeThemeCheckBox* CleanupChckBox =
        OptionsGrpBox->add<ui::packs::TTeThemeCheckBox>("CleanupChckBox", {12, 44, 216, 17});
    ui::packs::TTeThemeCheckBox* CenterChckBox =
        OptionsGrpBox->add<ui::packs::TTeThemeCheckBox>("CenterChckBox", {12, 68, 216, 17});
    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {92, 112, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelBtn =
        add<ui::packs::TTeButton>("CancelBtn", {173, 112, 75, 25}, ui::mrCancel);

    // One switch: the key it is stored under, the value used when that key is absent, and the box
    // that shows it.
    struct TOption {
        const char* Key;
        int32_t Default;
        ui::packs::TTeThemeCheckBox* Box;
    };
    // Must stay below the check boxes: members are initialized in declaration order, and these
    // entries copy the box pointers.
    TOption Options[3] = {{"m_nCleanup", 0, CleanupChckBox},
                          {"m_nDrillRound", 1, ConvertChckBox},
                          {"m_nPlungeCenter", 0, CenterChckBox}};
};

} // namespace dialogs
