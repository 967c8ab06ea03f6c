/*
 * Turns the chosen list text and two typed lengths into a tool number and distances in millionths
 * of an inch. SetState_AllControls fills the controls and computes the results once; after that
 * the change handlers keep them current. ReadTool has to run before ComputeExtensions, because
 * Extension looks the tool up by ToolNumber. GetState_AllControls reads the tool once more, then
 * hands the tool list to the engine and the typed texts to the settings file.
 */
#include "dialogs/output/nc/AutoRoutePCBDlg.h"

#include "camdata/QuillonUtils.h"
#include "camdata/SettingsFile.h"
#include "camdata/Units.h"
#include "dialogs/core/library/NumberEditFields.h"
#include "platform/ui/MessageDialog.h"

namespace dialogs {
namespace {

constexpr const char* kSection = "MillAuto";
constexpr const char* kDefaultExtension = "0.100";
constexpr int32_t kExtensionKind = 1;
constexpr double kHalfMillionths = 500000.0;
constexpr double kRadiusPerToolUnit = 50.0; // half of 1/10000 inch in millionths
constexpr const char* kMissingCompensation =
    "AutoPCB: Tool Selected Missing Cutter Compensation!\n\nThere is No Compensation value assigned for "
    "this Tool.\nDo you wish to assign a default value?";

} // namespace

TAutoRoutePCBDlg::TAutoRoutePCBDlg() {
    SetCaption("Auto Route PCB");
    SetBorderStyle(ui::bsDialog);
    SetClientWidth(320);
    SetClientHeight(235);
    ToolGrpBox->SetCaption("&Select Tool ");
    PathGrpBox->SetCaption(" &Path Extension ");
    PlungeLbl->SetCaption("Plunge Point Extension ");
    RetractLbl->SetCaption("Retract Point Extension ");
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);
    ToolCbx->OnChange = [this](ui::TObject*) { ToolCbxChange(); };
}

// Gives 0 for a text without a space and -1 for an entry whose size is not positive; in both cases
// ToolRadius keeps its earlier value.
int32_t TAutoRoutePCBDlg::ReadTool() {
    ToolNumber = 0;
    const std::string text = ToolCbx->Text();
    if (text.find(' ') == std::string::npos) return ToolNumber;
    const TToolEntry entry = ReadToolEntry(text);
    ToolNumber = entry.ToolNumber;
    if (entry.Size <= 0) {
        ShowInvalidToolSelected();
        ToolNumber = -1;
        return ToolNumber;
    }
    // The entry's size is a diameter in document units: 0.125 inch gives 62500, and 3.175 mm gives
    // 1587500 / 25.4, the same 62500.
    ToolRadius = entry.Size * kHalfMillionths;
    if (tools.UnitsCode > 0) ToolRadius /= kMillimetresPerInch;
    return ToolNumber;
}

double TAutoRoutePCBDlg::Extension(const std::string& text) const {
    double extension = FloatFromText(text) * kMillionthsPerInch;
    if (tools.UnitsCode > 0) extension /= kMillimetresPerInch;
    // An entry without a size (tool -1) names no tool and adds no radius.
    const TNCToolRecord* tool = tools.Tool(ToolNumber);
    // The radius comes from the tool's record, not from ToolRadius: "0.100" in an inch document
    // with a Size of 1000 gives 100000 + 50000 = 150000.
    return extension + (tool ? tool->Size * kRadiusPerToolUnit : 0.0);
}

void TAutoRoutePCBDlg::ComputeExtensions() {
    PlungeExtension = Extension(PlungeEdt->Text());
    RetractExtension = Extension(RetractEdt->Text());
}

bool TAutoRoutePCBDlg::SetState_AllControls() {
    PlungeEdt->SetText(SettingsFile().ReadString(kSection, "Plunge", kDefaultExtension));
    RetractEdt->SetText(SettingsFile().ReadString(kSection, "Retract", kDefaultExtension));
    // With the handler detached, filling the list and selecting the first entry cannot start
    // ToolCbxChange; the first computation is the explicit one below.
    ToolCbx->OnChange = nullptr;
    for (const std::string& entry : ToolEntries(*tools.MillList, tools.Divisor)) ToolCbx->Items().Add(entry);
    ToolCbx->SetItemIndex(0);
    ToolCbx->OnChange = [this](ui::TObject*) { ToolCbxChange(); };
    ReadTool();
    ComputeExtensions();
    PlungeEdt->OnChange = [this](ui::TObject*) { ExtensionEdtChange(PlungeEdt); };
    RetractEdt->OnChange = [this](ui::TObject*) { ExtensionEdtChange(RetractEdt); };
    return true;
}

// Both extensions contain the tool's radius, so a new tool means computing both again even though
// neither text changed.
void TAutoRoutePCBDlg::ToolCbxChange() {
    OKBtn->SetEnabled(!ToolCbx->Text().empty());
    ReadTool();
    ComputeExtensions();
}

void TAutoRoutePCBDlg::ExtensionEdtChange(ui::TCustomEdit* edit) {
    if (!edit->Modified()) return;
    const bool plunge = edit == PlungeEdt;
    const bool otherInvalid = plunge ? retractInvalid : plungeInvalid;
    const bool invalid = ValidateNumberEdit(edit->Text(), kExtensionKind, otherInvalid, OKBtn);
    (plunge ? plungeInvalid : retractInvalid) = invalid ? 1 : 0;
    // An invalid text leaves the last valid extension in place.
    if (invalid) return;
    (plunge ? PlungeExtension : RetractExtension) = Extension(edit->Text());
}

// Without a tool record it returns false before anything is written. The compensation is filled in
// ahead of the transfer, so that the list reaches the engine with it.
bool TAutoRoutePCBDlg::GetState_AllControls() {
    ReadTool();
    TNCToolRecord* chosen = tools.Tool(ToolNumber);
    if (!chosen) return false;
    TNCToolRecord& tool = *chosen;
    if (tool.Comp == 0 &&
        ui::MessageDlg(kMissingCompensation, ui::mtInformation, {ui::mbYes, ui::mbNo}, 0) == ui::mrYes)
        tool.Comp = tool.Size;
    tools.MillList->Transfer(kEngineWrites);
    tools.MakeToolDCodeCurrent(tool);
    SettingsFile().WriteString(kSection, "Plunge", PlungeEdt->Text());
    SettingsFile().WriteString(kSection, "Retract", RetractEdt->Text());
    return true;
}

} // namespace dialogs
