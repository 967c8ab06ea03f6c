#pragma once
// The options of a netlist export kept in [ExportNet]: all net points or the ends only, and
// the sides to export. OK is enabled while at least one side is checked.
#include "dialogs/core/library/DorvelDialog.h"
#include "platform/ui/packs/ThemedControls.h"

namespace dialogs {

class TExportNetListDlg : public TDorvelDialog {
public:
    TExportNetListDlg();

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;

private:
    ui::packs::TTeThemeGroupBox* PointGrp = add<ui::packs::TTeThemeGroupBox>("PointGrp", {8, 8, 120, 72});
    ui::packs::TTeRadioButton* AllRb = PointGrp->add<ui::packs::TTeRadioButton>("AllRb", {10, 20, 100, 17});
    ui::packs::TTeRadioButton* EndsOnlyRb =
        PointGrp->add<ui::packs::TTeRadioButton>("EndsOnlyRb", {10, 44, 100, 17});
    ui::packs::TTeThemeGroupBox* SideGrp = add<ui::packs::TTeThemeGroupBox>("SideGrp", {136, 8, 120, 72});
    ui::packs::TTeThemeCheckBox* TopChk =
        SideGrp->add<ui::packs::TTeThemeCheckBox>("TopChk", {10, 20, 100, 17});
    ui::packs::TTeThemeCheckBox* BottomChk =
        SideGrp->add<ui::packs::TTeThemeCheckBox>("BottomChk", {10, 44, 100, 17});
    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {100, 88, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelBtn = add<ui::packs::TTeButton>("CancelBtn", {181, 88, 75, 25}, ui::mrCancel);

    void SidesChanged();
};

} // namespace dialogs
