/*
 * Edits the document's layer sets in a grid with one row per set, and passes the result to the
 * engine as a whole. The constructor loads the sets and the layer order, then derives from them
 * and from the layer types the choices for the drill and layers columns. While the user edits, the
 * grid's handlers keep two buttons in step with the cells: the selection button follows the
 * current row, and OK follows the whole table. GetState_AllControls turns the rows back into sets,
 * drops the empty ones, transfers the rest and then has the drills adjusted.
 */
#include "dialogs/editing/layers/LayersSetsDlg.h"

#include "binding/CAMApi.h"
#include "camdata/ListCut.h"
#include "dialogs/editing/layers/CellTexts.h"
#include "dialogs/editing/layers/LayerTypes.h"
#include "dialogs/editing/layers/SelLayerPairsDlg.h"
#include "platform/win/Buffer.h"
#include "platform/win/VirtualKeys.h"

#include <algorithm>

namespace dialogs {
namespace {

constexpr const char* kCaption = "Create / Update Layers Sets";
constexpr const char* kHeadings[] = {"Set #", "Layers Set Name", "Assigned Drill Layer",
                                     "Signal / Plane Layers In Set"};
constexpr const char* kHints[] = {"Layers Set Number", "Layers Set Name",
                                  "Drill Layer Assigned to the current layer pairs", "Layers in layers set"};

// These indexes also select the entries of kHeadings and kHints, so the three lists must keep the
// same order.
enum TColumn : int32_t { kNumberCol, kNameCol, kDrillCol, kLayersCol };

} // namespace

TLayersSetsDlg::TLayersSetsDlg() {
    SetCaption(kCaption);
    SetBorderStyle(ui::bsDialog);
    SetClientWidth(576);
    SetClientHeight(327);
    sets.Transfer(kEngineFills);
    order.Transfer(kEngineFills);
    CAMApi::CAMAPI_GetCurrentDocHandle(document);
    // Needs the layer order and the document handle, both fetched just above.
    ReadChoices();
    InsertBtn->SetCaption("&Insert Layers Set...");
    DeleteBtn->SetCaption("&Delete Layers Set...");
    SelectBtn->SetCaption("&Select Layer Pairs...");
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);
    // Adds the row at the end. A row with nothing filled in counts as empty, which OK allows, so
    // the button needs no update here.
    InsertBtn->OnClick = [this](ui::TObject*) {
        SetsGrid->SetRowCount(SetsGrid->RowCount() + 1);
        NumberRow(SetsGrid->RowCount() - 1);
    };
    DeleteBtn->OnClick = [this](ui::TObject*) {
        // The heading and one data row always stay: with two rows left the button removes nothing.
        if (SetsGrid->RowCount() > 2) SetsGrid->RemoveRow(SetsGrid->Row());
        SelectBtn->SetEnabled(MayChoose(SetsGrid->Row()));
    };
    SelectBtn->OnClick = [this](ui::TObject*) { ChooseLayers(); };
    SetUpGrid();
}

// Collects the choices for two columns: drillLayers for the drop-down and setLayers for the layer
// selection dialog.
void TLayersSetsDlg::ReadChoices() {
    char drill[] = "Drill";
    // The naming mode is settled once and used for each name query in the loop below.
    const int32_t namingMode = CAMApi::CAMAPI_IsExtensionSameForAll(document, drill, 1) == 1 ? 0 : 5;
    for (int32_t layer = kFirstLayer; layer <= kLastLayer; ++layer) {
        char name[win::kTextBufferSize] = {};
        CAMApi::CAMAPI_QueryLayerNameNew(document, layer, 1, name, namingMode);
        // A layer without a name is passed over and its type is not queried.
        if (name[0] == '\0') continue;
        char type[win::kTextBufferSize] = {};
        CAMApi::CAMAPI_QueryLayerType(kEngineFills, document, layer, type);
        // Matches the word anywhere in the type and with this capitalisation, so a longer type
        // name containing "Drill" qualifies too.
        if (win::BufferText(type, sizeof type).find("Drill") != std::string_view::npos)
            drillLayers.emplace_back(win::BufferText(name, sizeof name));
    }
    std::vector<const TLayerOrder*> entries;
    for (const auto& entry : order.Entries) entries.push_back(entry.get());
    // Without an assigned physical order the numbers are not used for sorting, and the layers are
    // offered in the order the entries have.
    if (CAMApi::CAMAPI_IsLayersPhysicalOrderAssigned(document) != 0)
        std::stable_sort(entries.begin(), entries.end(), [](const TLayerOrder* a, const TLayerOrder* b) {
            return a->PhysicalNumber < b->PhysicalNumber;
        });
    for (const TLayerOrder* entry : entries) setLayers.emplace_back(entry->Name.data());
}

