/*
 * Edits Gerber export options in one of two modes that share the check boxes but differ in the
 * lower group. The constructor creates info and fills it from the engine, SetState_AllControls
 * loads the stored settings into it and shows them, and GetState_AllControls collects the
 * controls, saves to the settings file and ends with a transfer to the engine. The Gerber type has
 * no variable of its own while the dialog is open: it is held in the caption of TypeBtn.
 */
#include "dialogs/output/exportoptions/GerbExportDlg.h"

#include "binding/CAMApi.h"
#include "dialogs/core/library/FlagControls.h"
#include "dialogs/core/library/GerbSettingsDlg.h"

#include <array>

namespace dialogs {
namespace {

constexpr const char* kFormatSection = "GerberExportSettings";
constexpr const char* kAdvancedSection = "GerbExAdvanced";
constexpr const char* kSettingsCaption = "Gerber Export Settings";
// By Gerber type; a type beyond the last shows as the last.
constexpr std::array<const char*, 3> kTypeNames = {"RS-274", "RS-274-X", "Fire9000"};

// The inverse of ShowGerberType. The loop stops before the last name, so that name and every
// unknown text both come out as kFire9000.
int32_t TypeOfName(const std::string& name) {
    for (size_t type = 0; type + 1 < kTypeNames.size(); ++type)
        if (name == kTypeNames[type]) return int32_t(type);
    return kFire9000;
}

int32_t Checked(const ui::TCheckBox* box) {
    uint8_t flag = 0;
    GetCheckBoxChecked(box, flag);
    return flag;
}

} // namespace

// Any mode other than kGerberExportFull counts as advanced.
TGerbExportDlg::TGerbExportDlg(uint8_t Mode, int32_t GerberType) : advanced(Mode != kGerberExportFull) {
    SetCaption("Export Gerber(s)");
    SetBorderStyle(ui::bsDialog);
    SetClientWidth(313);
    SetClientHeight(245);
    OptionsGrp->SetCaption("Options");
    StepChk->SetCaption("Use &Step && Repeat Codes (if any)");
    CompositeChk->SetCaption("Separate &Composite layers to individual Files");
    CircularChk->SetCaption("Use &Arcs (G75)");
    VectorChk->SetCaption("Convert Polygons to Vector Fill (Line Strokes)");
    FormatGrp->SetCaption("Format");
    SettingsBtn->SetCaption("&Settings...");
    FireResGrp->SetCaption("Fire9000 Resolution");
    FireResGrp->SetVisible(false);
    Fire4Rb->SetCaption("1/4 Mil");
    Fire8Rb->SetCaption("1/8 Mil");
    Fire16Rb->SetCaption("1/16 Mil");
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);
    // Each click steps to the next type and wraps around through the remainder: RS-274 is 0, so
    // the caption becomes that of type 1, RS-274-X.
    TypeBtn->OnClick = [this](ui::TObject*) { ShowGerberType((TypeOfName(TypeBtn->Caption()) + 1) % 3); };
    SettingsBtn->OnClick = [this](ui::TObject*) {
        std::string summary;
        // The summary label changes only when the settings dialog answers 1.
        if (RunGerbSettingsDialog(kSettingsCaption, info->Settings, summary, 255, false) == 1)
            FormatLbl->SetCaption(summary);
    };

    int32_t document = 0;
    CAMApi::CAMAPI_GetCurrentDocHandle(document);
    info = std::make_unique<TGerberExportInfo>(document, advanced ? 1 : 0);
    info->Transfer(kEngineFills);
    // Set after the transfer, so that the caller's type wins over whatever the transfer left
    // there.
    if (advanced) info->GerberType = GerberType;
}

void TGerbExportDlg::ShowGerberType(int32_t GerberType) {
    // Types 0 to 2 pick their own name; -1 or 3 falls to index 2. The test for a negative number
    // must come before the cast to size_t.
    const size_t index = GerberType >= 0 && size_t(GerberType) < kTypeNames.size() ? size_t(GerberType)
                                                                                   : kTypeNames.size() - 1;
    TypeBtn->SetCaption(kTypeNames[index]);
}

void TGerbExportDlg::ShowFormatSummary() {
    std::string summary;
    GerbSettingsSummary(info->Settings, false, summary);
    FormatLbl->SetCaption(summary);
}

bool TGerbExportDlg::SetState_AllControls() {
    // This runs after the constructor's transfer, so the values loaded here are laid over those
    // from the engine.
    if (!advanced) {
        info->Settings.LoadFromIni(kFormatSection);
        info->LoadFromIni(kFormatSection);
    }
    TGerbExptSettings& options = info->ExportSettings;
    options.LoadFromIni(kAdvancedSection);
    SetCheckBoxChecked(CircularChk, options.Circular != 0);
    SetCheckBoxChecked(StepChk, options.Step != 0);
    SetCheckBoxChecked(CompositeChk, options.Composite != 0);
    SetCheckBoxChecked(VectorChk, options.Vector != 0);
    ShowGerberType(info->GerberType);
    // The full mode is finished here; the resolution group stays hidden, as the constructor left
    // it.
    if (!advanced) {
        ShowFormatSummary();
        return true;
    }
    for (ui::TControl* control :
         std::initializer_list<ui::TControl*>{FormatGrp, TypeBtn, SettingsBtn, FormatLbl})
        control->SetVisible(false);
    // FireResGrp occupies the same rectangle as FormatGrp, so one must be hidden whenever the
    // other is shown.
    FireResGrp->SetVisible(true);
    for (ui::TRadioButton* button : {Fire4Rb, Fire8Rb, Fire16Rb}) {
        button->SetVisible(true);
        // In the advanced mode the resolution can be seen for every type but changed only for
        // Fire9000.
        button->SetEnabled(info->GerberType == kFire9000);
    }
    (options.FireRes == 0 ? Fire4Rb : options.FireRes == 1 ? Fire8Rb : Fire16Rb)->SetChecked(true);
    return true;
}

bool TGerbExportDlg::GetState_AllControls() {
    // This works in the advanced mode too: TypeBtn is hidden there, but ShowGerberType has still
    // set its caption.
    info->GerberType = TypeOfName(TypeBtn->Caption());
    TGerbExptSettings& options = info->ExportSettings;
    options.SetCircular(Checked(CircularChk));
    options.SetStep(Checked(StepChk));
    options.SetComposite(Checked(CompositeChk));
    options.SetVector(Checked(VectorChk));
    if (advanced) {
        // Stored as 0 for 1/4 mil, 1 for 1/8 mil and 2 for 1/16 mil, the same mapping
        // SetState_AllControls uses to pick the button.
        options.FireRes = Fire4Rb->Checked() ? 0 : Fire8Rb->Checked() ? 1 : 2;
    } else {
        info->Settings.SaveToIni(kFormatSection);
        info->SaveToIni(kFormatSection);
    }
    options.SaveToIni(kAdvancedSection);
    // Comes last, so that the transfer finds info with all the values set above.
    info->Transfer(kEngineWrites);
    return true;
}

} // namespace dialogs
