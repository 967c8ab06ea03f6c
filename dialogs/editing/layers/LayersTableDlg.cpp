/*
 * Presents each named layer as a grid row and writes the edited rows to the engine. The flags,
 * colours and delete marks are kept in arrays indexed by layer number, while names and types live
 * in the grid cells until they are stored. OK, Apply, Compress and the layer order button all go
 * through Store, which checks names and confirms deletions before writing anything. Deleting or
 * compressing layers changes what the engine holds, so Load then builds the rows anew. The wrapper
 * function at the end copies the flags back to the caller when the dialog is confirmed.
 */
#include "dialogs/editing/layers/LayersTableDlg.h"

#include "binding/CAMApi.h"
#include "camdata/QuillonUtils.h"
#include "camdata/SettingsFile.h"
#include "camdata/TransferDirection.h"
#include "dialogs/core/TextKindValidation.h"
#include "dialogs/core/library/ColorSelectDlg.h"
#include "dialogs/editing/layers/CellTexts.h"
#include "dialogs/editing/layers/HourGlass.h"
#include "dialogs/editing/layers/LayersSortDlg.h"
#include "dialogs/editing/layers/PlotwiseApi.h"
#include "platform/ui/MessageDialog.h"
#include "platform/win/Buffer.h"
#include "platform/win/VirtualKeys.h"

#include <algorithm>
#include <cstring>

namespace dialogs {
namespace {

using ui::packs::TGridCellAlignment;
using ui::packs::TGridEditorType;

constexpr const char* kCaption = "Layers Table";
constexpr const char* kDuplicateName =
    "Cannot Have Identical Layers names: %s (layers %d and %d).\nPlease choose a new name.";
constexpr const char* kConfirmDelete = "Delete %d layers?";
constexpr const char* kNoCompression = "Compression not Required!";
constexpr const char* kBoxHeadingHint =
    "Use Left Mouse Button to toggle On / OFF\nthe comboboxes in columns On, Lock & Delete";
constexpr int32_t kNameKind = 1; // the input rule of layer names
constexpr int32_t kDefaultPickedColor = 255;

// The order is shared with kHeadings and kDataHints. The three box columns must also stay next to
// each other, since Load runs from kOnCol to kDeleteCol.
enum TColumn : int32_t { kNumberCol, kNameCol, kTypeCol, kDrawCol, kFlashCol, kOnCol, kLockCol, kDeleteCol };
constexpr const char* kHeadings[] = {"#", "Name", "Type", "Draw", "Flash", "On", "Lock", "Delete"};
constexpr const char* kDataHints[] = {"Layer Number",        "Layer Name",  "Layer Type",
                                      "Draw Color",          "Flash Color", "Turn Layer On / OFF",
                                      "Lock / Unlock Layer", "Delete Layer"};

bool IsBoxColumn(int32_t col) {
    return col == kOnCol || col == kLockCol || col == kDeleteCol;
}
bool IsColorColumn(int32_t col) {
    return col == kDrawCol || col == kFlashCol;
}

} // namespace

// Works on copies of the caller's flags, so the caller's arrays don't change while the dialog is
// open. Each pointer must lead to at least as many values as the matching member array holds.
TLayersTableDlg::TLayersTableDlg(const int32_t* OffFlags, const int32_t* LockFlags,
                                 const int32_t* ClearFlags) {
    std::copy_n(OffFlags, offFlags.size(), offFlags.begin());
    std::copy_n(LockFlags, lockFlags.size(), lockFlags.begin());
    std::copy_n(ClearFlags, clearFlags.size(), clearFlags.begin());
    CAMApi::CAMAPI_GetCurrentDocHandle(document);
    SetCaption(kCaption);
    SetBorderStyle(ui::bsDialog);
    SetClientWidth(576);
    SetClientHeight(417);
    ViewOrderBtn->SetCaption("View Layer &Order...");
    ApplyBtn->SetCaption("&Apply");
    CompressBtn->SetCaption("&Compress");
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    // The rows are stored before the form closes, so a refused store leaves it open.
    OKBtn->OnClick = [this](ui::TObject*) {
        if (Store()) SetModalResult(ui::mrOk);
    };
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);
    ApplyBtn->OnClick = [this](ui::TObject*) {
        if (Store()) NotifyDocumentHasChanged();
    };
    ViewOrderBtn->OnClick = [this](ui::TObject*) {
        // Stores first because the order dialog asks the engine for names and types and would
        // otherwise show the old ones.
        if (Store()) RunLayersSortDialog();
    };
    CompressBtn->OnClick = [this](ui::TObject*) { Compress(); };
    SetUpGrid();
}

