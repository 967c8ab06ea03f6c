/*
 * Collects a pour pattern and a clearance and stores them in the pattern's settings section. The
 * base class handles the pattern itself through ShowStoredPattern and SettlePattern; this class
 * adds the clearance edit and passes the fill logic through unchanged. Values are loaded before
 * the dialog is used and written only once the pattern is settled.
 */
#include "dialogs/editing/panelize/CopperPourDlg.h"

#include "camdata/QuillonUtils.h"
#include "camdata/SettingsFile.h"
#include "dialogs/core/NumberEditValidation.h"
#include "dialogs/core/library/NumberEditFields.h"
#include "dialogs/editing/panelize/PatternSettings.h"

namespace dialogs {
namespace {

constexpr int32_t kClearanceKind = 1;
constexpr const char* kNoPattern = "Copper Pour Pattern Warning:\n\nNo Copper Pour Pattern has been "
                                   "selected.\nClick the \"Edit Pattern...\" "
                                   "button to select a Pattern.";

} // namespace

TCopperPourDlg::TCopperPourDlg() : TPatternUserDlg(kPatternPour) {
    SetCaption("Copper Pour");
    SetBorderStyle(ui::bsDialog);
    SetClientWidth(328);
    SetClientHeight(209);
    PatternGrp->SetCaption("&Pattern ");
    LogicGrp->SetCaption(" Fill &Logic ");
    StandardRB->SetCaption("&Standard");
    MaskRB->SetCaption("&Mask");
    // The fill logic is kept for the engine but not offered.
    for (ui::TControl* hidden : std::initializer_list<ui::TControl*>{LogicGrp, StandardRB, MaskRB})
        hidden->Hide();
    ClearanceGrp->SetCaption(" &Clearance (Inch) ");
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);
}

bool TCopperPourDlg::SetState_AllControls() {
    const char* section = PatternSection(kPatternPour);
    TSettingsFile& ini = SettingsFile();
    logic = ini.ReadInteger(section, "Logic", 0);
    clearance = ini.ReadFloat(section, "Clearance", 0.02);
    dcode = ini.ReadInteger(section, "Dcode", 0);
    ClearanceEdt->SetText(FixedText(clearance, 4));
    // Attached after the text is set, so filling the edit does not run the validation.
    ClearanceEdt->OnChange = [this](ui::TObject*) { ClearanceChanged(); };
    ShowStoredPattern();
    return true;
}

// Runs on every change of the text. While the text is invalid, clearance keeps the last valid
// number; OKBtn is handed to the validator along with the text.
void TCopperPourDlg::ClearanceChanged() {
    clearanceInvalid = ValidateNumberEdit(ClearanceEdt->Text(), kClearanceKind, false, OKBtn);
    if (!clearanceInvalid) clearance = NumberEditValue(ClearanceEdt->Text());
}

bool TCopperPourDlg::GetState_AllControls() {
    // Without a settled pattern nothing below is written, so the stored logic and clearance stay
    // as they were.
    if (!SettlePattern(kNoPattern)) return false;
    const char* section = PatternSection(kPatternPour);
    TSettingsFile& ini = SettingsFile();
    ini.WriteInteger(section, "Logic", logic);
    // Stores the edit's text, not the parsed number, so the digits typed are kept; an untouched
    // 0.02 is written as "0.0200".
    ini.WriteString(section, "Clearance", ClearanceEdt->Text());
    return true;
}

} // namespace dialogs
