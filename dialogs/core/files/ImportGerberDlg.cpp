/*
 * Lets the user edit a document's Gerber import options and passes them to the engine. The
 * constructor wires the buttons and fills info from the engine, SetState_AllControls shows it, and
 * GetState_AllControls reads the controls back and sends it. The settings and load-options buttons
 * edit info directly, whereas the dialect, check box, aperture file and rule live in their
 * controls until that read.
 */
#include "dialogs/core/files/ImportGerberDlg.h"

#include "camdata/QuillonUtils.h"
#include "camdata/TransferDirection.h"
#include "dialogs/core/files/ImportDialogParts.h"
#include "dialogs/core/library/GerbOptionsDlg.h"
#include "platform/ui/FileDialog.h"

namespace dialogs {

namespace {

constexpr const char* kCaption = "Import Gerber(s) - Options";
constexpr const char* kSettingsCaption = "Gerber Import Settings";

} // namespace

TImportGerberDlg::TImportGerberDlg(int32_t Document) : info(Document) {
    SetCaption(kCaption);
    SetBorderStyle(ui::bsDialog);
    SetClientWidth(376);
    SetClientHeight(277);
    GerberGrp->SetCaption(" Gerber Options:");
    SettingsBtn->SetCaption("&Settings...");
    LoadOptionsBtn->SetCaption("Load &Options...");
    AutoDetectCb->SetCaption("Auto Detect Gerber Formats");
    ApertureGrp->SetCaption("Aperture List (required for Gerber RS-274D only)");
    ApertureFileBtn->SetCaption("&Aperture File...");
    RuleLbl->SetCaption("Aperture Wizard Rule");
    RuleCbx->SetTransparent(false);
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);

    SettingsBtn->OnClick = [this](ui::TObject*) {
        ChangeImportSettings(kSettingsCaption, info.Settings, *SettingsLbl);
    };
    LoadOptionsBtn->OnClick = [this](ui::TObject*) { RunGerbOptionsDialog(info.Options); };
    GerberTypeBtn->OnClick = [this](ui::TObject*) {
        // The button's caption is the only record of the current dialect until
        // GetState_AllControls, so each click decodes it, then shows the next name.
        int32_t type = GerberTypeFromCaption(GerberTypeBtn->Caption());
        GerberTypeBtn->SetCaption(NextGerberType(type));
    };
    ApertureFileBtn->OnClick = [this](ui::TObject*) { ChooseApertureFile(); };

    FillApertureRuleCombo(*RuleCbx);
    info.Transfer(kEngineFills);
}

// The rule combo and the aperture file edit are not set here: the rule keeps the first item chosen
// by FillApertureRuleCombo.
bool TImportGerberDlg::SetState_AllControls() {
    GerberTypeBtn->SetCaption(GerberTypeName(info.GerberType));
    std::string summary;
    GerbSettingsSummary(info.Settings, false, summary);
    SettingsLbl->SetCaption(summary);
    AutoDetectCb->SetChecked(info.AutoDetect != 0);
    return true;
}

void TImportGerberDlg::ChooseApertureFile() {
    ui::TOpenDialog dialog(nullptr);
    // The engine's pattern is only text of the filter: it goes in as it stands, twice.
    const std::string& pattern = info.Pattern;
    // With the pattern *.apt the filter reads "Aperture File (*.apt)|*.apt|All Files (*.*)|*.*".
    dialog.SetFilter("Aperture File (" + pattern + ")|" + pattern + "|All Files (*.*)|*.*");
    dialog.SetOptions(ui::Option(ui::ofOverwritePrompt) | ui::Option(ui::ofHideReadOnly));
    // Cancelling leaves the path already in the edit.
    if (dialog.Execute()) ApertureFileEdt->SetText(dialog.FileName());
}

bool TImportGerberDlg::GetState_AllControls() {
    info.AutoDetect = AutoDetectCb->Checked() ? 1 : 0;
    info.GerberType = GerberTypeFromCaption(GerberTypeBtn->Caption());
    info.ApertureFile = ApertureFileEdt->Text();
    info.ApertureRule = RuleCbx->Text();
    // Must come last, since it sends what the lines above stored in info.
    info.Transfer(kEngineWrites);
    return true;
}

} // namespace dialogs
