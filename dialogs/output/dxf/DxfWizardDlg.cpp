/*
 * Asks for the kind of drawing and turns the answer into import settings. The kind is a number
 * from 0 to 4 that indexes both kImportKinds and KindButtons, so the two must keep the same order.
 * SetState_AllControls shows the stored choice; GetState_AllControls reads the buttons through
 * CheckedKind, stores the choice and leaves ImportType, Units and Preset for the caller.
 */
#include "dialogs/output/dxf/DxfWizardDlg.h"

#include "camdata/SettingsFile.h"
#include "dialogs/output/dxf/DxfKeywords.h"
#include "dialogs/output/dxf/DxfUnits.h"

namespace dialogs {
namespace {

constexpr const char* kWizardSection = "DXFWiz";

struct TImportKind {
    const char* Caption;
    const char* Preset; // the per-layer options text
};
constexpr std::array<TImportKind, 5> kImportKinds{{
    {"Standard PCB (Double Sided, etc.)", "0,0,0,1,0"},
    {"Microwave RF or Flex PCB", "1,0,0,1,0"},
    {"Chemical Milling or LCD Displays", "1,1,0,1,0"},
    {"Fab Drawings, Silkscreen Panels, or Mill/Rout (Default)", "0,0,0,0,0"},
    {"Custom import options", ""},
}};
// Indexes into kImportKinds. CheckedKind relies on their place at the end: its loop covers the
// kinds below kFabKind, here 0 to 2, and the last two are told apart afterwards.
constexpr int32_t kFabKind = 3;
constexpr int32_t kCustomKind = 4;

// What every kind but the custom one sets, whatever the advanced options held.
struct TFixedOption {
    const char* Key;
    const char* Value;
};
constexpr std::array<TFixedOption, 7> kFixedOptions{{{"IgnoreHatch", "0"},
                                                     {"FloatZero", "1"},
                                                     {"DefLine", "0.005"},
                                                     {"RectRatio", "6.0"},
                                                     {"OwpEndcap", "0"},
                                                     {"OwpFill", "1"},
                                                     {"TracePec", "0"}}};

} // namespace

TDxfWizardDlg::TDxfWizardDlg() {
    SetCaption("DXF/DWG Import Wizard");
    SetBorderStyle(ui::bsDialog);
    SetBorderIcons(0);
    SetClientWidth(522);
    SetClientHeight(291);
    for (size_t kind = 0; kind < KindButtons.size(); ++kind)
        KindButtons[kind]->SetCaption(kImportKinds[kind].Caption);
    UnitsLabel->SetCaption("Units");
    FillCheckBox->SetCaption("Fill TrueType fonts");
    OkButton->SetCaption("OK");
    OkButton->SetDefault(true);
    CancelButton->SetCaption("Cancel");
    CancelButton->SetCancel(true);
}

bool TDxfWizardDlg::SetState_AllControls() {
    const int32_t kind = SettingsFile().ReadInteger(kWizardSection, "Type", kFabKind);
    // A stored kind outside the table falls back to the fab drawings: -1 or 7 checks button 3.
    const bool known = kind >= 0 && kind < int32_t(KindButtons.size()) && kind != kFabKind;
    KindButtons[size_t(known ? kind : kFabKind)]->SetChecked(true);
    FillDxfUnitsBox(*UnitsBox, SettingsFile().ReadInteger(kWizardSection, "Units", 0));
    FillCheckBox->SetChecked(SettingsFile().ReadInteger(kWizardSection, "Fill", 1) != 0);
    return true;
}

int32_t TDxfWizardDlg::CheckedKind() const {
    for (int32_t kind = 0; kind < kFabKind; ++kind)
        if (KindButtons[size_t(kind)]->Checked()) return kind;
    // With no button checked the result is still kFabKind, so the kind can index kImportKinds
    // without a range check.
    return NoWizardRadioButton->Checked() && !FabRadioButton->Checked() ? kCustomKind : kFabKind;
}

bool TDxfWizardDlg::GetState_AllControls() {
    ImportType = CheckedKind();
    Units = UnitsBox->ItemIndex();
    SettingsFile().WriteInteger(kWizardSection, "Type", ImportType);
    SettingsFile().WriteInteger(kWizardSection, "Units", Units);
    SettingsFile().WriteInteger(kWizardSection, "Fill", FillCheckBox->Checked() ? 1 : 0);
    Preset = kImportKinds[size_t(ImportType)].Preset;
    // The custom kind stops here, so the conversion options already in the settings file stay as
    // they are.
    if (ImportType == kCustomKind) return true;
    for (const TFixedOption& option : kFixedOptions)
        SettingsFile().WriteString(kDxfInSection, option.Key, option.Value);
    return true;
}

} // namespace dialogs