void TLayersTableDlg::SetUpGrid() {
    LayersGrid->SetColCount(8);
    LayersGrid->SetRowCount(2);
    LayersGrid->SetFixedRows(1);
    LayersGrid->SetFixedCols(1);
    LayersGrid->SetOptions(ui::packs::goEditing | ui::packs::goColSizing | ui::packs::goGridLines);
    LayersGrid->SetShowHint(true);
    for (int32_t col = 0; col < 8; ++col) LayersGrid->SetCells(col, 0, kHeadings[col]);
    LayersGrid->OnGetAlignment = [](int32_t row, int32_t col, TGridCellAlignment& alignment) {
        const bool centred = row == 0 || col == kNumberCol || IsBoxColumn(col);
        alignment = centred ? ui::packs::gaCenter : ui::packs::gaLeft;
    };
    LayersGrid->OnGridHint = [](int32_t row, int32_t col, std::string& hint) {
        // Data rows are explained by column and box headings by how to toggle them; other headings
        // keep the hint they came with.
        if (row > 0)
            hint = kDataHints[col];
        else if (IsBoxColumn(col))
            hint = kBoxHeadingHint;
    };
    // The number and name columns fall through all branches and keep the editor the grid proposes.
    LayersGrid->OnGetEditorType = [this](int32_t col, int32_t, TGridEditorType& editor) {
        if (col == kTypeCol) {
            editor = ui::packs::edComboList;
            LayersGrid->ComboItems.assign(kLayerTypeNames.begin(), kLayerTypeNames.end());
            LayersGrid->ComboDropDownOnEntry = true;
        } else if (IsColorColumn(col)) {
            editor = ui::packs::edNone;
        } else if (IsBoxColumn(col)) {
            editor = ui::packs::edCheckBox;
        }
    };
    LayersGrid->OnGetCellColor = [this](int32_t col, int32_t row, win::COLORREF& color) {
        // The row test comes before RowLayer, whose result is used directly as an index into
        // colors.
        if (!IsColorColumn(col) || !IsDataRow(row)) return;
        const TColorPair& pair = colors[size_t(RowLayer(row))];
        color = win::COLORREF(col == kDrawCol ? pair.Draw : pair.Flash);
    };
    LayersGrid->OnClickCell = [this](ui::TObject*, int32_t row, int32_t col) { PickColor(col, row); };
    LayersGrid->OnKeyDown = [this](ui::TObject*, win::WORD& key, ui::TShiftState) {
        // Insert opens the colour choice from the keyboard, just as a click does; in other columns
        // the key goes on untouched.
        if (key != win::VK_INSERT || !IsColorColumn(LayersGrid->Col())) return;
        PickColor(LayersGrid->Col(), LayersGrid->Row());
        key = win::VK_SPACE;
    };
    LayersGrid->OnHeaderClick = [this](ui::TObject*, int32_t col) { HeaderClick(col); };
    LayersGrid->OnCheckBoxClick = [this](int32_t col, int32_t row, bool checked) {
        BoxChanged(col, row, checked);
    };
    LayersGrid->OnCellValidate = [this](int32_t col, int32_t row, std::string& value, bool& valid) {
        ValidateCell(col, row, value, valid);
    };
    LayersGrid->OnExit = [this](ui::TObject*) { UpdateOKButton(); };
}

bool TLayersTableDlg::SetState_AllControls() {
    Load();
    return true;
}

// The layer number is read from the first cell because rows and layers don't run in parallel: if
// only layers 1, 4 and 7 have names, row 2 is layer 4. Callers that use the result as an index
// must first know that the row holds a layer.
int32_t TLayersTableDlg::RowLayer(int32_t row) const {
    return IntegerFromText(LayersGrid->Cells(kNumberCol, row));
}

