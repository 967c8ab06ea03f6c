#pragma once
// The short form of the NC drill export: one layer and the number format. OK stores both in
// [DrillExport] ("Layer" and the format keys it shares with the full export), where the
// engine reads them; OK stays disabled until a layer is chosen.
#include "camdata/GerbSettings.h"
#include "dialogs/core/controls/XPComboBox.h"
#include "dialogs/core/library/DorvelDialog.h"
#include "platform/ui/Label.h"
#include "platform/ui/packs/ThemedControls.h"

#include <memory>

namespace dialogs {

class TDrillEasyDlg : public TDorvelDialog {
public:
    TDrillEasyDlg();

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;

private:
    int32_t layer = 0;
    std::unique_ptr<TGerbSettings> settings = std::make_unique<TGerbSettings>();

    ui::packs::TKsCustomTabControl* TabControl =
        add<ui::packs::TKsCustomTabControl>("TabControl", {4, 4, 254, 176});
    ui::packs::TTeThemeGroupBox* LayerGrpBox =
        TabControl->add<ui::packs::TTeThemeGroupBox>("LayerGrpBox", {8, 24, 236, 50});
    TXPComboBox* LayerCbx = LayerGrpBox->add<TXPComboBox>("LayerCbx", {12, 22, 212, 21});
    ui::packs::TTeThemeGroupBox* UnitsGrpBox =
        TabControl->add<ui::packs::TTeThemeGroupBox>("UnitsGrpBox", {8, 80, 236, 90});
    ui::TLabel* UnitsLbl = UnitsGrpBox->add<ui::TLabel>("UnitsLbl", {12, 22, 212, 13});
    ui::packs::TTeButton* UnitsBtn = UnitsGrpBox->add<ui::packs::TTeButton>("UnitsBtn", {12, 50, 75, 25});
    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {102, 186, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelBtn =
        add<ui::packs::TTeButton>("CancelBtn", {183, 186, 75, 25}, ui::mrCancel);

    void LayerCbxChange();
    void UnitsBtnClick();
};

} // namespace dialogs
