/*
 * Moves three check boxes to and from the settings file by walking the Options table, so neither
 * state method names a single box.
 */
#include "dialogs/output/nc/ToolPathOptionsDlg.h"

#include "camdata/SettingsFile.h"

namespace dialogs {
namespace {

constexpr const char* kSection = "RoutOptions";

} // namespace

TToolPathOptionsDlg::TToolPathOptionsDlg() {
    SetCaption("Rout Pads Options");
    SetBorderStyle(ui::bsDialog);
    SetBorderIcons(0);
    SetClientWidth(256);
    SetClientHeight(145);
    OptionsGrpBox->SetCaption(" Options ");
    ConvertChckBox->SetCaption("Convert Round Pads to &Drills");
    CleanupChckBox->SetCaption("Add &Cleanup Cut around Pad");
    CenterChckBox->SetCaption("&Plunge in Center of Pad");
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);
}

// A key that is absent gives the table's default, and any value other than 0 ticks the box.
bool TToolPathOptionsDlg::SetState_AllControls() {
    for (const TOption& option : Options)
        option.Box->SetChecked(SettingsFile().ReadInteger(kSection, option.Key, option.Default) != 0);
    return true;
}

// Stores 1 or 0 whatever was read, so a stored 5 shows as ticked and is written back as 1.
bool TToolPathOptionsDlg::GetState_AllControls() {
    for (const TOption& option : Options)
        SettingsFile().WriteInteger(kSection, option.Key, option.Box->Checked() ? 1 : 0);
    return true;
}

} // namespace dialogs