// Rebuilds the table from the engine's current names. The grid is first cut to the heading and one
// data row, and that row is emptied by hand along with its boxes, or old content would remain if
// no layer has a name.
void TLayersTableDlg::Load() {
    LayersGrid->SetRowCount(2);
    LayersGrid->ClearRow(1);
    for (int32_t col = kOnCol; col <= kDeleteCol; ++col) LayersGrid->RemoveCheckBox(col, 1);
    // Number of the last filled row; LoadLayer raises it for each layer it adds.
    int32_t row = 0;
    for (int32_t layer = kFirstLayer; layer <= kLastLayer; ++layer) {
        char name[win::kTextBufferSize] = {};
        CAMApi::CAMAPI_QueryLayerName(layer, 0, name);
        if (name[0] != '\0') LoadLayer(layer, std::string(win::BufferText(name, sizeof name)), row);
    }
    UpdateOKButton();
}

void TLayersTableDlg::LoadLayer(int32_t layer, const std::string& name, int32_t& row) {
    char type[win::kTextBufferSize] = {};
    CAMApi::CAMAPI_QueryLayerType(kEngineFills, document, layer, type);
    TColorPair& pair = colors[size_t(layer)];
    CAMApi::CAMAPI_QueryDocumentData_LayerColor(kEngineFills, document, layer, &pair.Draw);
    CAMApi::CAMAPI_QueryDocumentData_FlashColor(kEngineFills, document, layer, &pair.Flash);
    // Row 1 already exists, so the grid grows from the second layer on: row 2 needs a count of 3
    // because of the heading.
    if (++row >= LayersGrid->RowCount()) LayersGrid->SetRowCount(row + 1);
    LayersGrid->SetCells(kNumberCol, row, std::to_string(layer));
    LayersGrid->SetCells(kNameCol, row, name);
    LayersGrid->SetCells(kTypeCol, row, std::string(win::BufferText(type, sizeof type)));
    // The box shows the opposite of the flag: 0 means the layer is on. This flag and the lock flag
    // come from the dialog's arrays, so a reload keeps what the user has toggled.
    LayersGrid->AddCheckBox(kOnCol, row, offFlags[size_t(layer)] == 0);
    LayersGrid->AddCheckBox(kLockCol, row, lockFlags[size_t(layer)] == 1);
    // Starts unchecked at every load, so a deletion has to be marked again.
    LayersGrid->AddCheckBox(kDeleteCol, row, false);
}

// While a type cell is being validated, the grid may still hold its old text, so the new text is
// passed in and used for that row. If row 3 was the only blank one and now gets a type, OK is
// enabled at once.
void TLayersTableDlg::UpdateOKButton(int32_t editedRow, const std::string& editedType) {
    bool anyBlank = false;
    for (int32_t row = 1; row < LayersGrid->RowCount() && !anyBlank; ++row)
        anyBlank = IsBlankText(row == editedRow ? editedType : LayersGrid->Cells(kTypeCol, row));
    OKBtn->SetEnabled(!anyBlank);
}

// Returns false, with nothing written, if two names are equal or the user declines the deletions.
// A table with equal names is refused before the deletion question is asked.
bool TLayersTableDlg::Store() {
    if (!NamesAreUnique() || !ConfirmDeletions()) return false;
    bool anyMarked = false;
    for (int32_t row = 1; row < LayersGrid->RowCount(); ++row) {
        if (!IsDataRow(row)) continue;
        StoreRow(row);
        // Must follow StoreRow, which sets the mark from the row's box.
        anyMarked = anyMarked || deleteMarks[size_t(RowLayer(row))] == 1;
    }
    if (anyMarked) {
        DeleteMarkedLayers();
        // Deleted layers have lost their names by now, so loading again removes their rows.
        Load();
    }
    CAMApi::CAMAPI_Redraw();
    return true;
}

// Every named layer is a row, so the rows alone decide whether two layers would share a name;
// checking them all before any write keeps a refused store from storing half the table.
bool TLayersTableDlg::NamesAreUnique() const {
    for (int32_t row = 1; row < LayersGrid->RowCount(); ++row) {
        if (!IsDataRow(row)) continue;
        const std::string& name = LayersGrid->Cells(kNameCol, row);
        // Starts behind the current row, so each pair is compared once. The comparison is exact:
        // names that differ only in capitals count as different.
        for (int32_t other = row + 1; other < LayersGrid->RowCount(); ++other) {
            if (!IsDataRow(other) || LayersGrid->Cells(kNameCol, other) != name) continue;
            std::string text = kDuplicateName;
            text.replace(text.find("%s"), 2, name);
            // Fills the first placeholder, so that the same search on the next line finds the one
            // for the second layer.
            text.replace(text.find("%d"), 2, std::to_string(RowLayer(row)));
            text.replace(text.find("%d"), 2, std::to_string(RowLayer(other)));
            ui::MessageDlg(text, ui::mtError, {ui::mbOK}, 0);
            return false;
        }
    }
    return true;
}