void TLayersSetsDlg::SetUpGrid() {
    SetsGrid->SetColCount(4);
    SetsGrid->SetRowCount(2);
    SetsGrid->SetFixedRows(1);
    SetsGrid->SetFixedCols(1);
    SetsGrid->SetOptions(ui::packs::goEditing | ui::packs::goGridLines | ui::packs::goColSizing);
    SetsGrid->SetShowHint(true);
    for (int32_t col = 0; col < 4; ++col) SetsGrid->SetCells(col, 0, kHeadings[col]);
    SetsGrid->OnGetAlignment = [](int32_t row, int32_t col, ui::packs::TGridCellAlignment& alignment) {
        if (row == 0 || col == kNumberCol) alignment = ui::packs::gaCenter;
    };
    SetsGrid->OnGridHint = [](int32_t, int32_t col, std::string& hint) { hint = kHints[col]; };
    // The name column is left out on purpose of both branches, so it keeps the editor the grid
    // proposes.
    SetsGrid->OnGetEditorType = [this](int32_t col, int32_t, ui::packs::TGridEditorType& editor) {
        if (col == kDrillCol) {
            editor = ui::packs::edComboList;
            SetsGrid->ComboItems = drillLayers;
            SetsGrid->ComboDropDownOnEntry = true;
        } else if (col == kLayersCol) {
            editor = ui::packs::edNone;
        }
    };
    // Uses the row the selection is moving to, since the button must match that row and not the
    // one being left.
    SetsGrid->OnCellChanging = [this](int32_t, int32_t, int32_t newRow, int32_t, bool&) {
        SelectBtn->SetEnabled(MayChoose(newRow));
    };
    SetsGrid->OnCellValidate = [this](int32_t col, int32_t row, std::string& value, bool& valid) {
        if (col == kNameCol) ValidateName(row, value, valid);
    };
    SetsGrid->OnClickCell = [this](ui::TObject*, int32_t row, int32_t col) {
        if (col == kLayersCol && row >= 1) ChooseLayers();
    };
    SetsGrid->OnKeyDown = [this](ui::TObject*, win::WORD& key, ui::TShiftState) {
        // While a cell is being edited, Delete belongs to the editor and must not wipe the row.
        // Otherwise the name, drill and layers cells are emptied and the set number stays.
        if (key == win::VK_DELETE && !SetsGrid->Editing()) {
            for (int32_t col = kNameCol; col <= kLayersCol; ++col)
                SetsGrid->SetCells(col, SetsGrid->Row(), {});
            // The name and drill cells are now empty, so MayChoose would refuse this row.
            SelectBtn->SetEnabled(false);
        } else if ((key == win::VK_SPACE || key == win::VK_INSERT) && SetsGrid->Col() == kLayersCol) {
            ChooseLayers();
            key = win::VK_SPACE;
        }
    };
    SetsGrid->OnExit = [this](ui::TObject*) { UpdateOKButton(); };
}

bool TLayersSetsDlg::SetState_AllControls() {
    // Three sets give four rows, the first being the heading. No sets still give two rows, and the
    // separate numbering of row 1 below covers that case.
    SetsGrid->SetRowCount(std::max<int32_t>(2, int32_t(sets.Sets.size()) + 1));
    NumberRow(1);
    for (size_t i = 0; i < sets.Sets.size(); ++i) {
        const int32_t row = int32_t(i) + 1;
        NumberRow(row);
        SetsGrid->SetCells(kNameCol, row, sets.Sets[i]->Name.data());
        SetsGrid->SetCells(kDrillCol, row, sets.Sets[i]->DrillLayer.data());
        SetsGrid->SetCells(kLayersCol, row, sets.Sets[i]->Layers.data());
    }
    SelectBtn->SetEnabled(MayChoose(SetsGrid->Row()));
    UpdateOKButton();
    return true;
}

void TLayersSetsDlg::NumberRow(int32_t row) {
    SetsGrid->SetCells(kNumberCol, row, RowNumberText(row));
}

