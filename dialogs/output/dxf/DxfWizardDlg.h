#pragma once
// The first question of a DXF import: what kind of drawing this is. Each of four kinds stands
// for fixed conversion options, written to "DXFIn", and a per-layer preset; the fifth, custom
// import options, leaves everything to the import dialog. The choice, the units and the
// TrueType fill are kept in "DXFWiz".
#include "dialogs/core/controls/XPComboBox.h"
#include "dialogs/core/library/DorvelDialog.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/packs/ThemedControls.h"

#include <array>
#include <string>

namespace dialogs {

class TDxfWizardDlg : public TDorvelDialog {
public:
    TDxfWizardDlg();

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;

    // After OK: the kind (0 to 4), the units code and the kind's per-layer preset (empty for
    // the custom kind).
    int32_t ImportType = 0;
    int32_t Units = 0;
    std::string Preset;

private:
    ui::packs::TKsCustomTabControl* tePages =
        add<ui::packs::TKsCustomTabControl>("tePages", {8, 8, 506, 240});
    ui::TTabSheet* KindSheet = tePages->AddPage("KindSheet", "DXF/DWG Import");
    ui::TImage* Picture = KindSheet->add<ui::TImage>("Picture", {8, 8, 120, 200});
    ui::packs::TTeThemeGroupBox* KindGroup =
        KindSheet->add<ui::packs::TTeThemeGroupBox>("KindGroup", {136, 4, 356, 140});
    ui::packs::TTeRadioButton* StandardPCBRadioButton =
        KindGroup->add<ui::packs::TTeRadioButton>("StandardPCBRadioButton", {10, 20, 336, 17});
    ui::packs::TTeRadioButton* MicrowaveRadioButton =
        KindGroup->add<ui::packs::TTeRadioButton>("MicrowaveRadioButton", {10, 43, 336, 17});
    ui::packs::TTeRadioButton* ChemicalRadioButton =
        KindGroup->add<ui::packs::TTeRadioButton>("ChemicalRadioButton", {10, 66, 336, 17});
    ui::packs::TTeRadioButton* FabRadioButton =
        KindGroup->add<ui::packs::TTeRadioButton>("FabRadioButton", {10, 89, 336, 17});
    ui::packs::TTeRadioButton* NoWizardRadioButton =
        KindGroup->add<ui::packs::TTeRadioButton>("NoWizardRadioButton", {10, 112, 336, 17});
    ui::TLabel* UnitsLabel = KindSheet->add<ui::TLabel>("UnitsLabel", {136, 160, 40, 13});
    TXPComboBox* UnitsBox = KindSheet->add<TXPComboBox>("UnitsBox", {184, 156, 120, 21});
    ui::packs::TTeThemeCheckBox* FillCheckBox =
        KindSheet->add<ui::packs::TTeThemeCheckBox>("FillCheckBox", {136, 188, 200, 17});
    ui::packs::TTeButton* OkButton = add<ui::packs::TTeButton>("OkButton", {358, 258, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelButton =
        add<ui::packs::TTeButton>("CancelButton", {439, 258, 75, 25}, ui::mrCancel);

    // By kind, top to bottom.
    const std::array<ui::packs::TTeRadioButton*, 5> KindButtons{StandardPCBRadioButton, MicrowaveRadioButton,
                                                                ChemicalRadioButton, FabRadioButton,
                                                                NoWizardRadioButton};

    int32_t CheckedKind() const;
};

} // namespace dialogs
