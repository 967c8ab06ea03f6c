/*
 * Lets the user pick or type a part description, a rotation and a mounting type, and keeps them
 * for the engine and for the next run. Loading fills the combo from the part list file before
 * restoring the last choice from the settings. Storing writes the grown list back and then the
 * settings. OK stays disabled while the description is empty, and the Enter key obeys the same
 * rule.
 */
#include "dialogs/editing/tools/BuildCentroidDlg.h"

#include "camdata/SettingsFile.h"
#include "dialogs/editing/tools/PartListFile.h"

#include <vector>

namespace dialogs {
namespace {

constexpr const char* kSection = "BuildCentroid";
// The numbers stored under Type. On loading, any non-zero number selects SMT, which is also the
// choice when nothing is stored.
constexpr int32_t kThruHole = 0, kSmt = 1;
constexpr char kEnter = 13;

} // namespace

TBuildCentroidDlg::TBuildCentroidDlg(std::string PartListPath) : partListPath(std::move(PartListPath)) {
    SetCaption("Assign / Group Parts");
    SetBorderStyle(ui::bsDialog);
    SetClientWidth(296);
    SetClientHeight(155);
    DescriptionGrp->SetCaption(" &Description ");
    RotationGrp->SetCaption(" &Rotation (Deg) ");
    TypeGrp->SetCaption(" &Type ");
    ThruHoleRadioBtn->SetCaption("Thru Hole");
    SMTRadioBtn->SetCaption("SMT");
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);
    DescriptCbx->SetStyle(ui::csDropDown);
    // These are suggestions for the list; the rotation is read and stored as text, not as a
    // number.
    for (const char* rotation : {"0", "180", "270", "90"}) RotationCbx->Items().Add(rotation);
    DescriptCbx->OnChange = [this](ui::TObject*) { DescriptionChanged(); };
    DescriptCbx->OnKeyPress = [this](ui::TObject*, char& key) { DescriptionKeyPress(key); };
}

bool TBuildCentroidDlg::SetState_AllControls() {
    for (std::string& line : ReadPartList(partListPath)) DescriptCbx->Items().Add(std::move(line));
    const TSettingsFile& settings = SettingsFile();
    RotationCbx->SetText(settings.ReadString(kSection, "Rotate", "0"));
    DescriptCbx->SetText(settings.ReadString(kSection, "Name", ""));
    (settings.ReadInteger(kSection, "Type", kSmt) != 0 ? SMTRadioBtn : ThruHoleRadioBtn)->SetChecked(true);
    // Called directly so that OK matches the loaded text even if setting it raises no change
    // event.
    DescriptionChanged();
    return true;
}

bool TBuildCentroidDlg::GetState_AllControls() {
    // The whole list is passed on, old entries first and the typed text last, since the file is
    // written from this vector.
    std::vector<std::string> descriptions;
    for (int32_t i = 0; i < DescriptCbx->Items().Count(); ++i)
        descriptions.push_back(DescriptCbx->Items()[i]);
    const std::string typed = DescriptCbx->Text();
    descriptions.push_back(typed); // dropped when it is already there in any letter case
    // The list only helps the next choice: a folder that cannot be written keeps the old one.
    WritePartList(partListPath, descriptions);
    TSettingsFile& settings = SettingsFile();
    settings.WriteString(kSection, "Rotate", RotationCbx->Text());
    settings.WriteString(kSection, "Name", typed);
    settings.WriteInteger(kSection, "Type", ThruHoleRadioBtn->Checked() ? kThruHole : kSmt);
    return true;
}

void TBuildCentroidDlg::DescriptionChanged() {
    // Only the length counts, so a single space is enough to enable OK.
    OKBtn->SetEnabled(!DescriptCbx->Text().empty());
}

void TBuildCentroidDlg::DescriptionKeyPress(char& key) {
    // Enter confirms only what OK would: an empty description stays refused.
    if (key == kEnter && OKBtn->Enabled()) SetModalResult(ui::mrOk);
}

} // namespace dialogs
