#pragma once
// The import and export defaults: the Gerber dialect and number format for reading and for
// writing, the load options, the file masks per kind of data, what quick load picks up and up
// to which board size, and whether output is optimised for size. Written on OK only.
#include "camdata/GerbOptions.h"
#include "camdata/GerbSettings.h"
#include "dialogs/core/library/DorvelDialog.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/packs/ThemedControls.h"

#include <array>

namespace dialogs {

class TPrefImpExpDlg : public TDorvelDialog {
public:
    TPrefImpExpDlg();

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;

private:
    TGerbSettings importSettings, exportSettings;
    TGerbOptions importOptions;
    int32_t importType = 0, exportType = 1;

    ui::packs::TKsCustomTabControl* Pages = add<ui::packs::TKsCustomTabControl>("Pages", {8, 8, 400, 280});
    ui::TTabSheet* ImpExpSheet = Pages->AddPage("ImpExpSheet", "Import / Export");
    ui::TTabSheet* QuickLoadSheet = Pages->AddPage("QuickLoadSheet", "Quick Load");

    ui::packs::TTeThemeGroupBox* ImportGrp =
        ImpExpSheet->add<ui::packs::TTeThemeGroupBox>("ImportGrp", {8, 8, 380, 80});
    ui::TLabel* ImportSummaryLbl = ImportGrp->add<ui::TLabel>("ImportSummaryLbl", {10, 20, 360, 13});
    ui::packs::TTeButton* ImportSettingsBtn =
        ImportGrp->add<ui::packs::TTeButton>("ImportSettingsBtn", {10, 44, 100, 25});
    ui::packs::TTeButton* ImportOptionsBtn =
        ImportGrp->add<ui::packs::TTeButton>("ImportOptionsBtn", {116, 44, 120, 25});
    ui::packs::TTeButton* ImportTypeBtn =
        ImportGrp->add<ui::packs::TTeButton>("ImportTypeBtn", {242, 44, 100, 25});

    ui::packs::TTeThemeGroupBox* ExportGrp =
        ImpExpSheet->add<ui::packs::TTeThemeGroupBox>("ExportGrp", {8, 96, 380, 80});
    ui::TLabel* ExportSummaryLbl = ExportGrp->add<ui::TLabel>("ExportSummaryLbl", {10, 20, 360, 13});
    ui::packs::TTeButton* ExportSettingsBtn =
        ExportGrp->add<ui::packs::TTeButton>("ExportSettingsBtn", {10, 44, 90, 25});
    ui::packs::TTeButton* ExportOptionsBtn =
        ExportGrp->add<ui::packs::TTeButton>("ExportOptionsBtn", {104, 44, 90, 25});
    ui::packs::TTeButton* ApertureHeaderBtn =
        ExportGrp->add<ui::packs::TTeButton>("ApertureHeaderBtn", {198, 44, 90, 25});
    ui::packs::TTeButton* ExportTypeBtn =
        ExportGrp->add<ui::packs::TTeButton>("ExportTypeBtn", {292, 44, 80, 25});

    ui::packs::TTeThemeGroupBox* OptionsGrp =
        ImpExpSheet->add<ui::packs::TTeThemeGroupBox>("OptionsGrp", {8, 184, 380, 48});
    ui::packs::TTeThemeCheckBox* OptimizeChk =
        OptionsGrp->add<ui::packs::TTeThemeCheckBox>("OptimizeChk", {10, 20, 360, 17});

    ui::packs::TTeThemeGroupBox* ExtensionsGrp =
        QuickLoadSheet->add<ui::packs::TTeThemeGroupBox>("ExtensionsGrp", {8, 8, 380, 150});
    std::array<ui::packs::TTeEdit*, 5> MaskEdts{};
    ui::packs::TTeThemeGroupBox* QuickGrp =
        QuickLoadSheet->add<ui::packs::TTeThemeGroupBox>("QuickGrp", {8, 166, 380, 88});
    ui::TLabel* MaxSizeLbl = QuickGrp->add<ui::TLabel>("MaxSizeLbl", {10, 22, 120, 13});
    ui::packs::TTeEdit* MaxSizeEdt = QuickGrp->add<ui::packs::TTeEdit>("MaxSizeEdt", {140, 18, 80, 21});
    std::array<ui::packs::TTeThemeCheckBox*, 4> QuickChks{};

    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {252, 296, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelBtn =
        add<ui::packs::TTeButton>("CancelBtn", {333, 296, 75, 25}, ui::mrCancel);

    void ShowSummaries();
    void RunSettings(const char* Caption, TGerbSettings& Settings, ui::TLabel& Summary);
    void StartApertureHeaderEditor();
};

// A file mask is not empty, does not begin with "." and holds only letters, digits, ".", "*",
// "?" and ";".
bool ValidFileMask(std::string_view Mask);
// The editor's command line for the aperture header file of the folder (cut to 255 characters).
std::string ApertureHeaderCommand(const std::string& Folder);

} // namespace dialogs
