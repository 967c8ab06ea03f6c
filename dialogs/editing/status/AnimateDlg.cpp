/*
 * Offers a fixed list of redraw speeds in a drop-down, starting from the stored value. The
 * constructor fills the list before the stored number is put in as text. Confirming writes the
 * number to the settings and keeps it in a member for the caller.
 */
#include "dialogs/editing/status/AnimateDlg.h"

#include "camdata/QuillonUtils.h"
#include "camdata/SettingsFile.h"

namespace dialogs {
namespace {
constexpr const char* kCaption = "Animate Viewing";
constexpr const char* kSpeedKey = "Speed";
// Listed in text order, as the sorted combo box orders them: "1500" stands before "200".
constexpr const char* kSpeeds[] = {"10",  "100", "1000", "150", "1500", "200", "2000", "250",
                                   "300", "350", "400",  "450", "50",   "500", "750"};
} // namespace

TAnimateSpeedDlg::TAnimateSpeedDlg() {
    SetCaption(kCaption);
    SetBorderStyle(ui::bsDialog);
    SetBorderIcons(0);
    SetClientWidth(216);
    SetClientHeight(129);
    RedrawGrp->SetCaption("Redraw Speed");
    teRdrawSpeedCbx->SetStyle(ui::csDropDownList);
    teRdrawSpeedCbx->SetSorted(true);
    for (const char* item : kSpeeds) teRdrawSpeedCbx->Items().Add(item);
    LargerLbl->SetCaption("(Larger value=");
    SlowerLbl->SetCaption(" slower speed)");
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);
}

bool TAnimateSpeedDlg::SetState_AllControls() {
    teRdrawSpeedCbx->SetText(std::to_string(SettingsFile().ReadInteger(kAnimateSection, kSpeedKey, 0)));
    return true;
}

bool TAnimateSpeedDlg::GetState_AllControls() {
    // The number comes from the text, so an item's position in the list does not matter.
    speed = IntegerFromText(teRdrawSpeedCbx->Text());
    SettingsFile().WriteInteger(kAnimateSection, kSpeedKey, speed);
    return true;
}

} // namespace dialogs
