/*
 * Fills the teardrop dialog from its settings section, greys the controls that do not apply as the
 * user clicks, and reads everything back into values and the settings file. SetState_AllControls
 * has to come first, since it puts the stored texts into the edits. Between the two calls the
 * click handlers keep only the type and the apply flag current; the offset and the clearances
 * become numbers in GetState_AllControls, so Values() is complete only after it.
 */
#include "dialogs/editing/tools/TearDropDlg.h"

#include "camdata/SettingsFile.h"
#include "dialogs/core/NumberEditValidation.h"

#include <string>

namespace dialogs {
namespace {

constexpr const char* kSection = "Teardrop";
constexpr int32_t kOffsetKind = 3, kClearanceKind = 1;
constexpr int32_t kPadType = 0, kLineType = 1;

// A settings key with the text to show when the key is absent. The default is text because the
// edits show and store text, not numbers.
struct TTextKey {
    const char* Key;
    const char* Default;
};
constexpr TTextKey kOffset{"Offset", "2.0"}, kTrace2Trace{"Trace2TraceClearance", "5.0"},
    kTrace2Pad{"Trace2PadClearance", "5.0"}, kPad2Pad{"Pad2PadClearance", "5.0"};
constexpr const char* kTypeKey = "Type";
constexpr const char* kDeleteKey = "DeleteOld";
constexpr const char* kApplyKey = "ApplyClearance";

std::string Read(const TTextKey& k) {
    return SettingsFile().ReadString(kSection, k.Key, k.Default);
}

} // namespace

TTearDropDlg::TTearDropDlg() {
    SetCaption("Add Teardrops");
    SetBorderStyle(ui::bsDialog);
    SetClientWidth(316);
    SetClientHeight(255);
    TypeGrp->SetCaption(" Type ");
    PadRadioBtn->SetCaption("&Pad");
    LineRadioBtn->SetCaption("&Line");
    LineOffsetLbl->SetCaption("Line Offset Factor");
    DeleteOldObjectsChckBox->SetCaption("&Delete Old Objects");
    ApplyClearanceCheckBox->SetCaption("&Apply Clearance Checks");
    Trace2TraceLbl->SetCaption("Trace to Trace");
    Trace2PadLbl->SetCaption("Trace to Pad");
    Pad2PadLbl->SetCaption("Pad to Pad");
    for (ui::TLabel* mils : {Trace2TraceMilsLbl, Trace2PadMilsLbl, Pad2PadMilsLbl}) mils->SetCaption("mils");
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);
    PadRadioBtn->OnClick = [this](ui::TObject*) { TypeChosen(kPadType); };
    LineRadioBtn->OnClick = [this](ui::TObject*) { TypeChosen(kLineType); };
    ApplyClearanceCheckBox->OnClick = [this](ui::TObject*) { ApplyClicked(); };
}

bool TTearDropDlg::SetState_AllControls() {
    TSettingsFile& settings = SettingsFile();
    // Only a stored 0 means pad; an absent key or a stray value such as 7 gives line.
    values.Type = settings.ReadInteger(kSection, kTypeKey, kLineType) == kPadType ? kPadType : kLineType;
    // Any non-zero number counts as set, so a stored 5 becomes 1, and so does an absent key.
    values.DeleteOld = settings.ReadInteger(kSection, kDeleteKey, 1) != 0 ? 1 : 0;
    values.ApplyClearance = settings.ReadInteger(kSection, kApplyKey, 1) != 0 ? 1 : 0;
    LineOffsetEdt->SetText(Read(kOffset));
    edtTrace2Trace->SetText(Read(kTrace2Trace));
    edtTrace2Pad->SetText(Read(kTrace2Pad));
    edtPad2Pad->SetText(Read(kPad2Pad));
    (values.Type == kPadType ? PadRadioBtn : LineRadioBtn)->SetChecked(true);
    // Called directly, so the offset controls match the stored type whether or not SetChecked
    // raises OnClick.
    TypeChosen(values.Type);
    DeleteOldObjectsChckBox->SetChecked(values.DeleteOld != 0);
    ApplyClearanceCheckBox->SetChecked(values.ApplyClearance != 0);
    // Reads the check box, so it must follow the SetChecked above.
    ApplyClicked();
    // Checked from the first change the user makes: what was stored is shown as it is.
    numbers.Add(LineOffsetEdt, kOffsetKind);
    numbers.Add(edtTrace2Trace, kClearanceKind);
    numbers.Add(edtTrace2Pad, kClearanceKind);
    numbers.Add(edtPad2Pad, kClearanceKind);
    return true;
}

bool TTearDropDlg::GetState_AllControls() {
    values.Type = PadRadioBtn->Checked() ? kPadType : kLineType;
    values.DeleteOld = DeleteOldObjectsChckBox->Checked() ? 1 : 0;
    values.ApplyClearance = ApplyClearanceCheckBox->Checked() ? 1 : 0;
    // The parsed number goes to the caller, while the text itself is stored below: "2.50" is
    // written as "2.50" and not in a reformatted form.
    values.Offset = NumberEditValue(LineOffsetEdt->Text());
    values.Trace2Trace = NumberEditValue(edtTrace2Trace->Text());
    values.Trace2Pad = NumberEditValue(edtTrace2Pad->Text());
    values.Pad2Pad = NumberEditValue(edtPad2Pad->Text());
    TSettingsFile& settings = SettingsFile();
    settings.WriteInteger(kSection, kTypeKey, values.Type);
    settings.WriteString(kSection, kOffset.Key, LineOffsetEdt->Text());
    settings.WriteInteger(kSection, kDeleteKey, values.DeleteOld);
    settings.WriteInteger(kSection, kApplyKey, values.ApplyClearance);
    settings.WriteString(kSection, kTrace2Trace.Key, edtTrace2Trace->Text());
    settings.WriteString(kSection, kTrace2Pad.Key, edtTrace2Pad->Text());
    settings.WriteString(kSection, kPad2Pad.Key, edtPad2Pad->Text());
    return true;
}

// The offset can be edited only for line teardrops. With pad its text stays in the greyed edit,
// and GetState_AllControls still parses and stores it, so switching back to line loses nothing.
void TTearDropDlg::TypeChosen(int32_t type) {
    values.Type = type;
    LineOffsetLbl->SetEnabled(type == kLineType);
    LineOffsetEdt->SetEnabled(type == kLineType);
}

// Greys the label, edit and unit of the three clearances together. The texts stay and are still
// read on the way out, so a caller has to look at ApplyClearance before using the clearances.
void TTearDropDlg::ApplyClicked() {
    const bool apply = ApplyClearanceCheckBox->Checked();
    values.ApplyClearance = apply ? 1 : 0;
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{
             Trace2TraceLbl, edtTrace2Trace, Trace2TraceMilsLbl, Trace2PadLbl, edtTrace2Pad, Trace2PadMilsLbl,
             Pad2PadLbl, edtPad2Pad, Pad2PadMilsLbl})
        c->SetEnabled(apply);
}

} // namespace dialogs
