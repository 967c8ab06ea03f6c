/*
 * Offers which net points and which board sides a netlist export covers. The choices travel
 * through the settings file only: SetState_AllControls loads them and GetState_AllControls stores
 * them. SidesChanged ties the OK button to the two side boxes, both on clicks and after loading.
 */
#include "dialogs/output/exportoptions/ExportNetListDlg.h"

#include "camdata/SettingsFile.h"

namespace dialogs {
namespace {

constexpr const char* kSection = "ExportNet";

} // namespace

TExportNetListDlg::TExportNetListDlg() {
    SetCaption("Export Netlist");
    SetBorderStyle(ui::bsDialog);
    SetClientWidth(264);
    SetClientHeight(121);
    PointGrp->SetCaption("Net Points");
    AllRb->SetCaption("&All");
    EndsOnlyRb->SetCaption("&Ends Only");
    SideGrp->SetCaption("Sides");
    TopChk->SetCaption("&Top");
    BottomChk->SetCaption("&Bottom");
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);
    TopChk->OnClick = [this](ui::TObject*) { SidesChanged(); };
    BottomChk->OnClick = [this](ui::TObject*) { SidesChanged(); };
}

bool TExportNetListDlg::SetState_AllControls() {
    // Any nonzero value means ends only; a missing one means all points.
    const bool endsOnly = SettingsFile().ReadInteger(kSection, "Point", 0) != 0;
    EndsOnlyRb->SetChecked(endsOnly);
    AllRb->SetChecked(!endsOnly);
    TopChk->SetChecked(SettingsFile().ReadInteger(kSection, "Top", 1) != 0);
    BottomChk->SetChecked(SettingsFile().ReadInteger(kSection, "Bottom", 1) != 0);
    // Both sides may be stored as 0, so OK has to be set from the loaded values too.
    SidesChanged();
    return true;
}

void TExportNetListDlg::SidesChanged() {
    OKBtn->SetEnabled(TopChk->Checked() || BottomChk->Checked());
}

bool TExportNetListDlg::GetState_AllControls() {
    // Mirrors the test on loading: 0 for all points, 1 for ends only.
    SettingsFile().WriteInteger(kSection, "Point", AllRb->Checked() ? 0 : 1);
    SettingsFile().WriteInteger(kSection, "Top", TopChk->Checked() ? 1 : 0);
    SettingsFile().WriteInteger(kSection, "Bottom", BottomChk->Checked() ? 1 : 0);
    return true;
}

} // namespace dialogs
