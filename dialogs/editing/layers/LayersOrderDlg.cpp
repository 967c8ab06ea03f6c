/*
 * Fills a four-column grid from the engine's layer order and writes the edited places back in one
 * go. The constructor fetches the entries and builds the list of choices from their count,
 * SetState_AllControls lays the entries out as rows, and GetState_AllControls reads the rows back,
 * checks them and only then hands them to the engine. These steps share one order object, so the
 * transfer in the constructor has to come first.
 */
#include "dialogs/editing/layers/LayersOrderDlg.h"

#include "binding/CAMApi.h"
#include "dialogs/editing/layers/CellTexts.h"
#include "platform/ui/MessageDialog.h"
#include "platform/win/Buffer.h"

#include <algorithm>
#include <charconv>
#include <set>

namespace dialogs {
namespace {

constexpr const char* kCaption = "Create / Update Layers Order";
constexpr const char* kMissingOrder =
    "Please set physical order for all layers. The incomplete changes will be discarded !!!";
constexpr const char* kDuplicateOrder =
    "There are duplicate values for the physical order of the layers. The changes will be discarded !";
constexpr const char* kHeadings[] = {"#", "Layer Name", "Layer Logical Order", "Layer Physical Order"};
constexpr const char* kHints[] = {"", "Layer Name", "Logical Layer Order - loading order",
                                  "Physical Layer Order"};

// Grid column indexes, which also index kHeadings and kHints; a new column needs an entry at the
// same place in both and a higher column count in SetUpGrid.
enum TColumn : int32_t { kNumberCol, kNameCol, kLogicalCol, kPhysicalCol };

// A whole decimal number, nothing around it.
bool ReadNumber(const std::string& text, int32_t& value) {
    const char* end = text.data() + text.size();
    // from_chars skips no blanks, so the " " shown for a missing place fails and leaves value as
    // it was. "12a" parses as 12 but stops before the end, and a number too large for int32_t
    // gives an error; both return false.
    auto [last, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && last == end && !text.empty();
}

} // namespace

TLayersOrderDlg::TLayersOrderDlg() {
    SetCaption(kCaption);
    SetBorderStyle(ui::bsDialog);
    SetClientWidth(456);
    SetClientHeight(349);
    order.Transfer(kEngineFills);
    CAMApi::CAMAPI_GetCurrentDocHandle(document);
    // The choices are the texts 1 to N for N entries, so four layers offer 1, 2, 3 and 4. The
    // count is known only after the transfer above.
    for (size_t i = 1; i <= order.Entries.size(); ++i) places.push_back(std::to_string(i));
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);
    SetUpGrid();
}

void TLayersOrderDlg::SetUpGrid() {
    OrderGrid->SetColCount(4);
    OrderGrid->SetRowCount(2);
    OrderGrid->SetFixedRows(1);
    OrderGrid->SetFixedCols(1);
    OrderGrid->SetOptions(ui::packs::goEditing | ui::packs::goGridLines | ui::packs::goColSizing);
    OrderGrid->SetShowHint(true);
    for (int32_t col = 0; col < 4; ++col) OrderGrid->SetCells(col, 0, kHeadings[col]);
    OrderGrid->OnGridHint = [](int32_t, int32_t col, std::string& hint) { hint = kHints[col]; };
    // Asked before a cell is edited: the physical column alone gets an editor, a drop-down of the
    // places, and the other columns are read-only.
    OrderGrid->OnGetEditorType = [this](int32_t col, int32_t, ui::packs::TGridEditorType& editor) {
        if (col != kPhysicalCol) {
            editor = ui::packs::edNone;
            return;
        }
        editor = ui::packs::edComboList;
        OrderGrid->ComboItems = places;
        OrderGrid->ComboDropDownOnEntry = true;
    };
    OrderGrid->OnCellValidate = [this](int32_t col, int32_t, std::string& value, bool& valid) {
        if (col != kPhysicalCol) return;
        valid = !IsBlankText(value);
        if (valid) UpdateOKButton();
    };
    OrderGrid->OnExit = [this](ui::TObject*) { UpdateOKButton(); };
}

bool TLayersOrderDlg::SetState_AllControls() {
    // Rows in the order of their physical place, those without one first (as the grid sorts
    // the column: a blank before any number).
    std::vector<const TLayerOrder*> rows;
    // Sorts pointers, so the entries themselves stay where they are in order.Entries.
    for (const auto& entry : order.Entries) rows.push_back(entry.get());
    std::stable_sort(rows.begin(), rows.end(), [](const TLayerOrder* a, const TLayerOrder* b) {
        // Zero and negative numbers both mean no place, and the clamp makes them equal; the stable
        // sort then keeps their order. Places 3, 0, 1, -1 are shown as 0, -1, 1, 3.
        return std::max(a->PhysicalNumber, 0) < std::max(b->PhysicalNumber, 0);
    });
    // One heading row plus one row per entry, but never less than two rows, so with no entries a
    // single data row remains.
    OrderGrid->SetRowCount(std::max<int32_t>(2, int32_t(rows.size()) + 1));
    for (size_t i = 0; i < rows.size(); ++i) {
        const int32_t row = int32_t(i) + 1;
        OrderGrid->SetCells(kNumberCol, row, RowNumberText(row));
        OrderGrid->SetCells(kNameCol, row, rows[i]->Name.data());
        OrderGrid->SetCells(kLogicalCol, row, std::to_string(rows[i]->LogicalNumber));
        OrderGrid->SetCells(kPhysicalCol, row,
                            rows[i]->PhysicalNumber < 1 ? std::string(" ")
                                                        : std::to_string(rows[i]->PhysicalNumber));
    }
    UpdateOKButton();
    return true;
}

void TLayersOrderDlg::UpdateOKButton() {
    bool all = true;
    for (int32_t row = 1; row < OrderGrid->RowCount() && all; ++row)
        all = !IsBlankText(OrderGrid->Cells(kLogicalCol, row));
    OKBtn->SetEnabled(all);
}

// Checks the whole table before reporting, so one message covers all rows. The entries in memory
// are overwritten along the way, but the engine sees them only if both checks pass.
bool TLayersOrderDlg::GetState_AllControls() {
    std::set<int32_t> seen;
    for (size_t i = 0; i < order.Entries.size(); ++i) {
        TLayerOrder& entry = *order.Entries[i];
        const int32_t row = int32_t(i) + 1;
        // Row i + 1 goes into entry i, although the sorted display may have taken that row from
        // another entry. The name is therefore copied back together with the place.
        win::CopyToBuffer(entry.Name.data(), entry.Name.size(), OrderGrid->Cells(kNameCol, row));
        int32_t place = 0;
        // An unreadable cell leaves place at 0 and is recorded as missing.
        if (!ReadNumber(OrderGrid->Cells(kPhysicalCol, row), place)) allNumbers = false;
        entry.PhysicalNumber = place;
        // insert reports false when the place is already in the set, for example on the second row
        // that says 3.
        if (!seen.insert(place).second) duplicates = true;
    }
    // Tested before duplicates because two blank rows both count as place 0 and would also look
    // like a duplicate; the user is then told about the missing places.
    if (!allNumbers) {
        ui::MessageDlg(kMissingOrder, ui::mtError, {ui::mbOK}, 0);
        return false;
    }
    if (duplicates) {
        ui::MessageDlg(kDuplicateOrder, ui::mtError, {ui::mbOK}, 0);
        return false;
    }
    order.Transfer(kEngineWrites);
    return true;
}

} // namespace dialogs
