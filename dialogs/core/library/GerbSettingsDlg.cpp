/*
 * Edits the digit counts, units, coordinate type and zero suppression of the caller's settings,
 * then builds a summary text from them. RunGerbSettingsDialog creates the dialog, and the
 * inherited RunDialog fills the controls, shows them and stores them on OK. The summary is copied
 * out only after that store has succeeded.
 */
#include "dialogs/core/library/GerbSettingsDlg.h"

#include <algorithm>
#include <charconv>
#include <memory>

namespace dialogs {
namespace {

constexpr const char* kDefaultCaption = "File Import Settings";

// The number of a digit field; the previous value when it is empty or holds something else.
int32_t DigitsOr(const std::string& text, int32_t previous) {
    int32_t value = 0;
    // Parsing stops at the first character that is not part of a number: "3x" yields 3, but end
    // falls short of the text's end, so the previous value is kept.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars accepts a leading minus, so it is refused separately here.
    const bool digitsOnly = !text.empty() && text.front() != '-' && end == text.data() + text.size();
    return error == std::errc() && digitsOnly ? value : previous;
}

} // namespace

// Settings is held by reference and must live until the run ends.
TGerbSettingsDlg::TGerbSettingsDlg(std::string Caption, TGerbSettings& Settings, bool Short)
    : caption(std::move(Caption)), settings(Settings), shortSummary(Short) {
    SetCaption(kDefaultCaption);
    SetBorderStyle(ui::bsDialog);
    SetClientWidth(324);
    SetClientHeight(233);
    DigitsGrp->SetCaption(" Digits ");
    IntegerLbl->SetCaption("Integer");
    DecimalLbl->SetCaption("Decimal");
    IntegerEdt->SetMaxLength(1);
    DecimalEdt->SetMaxLength(1);
    UnitsGrp->SetCaption(" Units ");
    EnglishRb->SetCaption("&English");
    MetricRb->SetCaption("&Metric");
    TypeGrp->SetCaption("Type ");
    AbsoluteRb->SetCaption("&Absolute");
    IncrementalRb->SetCaption("&Incremental");
    ZeroGrp->SetCaption(" Zero Suppression ");
    LeadingRb->SetCaption("&Leading");
    TrailingRb->SetCaption("&Trailing");
    NoneRb->SetCaption("&None");
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);
}

bool TGerbSettingsDlg::SetState_AllControls() {
    // Replaces the default caption from the constructor with the caller's.
    SetCaption(caption);
    IntegerEdt->SetText(std::to_string(settings.Lead));
    DecimalEdt->SetText(std::to_string(settings.Trail));
    (settings.Units != 0 ? MetricRb : EnglishRb)->SetChecked(true);
    (settings.Type != 0 ? IncrementalRb : AbsoluteRb)->SetChecked(true);
    (settings.Zero == 0 ? LeadingRb : settings.Zero == 1 ? TrailingRb : NoneRb)->SetChecked(true);
    return true;
}

bool TGerbSettingsDlg::GetState_AllControls() {
    // A field that does not parse keeps its old number and does not hold up OK.
    settings.Lead = DigitsOr(IntegerEdt->Text(), settings.Lead);
    settings.Trail = DigitsOr(DecimalEdt->Text(), settings.Trail);
    // Whatever is not Absolute is stored as 1, so a Type of 2 comes back as 1 after OK.
    settings.Type = AbsoluteRb->Checked() ? 0 : 1;
    settings.Units = EnglishRb->Checked() ? 0 : 1;
    // 0 is leading, 1 trailing and 2 none; any other value was shown as None and is stored as 2.
    settings.Zero = LeadingRb->Checked() ? 0 : TrailingRb->Checked() ? 1 : 2;
    // Must follow the assignments above, since the summary is made from the new settings.
    GerbSettingsSummary(settings, shortSummary, summary);
    return true;
}

int32_t RunGerbSettingsDialog(const std::string& Caption, TGerbSettings& Settings, std::string& Summary,
                              int32_t MaxLen, bool Short) {
    auto dialog = CreateDorvelDialog<TGerbSettingsDlg>(Caption, Settings, Short);
    if (!dialog->RunDialog()) return 0;
    // A negative MaxLen would turn into a huge size_t and cut nothing; clamped to 0 it gives an
    // empty summary.
    Summary = dialog->Summary().substr(0, size_t(std::max(MaxLen, 0)));
    return 1;
}

} // namespace dialogs