// Counts the checked boxes in the grid and asks once for all of them. With none checked it agrees
// without asking.
bool TLayersTableDlg::ConfirmDeletions() const {
    int32_t marked = 0;
    for (int32_t row = 1; row < LayersGrid->RowCount(); ++row) {
        bool checked = false;
        if (IsDataRow(row) && LayersGrid->GetCheckBoxState(kDeleteCol, row, checked) && checked) ++marked;
    }
    if (marked == 0) return true;
    std::string text = kConfirmDelete;
    text.replace(text.find("%d"), 2, std::to_string(marked));
    return ui::MessageDlg(text, ui::mtConfirmation, {ui::mbYes, ui::mbNo}, 0) == ui::mrYes;
}

// Writes one row to the engine: name and type from the cells, colours and flags from the arrays
// under the row's layer number.
void TLayersTableDlg::StoreRow(int32_t row) {
    const int32_t layer = RowLayer(row);
    const size_t n = size_t(layer);
    char name[win::kTextBufferSize] = {};
    win::CopyToBuffer(name, sizeof name, LayersGrid->Cells(kNameCol, row));
    CAMApi::CAMAPI_QueryLayerNameEx(kEngineWrites, document, layer, name);
    char oldType[win::kTextBufferSize] = {};
    // The old type must be fetched before the new one is written further down, or the comparison
    // would be between two equal types.
    CAMApi::CAMAPI_QueryLayerType(kEngineFills, document, layer, oldType);
    char newType[win::kTextBufferSize] = {};
    win::CopyToBuffer(newType, sizeof newType, LayersGrid->Cells(kTypeCol, row));
    if (IsSignalOrPlaneChange(win::BufferText(oldType, sizeof oldType),
                              win::BufferText(newType, sizeof newType)))
        changed = 1;
    CAMApi::CAMAPI_QueryLayerType(kEngineWrites, document, layer, newType);
    // This flag has no column of its own; it follows from the type each time the row is stored.
    clearFlags[n] = IsClearImageType(win::BufferText(newType, sizeof newType)) ? 1 : 0;
    CAMApi::CAMAPI_QueryDocumentData_LayerColor(kEngineWrites, document, layer, &colors[n].Draw);
    CAMApi::CAMAPI_QueryDocumentData_FlashColor(kEngineWrites, document, layer, &colors[n].Flash);
    CAMApi::CAMAPI_QueryDocumentData_OnOff(kEngineWrites, document, layer, &offFlags[n]);
    CAMApi::CAMAPI_QueryDocumentData_LockUnlock(kEngineWrites, document, layer, &lockFlags[n]);
    // Stays false if the cell has no box, and the layer is then not marked.
    bool marked = false;
    LayersGrid->GetCheckBoxState(kDeleteCol, row, marked);
    deleteMarks[n] = marked ? 1 : 0;
}

// Walks the marks by layer number and not by row, so it doesn't depend on the state of the grid.
void TLayersTableDlg::DeleteMarkedLayers() {
    THourGlass hourGlass;
    for (int32_t layer = kFirstLayer; layer <= kLastLayer; ++layer) {
        if (deleteMarks[size_t(layer)] != 1) continue;
        CAMApi::CAMAPI_QueryDocumentData_DeleteLayer(document, layer, 1);
        char empty[win::MAX_PATH] = {};
        // The empty name is what takes the layer out of the table, because Load passes over layers
        // without one.
        CAMApi::CAMAPI_QueryLayerNameEx(kEngineWrites, document, layer, empty);
        CAMApi::CAMAPI_QueryDocumentData_CompFiles(kEngineWrites, document, layer, empty);
        CAMApi::CAMAPI_QueryDocumentData_GetLayerExtents(document);
        // A deleted layer has no row any more to reset its mark, so a mark left here would delete
        // it again the next time any layer is deleted.
        deleteMarks[size_t(layer)] = 0;
    }
}

