#include "dialogs/editing/selection/TrimSilkscreenDlg.h"

#include "camdata/QuillonUtils.h"
#include "camdata/SettingsFile.h"

namespace dialogs {
namespace {

constexpr const char* kSection = "TrimSilk";
constexpr int32_t kLengthKind = 3;

// A validated text, or the stored text as shown: an empty or non-numeric one reads 0.
double MillionthsOfInch(const std::string& text, bool metric) {
    return ToInches(FloatFromText(text), metric) * 1e6;
}

} // namespace

TTrimSilkscreenDlg::TTrimSilkscreenDlg() {
    SetCaption("Trim Silkscreen");
    SetBorderStyle(ui::bsDialog);
    SetClientWidth(242);
    SetClientHeight(125);
    ClearanceLbl->SetCaption("Clearance");
    LengthLbl->SetCaption("Min. Segment Length");
    Copy2NewLayerChckBox->SetCaption("&Copy to New Layer");
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);
}

bool TTrimSilkscreenDlg::SetState_AllControls() {
    ClearanceEdt->SetText(SettingsFile().ReadString(kSection, "Clear", "0.005"));
    LengthEdt->SetText(SettingsFile().ReadString(kSection, "Min", "0.015"));
    Copy2NewLayerChckBox->SetChecked(SettingsFile().ReadInteger(kSection, "Copy", 0) != 0);
    // Checked from the first change the user makes: what was stored is shown as it is.
    numbers.Add(ClearanceEdt, kLengthKind);
    numbers.Add(LengthEdt, kLengthKind);
    return true;
}

bool TTrimSilkscreenDlg::GetState_AllControls() {
    const bool metric = document.UnitsCode != 0; // code 0 is inches, every other code metric
    values.Clearance = MillionthsOfInch(ClearanceEdt->Text(), metric);
    values.MinimumLength = MillionthsOfInch(LengthEdt->Text(), metric);
    values.Copy = Copy2NewLayerChckBox->Checked() ? 1 : 0;
    SettingsFile().WriteString(kSection, "Clear", ClearanceEdt->Text());
    SettingsFile().WriteString(kSection, "Min", LengthEdt->Text());
    SettingsFile().WriteInteger(kSection, "Copy", values.Copy);
    return true;
}

} // namespace dialogs