// Not the opposite of RowEmpty: a row with a name but no drill layer is neither complete nor
// empty, and that is what blocks OK.
bool TLayersSetsDlg::RowComplete(int32_t row) const {
    return !IsBlankText(SetsGrid->Cells(kNameCol, row)) && !IsBlankText(SetsGrid->Cells(kDrillCol, row)) &&
           !IsBlankText(SetsGrid->Cells(kLayersCol, row));
}

bool TLayersSetsDlg::RowEmpty(int32_t row) const {
    return IsBlankText(SetsGrid->Cells(kNameCol, row)) && IsBlankText(SetsGrid->Cells(kDrillCol, row)) &&
           IsBlankText(SetsGrid->Cells(kLayersCol, row));
}

// Layers can be chosen only after the row has a name and a drill layer. The heading row never
// qualifies.
bool TLayersSetsDlg::MayChoose(int32_t row) const {
    return row >= 1 && !SetsGrid->Cells(kNameCol, row).empty() && !SetsGrid->Cells(kDrillCol, row).empty();
}

void TLayersSetsDlg::UpdateOKButton() {
    bool fine = true;
    // The loop ends at the first half-filled row, as one is enough to disable OK.
    for (int32_t row = 1; row < SetsGrid->RowCount() && fine; ++row) fine = RowComplete(row) || RowEmpty(row);
    OKBtn->SetEnabled(fine);
}

// Refuses a blank name only if the drill and layers cells are both filled. With one of them still
// empty the blank is accepted, and UpdateOKButton holds OK back until the row is complete or
// empty.
void TLayersSetsDlg::ValidateName(int32_t row, std::string& value, bool& valid) {
    const bool restFilled =
        !SetsGrid->Cells(kDrillCol, row).empty() && !SetsGrid->Cells(kLayersCol, row).empty();
    valid = !(IsBlankText(value) && restFilled);
}

// Opens the selection dialog just below the layers cell of the current row, starting from the text
// already in it.
void TLayersSetsDlg::ChooseLayers() {
    const int32_t row = SetsGrid->Row();
    // Tested again here because a click on the cell or a key press gets here without going through
    // the selection button.
    if (!MayChoose(row)) return;
    const win::TRect cell = SetsGrid->ScreenCellRect(kLayersCol, row);
    std::string selection = SetsGrid->Cells(kLayersCol, row);
    // The cell changes only on a result of 1; any other result leaves the old layers in place.
    if (RunSelLayerPairsDialog(cell.Left, cell.Bottom, setLayers, selection, int32_t(kSelectionLimit)) == 1)
        SetsGrid->SetCells(kLayersCol, row, selection);
    UpdateOKButton();
}

bool TLayersSetsDlg::GetState_AllControls() {
    // The heading row is not a set. The list is then cut or extended to match: five sets and three
    // rows drop the last two, while two sets and three rows add one, constructed with the index 2.
    const int32_t rows = SetsGrid->RowCount() - 1;
    while (int32_t(sets.Sets.size()) > rows) sets.Sets.pop_back();
    while (int32_t(sets.Sets.size()) < rows)
        sets.Sets.push_back(std::make_unique<TLayersSet>(int32_t(sets.Sets.size())));
    // Takes over ownership of the sets worth keeping. A moved set leaves a null pointer behind in
    // sets.Sets, so that vector must not be read again until it is replaced after the loop.
    std::vector<std::unique_ptr<TLayersSet>> written;
    for (int32_t row = 1; row <= rows; ++row) {
        std::unique_ptr<TLayersSet>& set = sets.Sets[size_t(row - 1)];
        win::CopyToBuffer(set->Name.data(), set->Name.size(), SetsGrid->Cells(kNameCol, row));
        win::CopyToBuffer(set->DrillLayer.data(), set->DrillLayer.size(), SetsGrid->Cells(kDrillCol, row));
        // The limit is one less than the size of the field, which leaves room for the terminating
        // zero.
        win::CopyToBuffer(set->Layers.data(), set->Layers.size(),
                          CutListAtWholeEntry(SetsGrid->Cells(kLayersCol, row), set->Layers.size() - 1));
        // An empty row is no set: the engine gets none for it, the sets after it keep their places.
        if (!RowEmpty(row)) written.push_back(std::move(set));
    }
    sets.Sets = std::move(written);
    sets.Transfer(kEngineWrites);
    // Has to follow the transfer, since the drills are adjusted to the sets the engine holds at
    // that moment.
    CAMApi::CAMAPI_ExecuteDocumentMethod_AdjustDrillsForLayerPairs(document);
    return true;
}

} // namespace dialogs
