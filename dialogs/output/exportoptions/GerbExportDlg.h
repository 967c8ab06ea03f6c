#pragma once
// The Gerber export options. The full export edits the Gerber type, the number format and the
// advanced options, keeps them in the settings file and hands them to the engine; the advanced
// mode edits only the advanced options and, for Fire9000 documents, the Fire9000 resolution,
// and keeps them in the settings file alone.
#include "camdata/GerberExportInfo.h"
#include "dialogs/core/library/DorvelDialog.h"
#include "platform/ui/Label.h"
#include "platform/ui/packs/ThemedControls.h"

#include <cstdint>
#include <memory>

namespace dialogs {

inline constexpr uint8_t kGerberExportFull = 0;
inline constexpr uint8_t kGerberExportAdvanced = 1;

class TGerbExportDlg : public TDorvelDialog {
public:
    // GerberType is the document's type in the advanced mode; the full mode asks the engine.
    TGerbExportDlg(uint8_t Mode, int32_t GerberType);

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;

private:
    bool advanced;
    std::unique_ptr<TGerberExportInfo> info;

    ui::packs::TTeThemeGroupBox* OptionsGrp =
        add<ui::packs::TTeThemeGroupBox>("OptionsGrp", {8, 8, 297, 110});
    ui::packs::TTeThemeCheckBox* StepChk =
        OptionsGrp->add<ui::packs::TTeThemeCheckBox>("StepChk", {12, 20, 275, 17});
    ui::packs::TTeThemeCheckBox* CompositeChk =
        OptionsGrp->add<ui::packs::TTeThemeCheckBox>("CompositeChk", {12, 42, 275, 17});
    ui::packs::TTeThemeCheckBox* CircularChk =
        OptionsGrp->add<ui::packs::TTeThemeCheckBox>("CircularChk", {12, 64, 275, 17});
    ui::packs::TTeThemeCheckBox* VectorChk =
        OptionsGrp->add<ui::packs::TTeThemeCheckBox>("VectorChk", {12, 86, 275, 17});
    ui::packs::TTeThemeGroupBox* FormatGrp = add<ui::packs::TTeThemeGroupBox>("FormatGrp", {8, 124, 297, 80});
    ui::TLabel* FormatLbl = FormatGrp->add<ui::TLabel>("FormatLbl", {12, 22, 275, 13});
    ui::packs::TTeButton* TypeBtn = FormatGrp->add<ui::packs::TTeButton>("TypeBtn", {12, 44, 100, 25});
    ui::packs::TTeButton* SettingsBtn =
        FormatGrp->add<ui::packs::TTeButton>("SettingsBtn", {187, 44, 100, 25});
    ui::packs::TTeThemeGroupBox* FireResGrp =
        add<ui::packs::TTeThemeGroupBox>("FireResGrp", {8, 124, 297, 80});
    ui::packs::TTeRadioButton* Fire4Rb =
        FireResGrp->add<ui::packs::TTeRadioButton>("Fire4Rb", {12, 22, 90, 17});
    ui::packs::TTeRadioButton* Fire8Rb =
        FireResGrp->add<ui::packs::TTeRadioButton>("Fire8Rb", {104, 22, 90, 17});
    ui::packs::TTeRadioButton* Fire16Rb =
        FireResGrp->add<ui::packs::TTeRadioButton>("Fire16Rb", {196, 22, 90, 17});
    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {149, 212, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelBtn =
        add<ui::packs::TTeButton>("CancelBtn", {230, 212, 75, 25}, ui::mrCancel);

    void ShowGerberType(int32_t GerberType);
    void ShowFormatSummary();
};

} // namespace dialogs
