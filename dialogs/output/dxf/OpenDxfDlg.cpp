/*
 * Shows the tables read from the engine and turns the user's choices into the texts of
 * TOpenDxfResult. LayerNameList[i] belongs to grid row i + 1, and much of the code rests on that
 * link. The grid holds the current ticks, while LayerOptionList and LayerSwitchList are copies
 * that RebuildLayerLists takes from it. SetState_AllControls fills the lists and the grid;
 * GetState_AllControls refreshes the copies, joins them through ResultTexts, checks the lengths
 * and then sets Result.
 */
#include "dialogs/output/dxf/OpenDxfDlg.h"

#include "binding/CAMApi.h"
#include "camdata/SettingsFile.h"
#include "dialogs/output/apertures/AperturesDlg.h"
#include "dialogs/output/dxf/DxfAdvancedDlg.h"
#include "dialogs/output/dxf/DxfKeywords.h"
#include "dialogs/output/dxf/DxfListText.h"
#include "dialogs/output/dxf/DxfUnits.h"
#include "dialogs/output/merge/LayerMergeDlg.h"
#include "platform/camvyro/DxfImportInterface.h"
#include "platform/ui/MessageDialog.h"
#include "platform/win/AsciiCase.h"

#include <algorithm>
#include <array>

namespace dialogs {
namespace {

using ui::packs::TGridCellAlignment;

// The values index kHeaders and kColumnWidths too. The name must stay in column 0, the grid's one
// fixed column, because ClearGrid puts a check box in the columns from kImportCol on.
enum TLayerColumn : int32_t {
    kNameCol,
    kImportCol,
    kFillCol,
    kOutlineCol,
    kRoundCol,
    kSquareCol,
    kColumnCount
};
constexpr std::array<const char*, kColumnCount> kHeaders{"Layer name", "Import", "FCB", "OWP", "FRD", "FRS"};
constexpr std::array<int32_t, kColumnCount> kColumnWidths{150, 49, 44, 44, 44, 44};
constexpr size_t kGridLayers = 100;
constexpr int32_t kHeaderHeight = 21, kRowHeight = 19;
constexpr const char* kOn = "ON";
constexpr const char* kOff = "OFF";
constexpr int32_t kMergeMode = 1;
constexpr uint8_t kImportMode = 1, kNoMacro = 0;

// The message for the first text that would not fit its buffer with its terminator; empty when all fit.
std::string TooLongForEngine(const TOpenDxfResult& result) {
    for (const TOpenDxfResultText& t : kOpenDxfResultTexts) {
        // One byte of the buffer goes to the terminator: a size of 256 would leave room for 255,
        // so 255 characters pass and 256 are refused.
        const size_t length = (result.*t.Text).size(), room = camvyro::kOpenDxfBufferSizes.*t.Size - 1;
        if (length > room)
            return std::string("The ") + t.What + " of this import take " + std::to_string(length) +
                   " characters; the CAM engine takes at most " + std::to_string(room) +
                   ". Nothing was imported.";
    }
    return {};
}

} // namespace

// The member pointers let one loop in TooLongForEngine compare each text with its own buffer size.
// When several texts are too long, the order here decides which one the message names.
const std::array<TOpenDxfResultText, 6> kOpenDxfResultTexts{{
    {"merged layers", &TOpenDxfResult::Merges, &camvyro::TOpenDxfBufferSizes::Merges},
    {"text styles", &TOpenDxfResult::Styles, &camvyro::TOpenDxfBufferSizes::Styles},
    {"layer names", &TOpenDxfResult::Layers, &camvyro::TOpenDxfBufferSizes::Layers},
    {"layer on/off list", &TOpenDxfResult::OnOff, &camvyro::TOpenDxfBufferSizes::OnOff},
    {"layer options", &TOpenDxfResult::Options, &camvyro::TOpenDxfBufferSizes::Options},
    {"scale", &TOpenDxfResult::Scale, &camvyro::TOpenDxfBufferSizes::Scale},
}};

TOpenDxfDlg::TOpenDxfDlg() {
    SetCaption("Import DXF/DWG...");
    SetBorderStyle(ui::bsDialog);
    SetClientWidth(463);
    SetClientHeight(359);
    UnitsLabel->SetCaption("Units");
    ScaleLabel->SetCaption("Scale");
    ScaleEdit->SetText("1.0");
    HideWizardCheckBox->SetCaption("Hide DXF/DWG import wizard");
    AperturesButton->SetCaption("Apertures...");
    OptionsButton->SetCaption("Options...");
    MergeButton->SetCaption("Merge Layers");
    ApertureFileLabel->SetCaption("Aperture file");
    ApertureOpenButton->SetCaption("Open...");
    DxfSettingsLabel->SetCaption("DXF/DWG settings");
    DxfOpenButton->SetCaption("Open...");
    DxfSaveButton->SetCaption("Save...");
    OkButton->SetCaption("OK");
    OkButton->SetDefault(true);
    CancelButton->SetCaption("Cancel");
    CancelButton->SetCancel(true);
    OkButton->OnClick = [this](ui::TObject*) { OkButtonClick(); };
    AperturesButton->OnClick = [this](ui::TObject*) { AperturesButtonClick(); };
    OptionsButton->OnClick = [this](ui::TObject*) { OptionsButtonClick(); };
    MergeButton->OnClick = [this](ui::TObject*) { MergeButtonClick(); };
    ApertureOpenButton->OnClick = [this](ui::TObject*) { ApertureOpenButtonClick(); };
    DxfOpenButton->OnClick = [this](ui::TObject*) { DxfOpenButtonClick(); };
    DxfSaveButton->OnClick = [this](ui::TObject*) { DxfSaveButtonClick(); };
    SetUpGrid();
    // The handle is asked for once, here; the aperture code in the dialog's file handling passes
    // it on to the engine.
    CAMApi::CAMAPI_GetCurrentDocHandle(document);
}

void TOpenDxfDlg::SetUpGrid() {
    // The column count comes first because the loop below sets widths and headings by column.
    // ClearGrid(0) at the end leaves 100 blank rows until the layers are known.
    LayersGrid->SetColCount(kColumnCount);
    LayersGrid->SetFixedRows(1);
    LayersGrid->SetFixedCols(1);
    LayersGrid->SetOptions(LayersGrid->Options() | ui::packs::goColSizing);
    LayersGrid->DefaultRowHeight = kRowHeight;
    LayersGrid->SetRowHeights(0, kHeaderHeight);
    for (int32_t col = 0; col < kColumnCount; ++col) {
        LayersGrid->SetColWidths(col, kColumnWidths[size_t(col)]);
        LayersGrid->SetCells(col, 0, kHeaders[size_t(col)]);
    }
    LayersGrid->OnGetAlignment = [](int32_t, int32_t col, TGridCellAlignment& alignment) {
        alignment = col == kNameCol ? ui::packs::gaLeft : ui::packs::gaCenter;
    };
    ClearGrid(0);
}

std::vector<std::string> TOpenDxfDlg::ReadTable(const char* Name) const {
    // A copy of the name gives the call a writable buffer instead of the caller's constant text.
    std::string name = Name;
    std::vector<char> text(camvyro::kDxfTableBufferSize, '\0');
    CAMApi::CAMAPI_DxfReadTable(name.data(), text.data());
    // The call gets no buffer size, so the last byte is set to zero again: the text then ends
    // inside the buffer even if it was filled completely.
    text.back() = '\0';
    return SplitDxfList(text.data());
}

bool TOpenDxfDlg::SetState_AllControls() {
    BlockTableList = ReadTable(camvyro::kDxfBlockTable);
    LayerNameList = ReadTable(camvyro::kDxfLayerTable);
    StyleTableList = ReadTable(camvyro::kDxfStyleTable);
    // Sorting has to come before the grid is filled, or rows and list indexes would part. It
    // ignores case, and names that differ in case alone keep the order the engine gave them.
    std::stable_sort(LayerNameList.begin(), LayerNameList.end(), win::LessNoCase());
    tePages->SetActivePage(LayersSheet);
    FillDxfUnitsBox(*UnitsBox, SettingsFile().ReadInteger(kDxfInSection, "Units", 0));
    HideWizardCheckBox->SetChecked(SettingsFile().ReadInteger(kDxfInSection, "Wizard", 0) != 0);
    // These three are read from the settings and FlashSquare is not, so the FRS column starts with
    // the value TDxfLayerOptions gives it.
    defaults.FillClosed = SettingsFile().ReadInteger(kDxfInSection, "FillClosed", 0) != 0;
    defaults.OutlinePoly = SettingsFile().ReadInteger(kDxfInSection, "OutPoly", 0) != 0;
    defaults.FlashRound = SettingsFile().ReadInteger(kDxfInSection, "FlashRound", 1) != 0;
    // Clearing comes before the two loops below, since it sets the row count and unticks the boxes
    // they then set.
    ClearGrid(LayerNameList.size());
    // Unused rows show the defaults too, ready for a layer a settings file brings.
    for (int32_t row = 1; row < LayersGrid->RowCount(); ++row) ShowOptions(row, defaults);
    for (size_t i = 0; i < LayerNameList.size(); ++i) ShowLayer(int32_t(i + 1), LayerNameList[i], defaults);
    return true;
}

void TOpenDxfDlg::ClearGrid(size_t Layers) {
    // The extra row is the heading: 3 layers give 101 rows, 250 layers give 251.
    const int32_t rows = int32_t(std::max(Layers, kGridLayers)) + 1;
    LayersGrid->SetRowCount(rows);
    for (int32_t row = 1; row < rows; ++row) {
        LayersGrid->ClearRow(row);
        for (int32_t col = kImportCol; col < kColumnCount; ++col) LayersGrid->AddCheckBox(col, row, false);
    }
}

void TOpenDxfDlg::ShowLayer(int32_t Row, const std::string& Name, const TDxfLayerOptions& Options) {
    LayersGrid->SetCells(kNameCol, Row, Name);
    // A layer starts out ticked for import, whether it comes from the drawing or from a settings
    // file.
    LayersGrid->SetCheckBoxState(kImportCol, Row, true);
    ShowOptions(Row, Options);
}

void TOpenDxfDlg::ShowOptions(int32_t Row, const TDxfLayerOptions& Options) {
    LayersGrid->SetCheckBoxState(kFillCol, Row, Options.FillClosed);
    LayersGrid->SetCheckBoxState(kOutlineCol, Row, Options.OutlinePoly);
    LayersGrid->SetCheckBoxState(kRoundCol, Row, Options.FlashRound);
    LayersGrid->SetCheckBoxState(kSquareCol, Row, Options.FlashSquare);
}

bool TOpenDxfDlg::Ticked(int32_t Col, int32_t Row) const {
    bool checked = false;
    // A cell for which the grid reports no check box state counts as unticked.
    return LayersGrid->GetCheckBoxState(Col, Row, checked) && checked;
}

int32_t TOpenDxfDlg::LayerRows() const {
    // The heading row is taken off, and spare rows are left out: with 3 layers in a grid of 101
    // rows this is min(100, 3) = 3. Rows 1 to 3 then match LayerNameList[0] to [2].
    return std::min(LayersGrid->RowCount() - 1, int32_t(LayerNameList.size()));
}

bool TOpenDxfDlg::Imported(int32_t Row) const {
    // The name test keeps out spare rows, whose boxes can be ticked although they hold no layer.
    return !LayersGrid->Cells(kNameCol, Row).empty() && Ticked(kImportCol, Row);
}

TDxfLayerOptions TOpenDxfDlg::RowOptions(int32_t Row) const {
    TDxfLayerOptions options;
    options.FillClosed = Ticked(kFillCol, Row);
    options.OutlinePoly = Ticked(kOutlineCol, Row);
    options.FlashRound = Ticked(kRoundCol, Row);
    options.FlashSquare = Ticked(kSquareCol, Row);
    return options;
}

void TOpenDxfDlg::RebuildLayerLists() {
    // Both lists are built anew from the ticks, which replaces option texts that ReadLayers took
    // from a file. A layer that is not imported still gets its entry, "OFF", so names, switches
    // and options stay parallel by index.
    LayerOptionList.clear();
    LayerSwitchList.clear();
    for (int32_t row = 1; row <= LayerRows(); ++row) {
        LayerOptionList.push_back(DxfLayerOptionsText(RowOptions(row)));
        LayerSwitchList.push_back(Ticked(kImportCol, row) ? kOn : kOff);
    }
}

TOpenDxfResult TOpenDxfDlg::ResultTexts() const {
    // The values are matched by position with the members of TOpenDxfResult, so a new or moved
    // member must be moved here too. The scale is passed on as typed.
    return {JoinDxfList(MergeDefList),    JoinDxfList(StyleTableList),  JoinDxfList(LayerNameList),
            JoinDxfList(LayerSwitchList), JoinDxfList(LayerOptionList), ScaleEdit->Text(),
            UnitsBox->ItemIndex()};
}

void TOpenDxfDlg::OkButtonClick() {
    // The OK button is created without a modal result, unlike Cancel, so the click has to set it.
    SetModalResult(ui::mrOk);
}

bool TOpenDxfDlg::GetState_AllControls() {
    // The lists can lag behind the grid, so they are rebuilt before the texts are joined and
    // measured.
    RebuildLayerLists();
    const TOpenDxfResult result = ResultTexts();
    if (const std::string refusal = TooLongForEngine(result); !refusal.empty()) {
        ui::MessageDlg(refusal, ui::mtError, {ui::mbOK}, 0);
        // Leaving here keeps both Result and the settings file unchanged, as they are written
        // further down.
        return false;
    }
    SettingsFile().WriteInteger(kDxfInSection, "Units", result.Units);
    SettingsFile().WriteInteger(kDxfInSection, "Wizard", HideWizardCheckBox->Checked() ? 1 : 0);
    Result = result;
    return true;
}

void TOpenDxfDlg::AperturesButtonClick() {
    RunAperturesEditor(kImportMode, kNoMacro);
}

void TOpenDxfDlg::OptionsButtonClick() {
    CreateDorvelDialog<TDXFAdvancedDlg>()->RunDialog();
}

void TOpenDxfDlg::MergeButtonClick() {
    std::string offered;
    for (int32_t row = 1; row < LayersGrid->RowCount(); ++row) {
        // Unticked layers cannot be offered for merging. With TOP and BOTTOM ticked and DRILL not,
        // the text becomes "TOP,BOTTOM".
        if (!Imported(row)) continue;
        if (!offered.empty()) offered += ',';
        offered += LayersGrid->Cells(kNameCol, row);
    }
    auto merge = CreateDorvelDialog<TLayerMergeDlg>();
    merge->OfferedLayers = offered;
    merge->Mode = kMergeMode;
    merge->LoadDefinitions(MergeDefList);
    // The merge dialog works on definitions loaded into it, and its list is taken over when it is
    // confirmed; otherwise MergeDefList stays as it was.
    if (merge->RunDialog()) MergeDefList = merge->MergeDefList;
}

} // namespace dialogs