// The engine compresses the data it holds, so the edits are stored first and a refused store ends
// the attempt. The edits stay stored even if there turns out to be nothing to compress.
void TLayersTableDlg::Compress() {
    if (!Store()) return;
    if (CAMApi::CAMAPI_ExecDocumentMethod_ISCompressLayerTypesRequired(document) != 1) {
        ui::MessageDlg(kNoCompression, ui::mtWarning, {ui::mbOK}, 0);
        return;
    }
    {
        // The extra block ends the object's life right after the compression, before the table is
        // loaded again.
        THourGlass hourGlass;
        CAMApi::CAMAPI_ExecDocumentMethod_CompressLayerTypes(document);
    }
    Load();
    NotifyDocumentHasChanged();
}

// Opens the colour dialog just below the cell. The choice is only noted in colors and reaches the
// engine with the next Store.
void TLayersTableDlg::PickColor(int32_t col, int32_t row) {
    if (!IsColorColumn(col) || !IsDataRow(row)) return;
    const win::TRect cell = LayersGrid->ScreenCellRect(col, row);
    auto picker = CreateDorvelDialog<TColorSelectDlg>(cell.Left, cell.Bottom);
    if (!picker->RunDialog()) return;
    // The chosen colour is read from the settings and not from the dialog object;
    // kDefaultPickedColor stands in if none is stored there.
    auto picked =
        win::COLORREF(SettingsFile().ReadInteger(kSelectedColorSection, "Color", kDefaultPickedColor));
    const gdi::DeviceContext* context = LayersGrid->Canvas().Context();
    // With a device context the colour becomes the nearest one the device can show. Without one,
    // only the top byte is removed, which in a COLORREF is not part of the colour: 0x020000FF
    // becomes 0x000000FF.
    picked = context ? context->GetNearestColor(picked) : picked & 0x00FFFFFFu;
    TColorPair& pair = colors[size_t(RowLayer(row))];
    (col == kDrawCol ? pair.Draw : pair.Flash) = int32_t(picked);
    // Only the array has changed, not a cell text, so the grid must be told to repaint and ask for
    // its cell colours again.
    LayersGrid->Invalidate();
}

// Inverts each box on its own instead of setting them all alike: a checked and an unchecked row
// swap states.
void TLayersTableDlg::HeaderClick(int32_t col) {
    if (!IsBoxColumn(col)) return;
    for (int32_t row = 1; row < LayersGrid->RowCount(); ++row) {
        bool checked = false;
        if (!LayersGrid->GetCheckBoxState(col, row, checked)) continue;
        LayersGrid->SetCheckBoxState(col, row, !checked);
        // Called directly so that the flags follow the box whether or not setting it in code
        // raises the grid's click event. Running twice would do no harm, as the same value is set
        // again.
        BoxChanged(col, row, !checked);
    }
}

void TLayersTableDlg::BoxChanged(int32_t col, int32_t row, bool checked) {
    if (!IsDataRow(row)) return;
    const size_t n = size_t(RowLayer(row));
    // The flag records that the layer is off, hence the inversion; the lock flag and the delete
    // mark follow their boxes directly.
    if (col == kOnCol) offFlags[n] = checked ? 0 : 1;
    if (col == kLockCol) lockFlags[n] = checked ? 1 : 0;
    if (col == kDeleteCol) deleteMarks[n] = checked ? 1 : 0;
}

// Names are checked against the input rule, while a type only has to be filled in. The other
// columns leave valid as it came.
void TLayersTableDlg::ValidateCell(int32_t col, int32_t row, std::string& value, bool& valid) {
    if (col == kNameCol) valid = ValidateTextKind(value, kNameKind);
    if (col != kTypeCol) return;
    valid = !IsBlankText(value);
    // The new type is handed over because the cell may not contain it yet.
    if (valid) UpdateOKButton(row, value);
}

int32_t RunLayersTableDialog(int32_t* OffFlags, int32_t* LockFlags, int32_t* ClearFlags, uint8_t* Changed) {
    auto dialog = CreateDorvelDialog<TLayersTableDlg>(OffFlags, LockFlags, ClearFlags);
    // On cancel the function leaves at once, so the three arrays and Changed keep the values the
    // caller gave them.
    if (!dialog->RunDialog()) return 0;
    std::copy(dialog->OffFlags().begin(), dialog->OffFlags().end(), OffFlags);
    std::copy(dialog->LockFlags().begin(), dialog->LockFlags().end(), LockFlags);
    std::copy(dialog->ClearFlags().begin(), dialog->ClearFlags().end(), ClearFlags);
    NotifyDocumentHasChanged();
    *Changed = dialog->Changed();
    return 1;
}

} // namespace dialogs
