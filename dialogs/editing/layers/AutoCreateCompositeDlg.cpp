/*
 * Lets the user pick the polarity of automatically created composites, loading the stored choice
 * into the radio buttons in SetState_AllControls and writing it back in GetState_AllControls.
 */
#include "dialogs/editing/layers/AutoCreateCompositeDlg.h"

#include "camdata/SettingsFile.h"

namespace dialogs {
namespace {

constexpr const char* kSection = "CompositeAuto";
constexpr const char* kPolarityKey = "Polarity";

} // namespace

TAutoCreateCompositeDlg::TAutoCreateCompositeDlg() {
    SetCaption("Auto-create Composite");
    SetBorderStyle(ui::bsDialog);
    SetClientWidth(256);
    SetClientHeight(117);
    PolarityGrp->SetCaption(" Polarity ");
    PositiveRB->SetCaption("&Positive ( Opaque Image )");
    NegativeRB->SetCaption("&Negative ( Transparent Image )");
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);
}

bool TAutoCreateCompositeDlg::SetState_AllControls() {
    // Just the number 1 selects negative; a missing key or another number, such as 2, shows
    // positive.
    const bool negative = SettingsFile().ReadInteger(kSection, kPolarityKey, 0) == 1;
    (negative ? NegativeRB : PositiveRB)->SetChecked(true);
    return true;
}

bool TAutoCreateCompositeDlg::GetState_AllControls() {
    SettingsFile().WriteInteger(kSection, kPolarityKey, NegativeRB->Checked() ? 1 : 0);
    return true;
}

} // namespace dialogs
