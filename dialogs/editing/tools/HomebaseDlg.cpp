/*
 * Extends the shared flash conversion dialog with an inward or outward direction. Loading and
 * storing run the shared step first and then handle the direction in the same settings section.
 */
#include "dialogs/editing/tools/HomebaseDlg.h"

#include "camdata/SettingsFile.h"

namespace dialogs {
namespace {

constexpr const char* kDirectionKey = "Dir";
constexpr int32_t kInward = 0, kOutward = 1;

const TFlashConversionKind kHomebase{
    "Flash - Homebase Conversion",
    "Homebase",
    " &Edge Factor ",
    {"Width(0-100%)", "Wide", "33", {"0", "10", "25", "33", "40", "50"}, 7, 100},
    {"Height(0-50%)", "Length", "33", {"0", "10", "25", "33", "40", "50", "75", "100"}, 7, 50},
    true,
    "Select Layer:",
    "Flash &Tolerance:",
};

} // namespace

THomebaseDlg::THomebaseDlg() : TFlashConversionDlg(kHomebase) {
    // The extra width over the epoxy bar dialog's 316 leaves room for the direction group.
    SetClientWidth(474);
    SetClientHeight(241);
    DirectionGrp->SetCaption(" &Direction ");
    InwardRadioBtn->SetCaption("&Inward");
    OutwardRadioBtn->SetCaption("&Outward");
}

bool THomebaseDlg::SetState_AllControls() {
    TFlashConversionDlg::SetState_AllControls();
    // Any stored number other than 0 selects outward; with nothing stored, inward is chosen.
    const bool outward = SettingsFile().ReadInteger(kind.Section, kDirectionKey, kInward) != kInward;
    (outward ? OutwardRadioBtn : InwardRadioBtn)->SetChecked(true);
    return true;
}

bool THomebaseDlg::GetState_AllControls() {
    TFlashConversionDlg::GetState_AllControls();
    SettingsFile().WriteInteger(kind.Section, kDirectionKey, InwardRadioBtn->Checked() ? kInward : kOutward);
    return true;
}

} // namespace dialogs
