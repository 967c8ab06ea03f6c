#include "dialogs/output/nc/AutoRoutePCBDlg.h"

#include "dialogs/core/GlobalDocumentData.h"
#include "dialogs/core/QuillonUtils.h"
#include "dialogs/core/SettingsFile.h"
#include "dialogs/core/library/NumberEditFields.h"
#include "dialogs/output/nc/NCToolEntries.h"
#include "platform/ui/MessageDialog.h"
#include "server/CAMApi.h"

namespace dialogs {
namespace {

constexpr const char* kSection = "MillAuto";
constexpr const char* kDefaultExtension = "0.100";
constexpr int32_t kExtensionKind = 1;
constexpr double kMillionths = 1000000.0;
constexpr double kHalfMillionths = 500000.0;
constexpr double kRadiusPerToolUnit = 50.0; // half of 1/10000 inch in millionths
constexpr double kMillimetresPerInch = 25.4;
constexpr int32_t kDCodeOffset = 10;
constexpr const char* kMissingCompensation =
    "AutoPCB: Tool Selected Missing Cutter Compensation!\n\nThere is No Compensation value assigned for "
    "this Tool.\nDo you wish to assign a default value?";

} // namespace

TAutoRoutePCBDlg::TAutoRoutePCBDlg() {
    CAMApi::CAMAPI_GetCurrentDocHandle(document);
    TGlobalDocumentData documentData;
    documentData.Transfer(kEngineFills);
    unitsCode = documentData.UnitsCode;
    divisor = DisplayDivisor(unitsCode);
    millList->Transfer(kEngineFills);
    SetCaption("Auto Route PCB");
    SetBorderStyle(ui::bsDialog);
    SetClientWidth(320);
    SetClientHeight(219);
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

const TNCToolRecord* TAutoRoutePCBDlg::SelectedTool() const {
    // An entry without a size names no tool.
    if (ToolNumber < 1 || ToolNumber >= millList->List.Count()) return nullptr;
    return &millList->List.Items[size_t(ToolNumber)];
}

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
    ToolRadius = entry.Size * kHalfMillionths;
    if (unitsCode > 0) ToolRadius /= kMillimetresPerInch;
    return ToolNumber;
}

double TAutoRoutePCBDlg::Extension(const std::string& text) const {
    double extension = FloatFromText(text) * kMillionths;
    if (unitsCode > 0) extension /= kMillimetresPerInch;
    const TNCToolRecord* tool = SelectedTool();
    return extension + (tool ? tool->Size * kRadiusPerToolUnit : 0.0);
}

void TAutoRoutePCBDlg::ComputeExtensions() {
    PlungeExtension = Extension(PlungeEdt->Text());
    RetractExtension = Extension(RetractEdt->Text());
}

bool TAutoRoutePCBDlg::SetState_AllControls() {
    PlungeEdt->SetText(SettingsFile().ReadString(kSection, "Plunge", kDefaultExtension));
    RetractEdt->SetText(SettingsFile().ReadString(kSection, "Retract", kDefaultExtension));
    ToolCbx->OnChange = nullptr;
    for (const std::string& entry : ToolEntries(*millList, divisor)) ToolCbx->Items().Add(entry);
    ToolCbx->SetItemIndex(0);
    ToolCbx->OnChange = [this](ui::TObject*) { ToolCbxChange(); };
    ReadTool();
    ComputeExtensions();
    PlungeEdt->OnChange = [this](ui::TObject*) { ExtensionEdtChange(PlungeEdt); };
    RetractEdt->OnChange = [this](ui::TObject*) { ExtensionEdtChange(RetractEdt); };
    return true;
}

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
    if (invalid) return;
    (plunge ? PlungeExtension : RetractExtension) = Extension(edit->Text());
}

bool TAutoRoutePCBDlg::GetState_AllControls() {
    ReadTool();
    const TNCToolRecord* chosen = SelectedTool();
    if (!chosen) return false;
    TNCToolRecord& tool = millList->List.Items[size_t(ToolNumber)];
    if (tool.Comp == 0 &&
        ui::MessageDlg(kMissingCompensation, ui::mtInformation, {ui::mbYes, ui::mbNo}, 0) == ui::mrYes)
        tool.Comp = tool.Size;
    millList->Transfer(kEngineWrites);
    int32_t units = unitsCode, aperture = tool.DCode - kDCodeOffset;
    CAMApi::CAMAPI_QueryDocumentData_IntFields(kEngineWrites, document, &units, &aperture);
    SettingsFile().WriteString(kSection, "Plunge", PlungeEdt->Text());
    SettingsFile().WriteString(kSection, "Retract", RetractEdt->Text());
    return true;
}

} // namespace dialogs
