#pragma once
// The import dialog of a DXF or DWG drawing ("Import DXF/DWG..."): the drawing's layers in a
// grid, where the user chooses which to import and four conversion options per layer, the
// drawing units and scale, the aperture table, the advanced options and the merged layers;
// an aperture file can be loaded into the engine and DXF settings files saved and opened.
// After OK the merge definitions, the tables and the per-layer choices go back to the engine
// as list texts (DxfListText.h).
// - The grid holds 100 rows, and grows to hold every layer of a larger drawing or file.
// - A click on a check box cell inverts it (the grid does so itself).
// - Opening a settings file writes its "DXFIn" keys and loads its apertures into the engine at
//   once, whatever the user presses later; the grid, lists, units and scale change in the
//   dialog only.
// - The engine's buffers have fixed sizes (DxfImportInterface.h): when a list text would not
//   fit, OK shows an error and hands nothing back.
#include "dialogs/core/controls/XPComboBox.h"
#include "dialogs/core/library/DorvelDialog.h"
#include "dialogs/output/dxf/DxfLayerOptions.h"
#include "dialogs/output/dxf/DxfSettingsFile.h"
#include "platform/camvyro/DxfImportInterface.h"
#include "platform/ui/Label.h"
#include "platform/ui/packs/StringGrid.h"
#include "platform/ui/packs/ThemedControls.h"

#include <array>
#include <string>
#include <vector>

namespace dialogs {

// What the import dialog hands back after OK.
struct TOpenDxfResult {
    std::string Merges, Styles, Layers, OnOff, Options, Scale;
    int32_t Units = 0;
};

// The texts of a result in the order of the export's buffers, each with the size of the
// engine's buffer it goes into and its name in the message that refuses one too long.
struct TOpenDxfResultText {
    const char* What;
    std::string TOpenDxfResult::*Text;
    size_t camvyro::TOpenDxfBufferSizes::*Size;
};
extern const std::array<TOpenDxfResultText, 6> kOpenDxfResultTexts;

class TOpenDxfDlg : public TDorvelDialog {
public:
    TOpenDxfDlg();

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;

    std::vector<std::string> MergeDefList;
    std::vector<std::string> BlockTableList;
    std::vector<std::string> LayerNameList;
    std::vector<std::string> StyleTableList;
    std::vector<std::string> LayerOptionList;
    std::vector<std::string> LayerSwitchList;
    int32_t SettingsVersion = 0;
    uint8_t WriteMergeOnly = 0;
    TOpenDxfResult Result;

    void OkButtonClick();
    void AperturesButtonClick();
    void OptionsButtonClick();
    void MergeButtonClick();
    void ApertureOpenButtonClick();
    void DxfOpenButtonClick();
    void DxfSaveButtonClick();

private:
    int32_t document = 0;
    TDxfLayerOptions defaults; // FCB, OWP and FRD of a drawing's layers

    ui::packs::TKsCustomTabControl* tePages =
        add<ui::packs::TKsCustomTabControl>("tePages", {8, 8, 447, 306});
    ui::TTabSheet* LayersSheet = tePages->AddPage("LayersSheet", "Layers");
    ui::TTabSheet* FileSheet = tePages->AddPage("FileSheet", "File");

    ui::packs::TAdvStringGrid* LayersGrid =
        LayersSheet->add<ui::packs::TAdvStringGrid>("LayersGrid", {4, 4, 284, 270});
    ui::TLabel* UnitsLabel = LayersSheet->add<ui::TLabel>("UnitsLabel", {296, 8, 40, 13});
    TXPComboBox* UnitsBox = LayersSheet->add<TXPComboBox>("UnitsBox", {296, 24, 120, 21});
    ui::TLabel* ScaleLabel = LayersSheet->add<ui::TLabel>("ScaleLabel", {296, 52, 40, 13});
    ui::packs::TTeEdit* ScaleEdit = LayersSheet->add<ui::packs::TTeEdit>("ScaleEdit", {296, 68, 120, 21});
    ui::packs::TTeThemeCheckBox* HideWizardCheckBox =
        LayersSheet->add<ui::packs::TTeThemeCheckBox>("HideWizardCheckBox", {296, 100, 143, 30});
    ui::packs::TTeButton* AperturesButton =
        LayersSheet->add<ui::packs::TTeButton>("AperturesButton", {296, 180, 120, 25});
    ui::packs::TTeButton* OptionsButton =
        LayersSheet->add<ui::packs::TTeButton>("OptionsButton", {296, 212, 120, 25});
    ui::packs::TTeButton* MergeButton =
        LayersSheet->add<ui::packs::TTeButton>("MergeButton", {296, 244, 120, 25});

    ui::TLabel* ApertureFileLabel = FileSheet->add<ui::TLabel>("ApertureFileLabel", {12, 16, 120, 13});
    ui::packs::TTeButton* ApertureOpenButton =
        FileSheet->add<ui::packs::TTeButton>("ApertureOpenButton", {150, 12, 80, 25});
    ui::TLabel* DxfSettingsLabel = FileSheet->add<ui::TLabel>("DxfSettingsLabel", {12, 52, 120, 13});
    ui::packs::TTeButton* DxfOpenButton =
        FileSheet->add<ui::packs::TTeButton>("DxfOpenButton", {150, 48, 80, 25});
    ui::packs::TTeButton* DxfSaveButton =
        FileSheet->add<ui::packs::TTeButton>("DxfSaveButton", {238, 48, 80, 25});

    ui::packs::TTeButton* OkButton = add<ui::packs::TTeButton>("OkButton", {299, 326, 75, 25});
    ui::packs::TTeButton* CancelButton =
        add<ui::packs::TTeButton>("CancelButton", {380, 326, 75, 25}, ui::mrCancel);

    void SetUpGrid();
    std::vector<std::string> ReadTable(const char* Name) const;
    // Empties the grid and gives it a row for each of Layers (at least 100), every row with its
    // five check boxes unticked.
    void ClearGrid(size_t Layers);
    void ShowLayer(int32_t Row, const std::string& Name, const TDxfLayerOptions& Options);
    void ShowOptions(int32_t Row, const TDxfLayerOptions& Options);
    bool Ticked(int32_t Col, int32_t Row) const;
    int32_t LayerRows() const; // the rows that hold a layer name of LayerNameList
    bool Imported(int32_t Row) const;
    TDxfLayerOptions RowOptions(int32_t Row) const;
    void RebuildLayerLists();
    TOpenDxfResult ResultTexts() const;

    TDxfSettingsContent SettingsContent();
    std::vector<TDxfApertureLine> DocumentApertures() const;
    void ReadSettings(const std::vector<TDxfSection>& Sections);
    void ReadConfiguration(const std::vector<std::string>& Lines);
    void ReadLayers(const std::vector<std::string>& Lines);
    void ReadMerges(const std::vector<std::string>& Lines);
    void ReadApertures(const std::vector<std::string>& Lines) const;
};

} // namespace dialogs
