/*
 * Keeps the cells in Rows_ and reaches them through Shown_, which maps each shown row to its
 * stored one, so a filter rebuilds that map and moves no cells. An edit lives in EditText_ until
 * CommitEdit passes it by the owner's check and writes it with SetCells. Methods that change the
 * size, the fixed part or the filter finish with ClampCurrent, which fits the current cell, range
 * and scroll position to the new counts, and then Changed, which asks for a repaint.
 */
#include "platform/ui/packs/StringGridModel.h"

#include <algorithm>

namespace ui::packs {

TStringGridModel::TStringGridModel() {
    // Rows_ and Shown_ start empty; this call builds the first grid of 5 by 5 cells.
    SetRowCount(5);
}

void TStringGridModel::SetColCount(int32_t count) {
    ColCount_ = std::max(1, count);
    for (TRow& row : Rows_) row.resize(size_t(ColCount_));
    // Leaves at least one data column. It comes before ClampCurrent, which takes FixedCols_ as its
    // lower bound.
    FixedCols_ = std::min(FixedCols_, ColCount_ - 1);
    ClampCurrent();
    Changed();
}

void TStringGridModel::SetRowCount(int32_t count) {
    // The new count is for all rows, while RowCount() under a filter counts the shown ones, so the
    // filter goes first and the map is rebuilt one to one.
    if (FilterActive_) RemoveFilter();
    count = std::max(1, count);
    Rows_.resize(size_t(count), TRow(size_t(ColCount_)));
    Shown_.resize(size_t(count));
    for (int32_t i = 0; i < count; ++i) Shown_[size_t(i)] = i;
    FixedRows_ = std::min(FixedRows_, count - 1);
    ClampCurrent();
    Changed();
}

// New fixed counts put the current cell and the scroll position on the first data cell.
void TStringGridModel::SetFixedRows(int32_t count) {
    FixedRows_ = std::clamp(count, 0, RowCount() - 1);
    Row_ = TopRow_ = FixedRows_;
    ClampCurrent();
    Changed();
}

void TStringGridModel::SetFixedCols(int32_t count) {
    FixedCols_ = std::clamp(count, 0, ColCount_ - 1);
    Col_ = LeftCol_ = FixedCols_;
    ClampCurrent();
    Changed();
}

bool TStringGridModel::Contains(int32_t col, int32_t row) const {
    return col >= 0 && col < ColCount_ && row >= 0 && row < RowCount();
}

// Gives null outside the grid. The pointer leads into the row vectors, so it must not be kept
// across a change of the row or column count.
TStringGridModel::TCell* TStringGridModel::Cell(int32_t col, int32_t row) {
    return Contains(col, row) ? &Rows_[size_t(Shown_[size_t(row)])][size_t(col)] : nullptr;
}

const TStringGridModel::TCell* TStringGridModel::Cell(int32_t col, int32_t row) const {
    return Contains(col, row) ? &Rows_[size_t(Shown_[size_t(row)])][size_t(col)] : nullptr;
}

const std::string& TStringGridModel::Cells(int32_t col, int32_t row) const {
    // The result is a reference, so a read outside the grid needs an empty text that outlives the
    // call.
    static const std::string empty;
    const TCell* cell = Cell(col, row);
    return cell ? cell->Text : empty;
}

void TStringGridModel::SetCells(int32_t col, int32_t row, std::string text) {
    if (TCell* cell = Cell(col, row)) {
        cell->Text = std::move(text);
        Changed();
    }
}

void TStringGridModel::ClearRow(int32_t row) {
    // Clears texts only; colours, hints and check boxes stay.
    for (int32_t col = 0; col < ColCount_; ++col) SetCells(col, row, {});
}

void TStringGridModel::RemoveRow(int32_t row) {
    if (!Contains(0, row) || RowCount() == 1) return;
    int32_t real = Shown_[size_t(row)];
    Rows_.erase(Rows_.begin() + real);
    Shown_.erase(Shown_.begin() + row);
    // Stored rows after the erased one have moved up by one. With Shown_ {0, 2, 4}, removing shown
    // row 1 erases stored row 2 and leaves {0, 4}, which becomes {0, 3}.
    for (int32_t& index : Shown_) {
        if (index > real) --index;
    }
    FixedRows_ = std::min(FixedRows_, RowCount() - 1);
    ClampCurrent();
    Changed();
}

void TStringGridModel::SetCellColor(int32_t col, int32_t row, win::COLORREF color) {
    if (TCell* cell = Cell(col, row)) cell->Color = color;
    Changed();
}

void TStringGridModel::SetCellAlignment(int32_t col, int32_t row, TGridCellAlignment alignment) {
    if (TCell* cell = Cell(col, row)) cell->Alignment = alignment;
    Changed();
}

void TStringGridModel::SetCellHint(int32_t col, int32_t row, std::string hint) {
    if (TCell* cell = Cell(col, row)) cell->Hint = std::move(hint);
}

win::COLORREF TStringGridModel::CellColor(int32_t col, int32_t row) const {
    const TCell* cell = Cell(col, row);
    win::COLORREF color = cell ? cell->Color : kGridDefaultColor;
    // The owner changes a local copy, so the stored colour stays. This event takes the column
    // first, while OnGetAlignment and OnGridHint take the row first.
    if (cell && OnGetCellColor) OnGetCellColor(col, row, color);
    return color;
}

TGridCellAlignment TStringGridModel::CellAlignment(int32_t col, int32_t row) const {
    const TCell* cell = Cell(col, row);
    TGridCellAlignment alignment = cell ? cell->Alignment : gaLeft;
    if (cell && OnGetAlignment) OnGetAlignment(row, col, alignment);
    return alignment;
}

std::string TStringGridModel::CellHint(int32_t col, int32_t row) const {
    const TCell* cell = Cell(col, row);
    std::string hint = cell ? cell->Hint : std::string();
    if (cell && OnGridHint) OnGridHint(row, col, hint);
    return hint;
}

void TStringGridModel::AddCheckBox(int32_t col, int32_t row, bool checked) {
    if (TCell* cell = Cell(col, row)) {
        cell->HasCheckBox = true;
        cell->Checked = checked;
        Changed();
    }
}

void TStringGridModel::RemoveCheckBox(int32_t col, int32_t row) {
    if (TCell* cell = Cell(col, row)) cell->HasCheckBox = cell->Checked = false;
    Changed();
}

bool TStringGridModel::HasCheckBox(int32_t col, int32_t row) const {
    const TCell* cell = Cell(col, row);
    return cell && cell->HasCheckBox;
}

bool TStringGridModel::GetCheckBoxState(int32_t col, int32_t row, bool& checked) const {
    const TCell* cell = Cell(col, row);
    if (!cell || !cell->HasCheckBox) return false;
    checked = cell->Checked;
    return true;
}

void TStringGridModel::SetCheckBoxState(int32_t col, int32_t row, bool checked) {
    TCell* cell = Cell(col, row);
    if (!cell || !cell->HasCheckBox) return;
    cell->Checked = checked;
    Changed();
}

bool TStringGridModel::ToggleCheckBox(int32_t col, int32_t row) {
    TCell* cell = Cell(col, row);
    if (!cell || !cell->HasCheckBox) return false;
    cell->Checked = !cell->Checked;
    Changed();
    // Told after the new state is stored. SetCheckBoxState, by contrast, changes the box without
    // this event.
    if (OnCheckBoxClick) OnCheckBoxClick(col, row, cell->Checked);
    return true;
}

bool TStringGridModel::MoveTo(int32_t col, int32_t row, bool extend) {
    if (!Contains(col, row) || IsFixed(col, row)) return false;
    // CommitEdit writes to Col_ and Row_, so it has to run while they still name the edited cell.
    // Its result is not used: a refused text is dropped and the move goes on.
    if (Editing_) CommitEdit();
    // Staying on the cell asks no event and just shrinks the range to it. It counts as success, so
    // a press on the current cell can still tick it or open its editor.
    if (col == Col_ && row == Row_ && !extend) {
        Selection_ = {col, row, col, row};
        return true;
    }
    bool allow = true;
    if (OnCellChanging) OnCellChanging(Row_, Col_, row, col, allow);
    if (allow && row != Row_ && OnRowChanging) OnRowChanging(Row_, row, allow);
    if (!allow) return false;
    // The range's anchor is the corner opposite the current cell.
    int32_t anchorCol = Selection_.Left == Col_ ? Selection_.Right : Selection_.Left;
    int32_t anchorRow = Selection_.Top == Row_ ? Selection_.Bottom : Selection_.Top;
    // Changed only now, because the anchor was found by comparing with the old position. From a
    // range of columns 1 to 3 and rows 1 to 4 with the current cell at (3, 4), the anchor is (1,
    // 1); extending to (2, 2) gives columns 1 to 2 and rows 1 to 2.
    Col_ = col;
    Row_ = row;
    if (extend && HasOption(goRangeSelect)) {
        Selection_ = {std::min(anchorCol, col), std::min(anchorRow, row), std::max(anchorCol, col),
                      std::max(anchorRow, row)};
    } else {
        Selection_ = {col, row, col, row};
    }
    ScrollInView(col, row);
    Changed();
    return true;
}

bool TStringGridModel::MoveToNextCell() {
    if (Col_ + 1 < ColCount_) return MoveTo(Col_ + 1, Row_);
    // From the last column the walk goes on at the first data column of the next row; after the
    // last cell it stops with false and does not wrap.
    if (Row_ + 1 < RowCount()) return MoveTo(FixedCols_, Row_ + 1);
    return false;
}

void TStringGridModel::SetTopRow(int32_t row) {
    // The last scroll position still fills the window: with 20 rows and 5 visible it is 15,
    // showing rows 15 to 19. With few rows it stays at the first data row.
    int32_t last = std::max(FixedRows_, RowCount() - VisibleRows_);
    TopRow_ = std::clamp(row, FixedRows_, last);
    Changed();
}

void TStringGridModel::SetVisibleCells(int32_t cols, int32_t rows) {
    VisibleCols_ = std::max(1, cols);
    VisibleRows_ = std::max(1, rows);
}

// Scrolls by the least amount. With TopRow_ 1 and 4 visible rows, row 7 makes the top row 4, so
// row 7 comes last. Fixed cells do not scroll and are passed over. LeftCol_ is set without a
// repaint request, which MoveTo makes afterwards.
void TStringGridModel::ScrollInView(int32_t col, int32_t row) {
    if (row >= FixedRows_) {
        if (row < TopRow_)
            SetTopRow(row);
        else if (row >= TopRow_ + VisibleRows_)
            SetTopRow(row - VisibleRows_ + 1);
    }
    if (col >= FixedCols_) {
        if (col < LeftCol_)
            LeftCol_ = col;
        else if (col >= LeftCol_ + VisibleCols_)
            LeftCol_ = col - VisibleCols_ + 1;
    }
}

TGridEditorType TStringGridModel::EditorType(int32_t col, int32_t row) {
    TGridEditorType type = HasCheckBox(col, row) ? edCheckBox : edNormal;
    // The list belongs to the cell asked about last: the owner fills it anew in OnGetEditorType.
    // Asking about another cell during a list edit therefore replaces the items UserSelect
    // searches.
    ComboItems.clear();
    ComboDropDownOnEntry = false;
    if (OnGetEditorType) OnGetEditorType(col, row, type);
    return type;
}

bool TStringGridModel::CanEdit(int32_t col, int32_t row) {
    if (!Contains(col, row) || IsFixed(col, row) || !HasOption(goEditing)) return false;
    TGridEditorType type = EditorType(col, row);
    if (type == edNone || type == edCheckBox) return false;
    bool canEdit = true;
    if (OnCanEditCell) OnCanEditCell(row, col, canEdit);
    return canEdit;
}

bool TStringGridModel::BeginEdit() {
    // An open edit is left as it is, so the text typed so far is not loaded over.
    if (Editing_) return true;
    if (!CanEdit(Col_, Row_)) return false;
    // Asked again after CanEdit, so OnGetEditorType runs twice for one opening and has to give the
    // same answer both times.
    EditingType_ = EditorType(Col_, Row_);
    EditText_ = Cells(Col_, Row_);
    Editing_ = true;
    return true;
}

void TStringGridModel::SetEditText(std::string text) {
    if (!Editing_) return;
    EditText_ = EditingType_ == edMixedCase ? MixedCaseText(text) : std::move(text);
}

bool TStringGridModel::CommitEdit() {
    if (!Editing_) return true;
    // Cleared before the owner is asked, so that a handler which moves the current cell does not
    // start a second commit.
    Editing_ = false;
    std::string value = EditText_;
    bool valid = true;
    if (OnCellValidate) OnCellValidate(Col_, Row_, value, valid);
    // A refused text leaves the cell as it was before the edit.
    if (valid) SetCells(Col_, Row_, value);
    return valid;
}

void TStringGridModel::CancelEdit() {
    // The cell is written only on commit, so dropping the flag is enough to keep its old text.
    Editing_ = false;
}

void TStringGridModel::ApplyFilter() {
    Shown_.clear();
    // Goes over the stored rows, not the shown ones, so applying a new filter over an active one
    // can bring hidden rows back. Every condition must hold; an empty Filter keeps all rows, and a
    // condition on a column outside the grid fails. Rows edited later are not tested again until
    // the next call.
    for (int32_t real = 0; real < int32_t(Rows_.size()); ++real) {
        bool keep = real < FixedRows_;
        if (!keep) {
            keep = std::all_of(Filter.begin(), Filter.end(), [&](const TGridFilterCondition& c) {
                return c.Column >= 0 && c.Column < ColCount_ &&
                       MatchesFilterCondition(Rows_[size_t(real)][size_t(c.Column)].Text, c.Condition);
            });
        }
        if (keep) Shown_.push_back(real);
    }
    FilterActive_ = true;
    ClampCurrent();
    Changed();
}

void TStringGridModel::RemoveFilter() {
    Shown_.resize(Rows_.size());
    for (size_t i = 0; i < Rows_.size(); ++i) Shown_[i] = int32_t(i);
    FilterActive_ = false;
    ClampCurrent();
    Changed();
}

int32_t TStringGridModel::RealRowIndex(int32_t row) const {
    // With Shown_ {0, 3, 5}, shown row 2 gives 5; a row outside the shown ones gives -1.
    return row >= 0 && row < RowCount() ? Shown_[size_t(row)] : -1;
}

int32_t TStringGridModel::ColWidths(int32_t col) const {
    return col >= 0 && size_t(col) < ColWidths_.size() && ColWidths_[size_t(col)] >= 0
               ? ColWidths_[size_t(col)]
               : DefaultColWidth;
}

void TStringGridModel::SetColWidths(int32_t col, int32_t width) {
    if (col < 0) return;
    // -1 marks a column without its own width, since 0 is a valid one. Setting column 3 to 100
    // first gives {-1, -1, -1, 100}, and columns 0 to 2 keep the default.
    if (size_t(col) >= ColWidths_.size()) ColWidths_.resize(size_t(col) + 1, -1);
    ColWidths_[size_t(col)] = std::max(0, width);
    Changed();
}

int32_t TStringGridModel::RowHeights(int32_t row) const {
    return row >= 0 && size_t(row) < RowHeights_.size() && RowHeights_[size_t(row)] >= 0
               ? RowHeights_[size_t(row)]
               : DefaultRowHeight;
}

void TStringGridModel::SetRowHeights(int32_t row, int32_t height) {
    if (row < 0) return;
    if (size_t(row) >= RowHeights_.size()) RowHeights_.resize(size_t(row) + 1, -1);
    RowHeights_[size_t(row)] = std::max(0, height);
    Changed();
}

win::TRect TStringGridModel::CellRect(int32_t col, int32_t row) const {
    if (!Contains(col, row)) return {};
    bool scrolledOut = (col >= FixedCols_ && col < LeftCol_) || (row >= FixedRows_ && row < TopRow_);
    if (scrolledOut) return {};
    int32_t left = 0;
    for (int32_t c = 0; c < col; ++c) {
        // Columns scrolled out take no room. With widths of 64, one fixed column and LeftCol_ 3,
        // column 4 counts columns 0 and 3 and starts at 128.
        if (c < FixedCols_ || c >= LeftCol_) left += ColWidths(c);
    }
    int32_t top = 0;
    for (int32_t r = 0; r < row; ++r) {
        if (r < FixedRows_ || r >= TopRow_) top += RowHeights(r);
    }
    return win::Bounds(left, top, ColWidths(col), RowHeights(row));
}

bool TStringGridModel::MouseToCell(win::TPoint p, int32_t& col, int32_t& row) const {
    // A negative coordinate would otherwise lie before the first edge and count as the first
    // column or row.
    if (p.X < 0 || p.Y < 0) return false;
    auto find = [](int32_t at, int32_t count, int32_t fixed, int32_t first, auto size) {
        int32_t edge = 0;
        for (int32_t i = 0; i < count; ++i) {
            // Has to skip the same columns and rows as CellRect, or a click would find another
            // cell than the one drawn there. In a grid with widths of 64, one fixed column and
            // LeftCol_ 3, x = 130 passes the edges 64 and 128 and finds column 4.
            if (i >= fixed && i < first) continue;
            edge += size(i);
            if (at < edge) return i;
        }
        return -1;
    };
    col = find(p.X, ColCount_, FixedCols_, LeftCol_, [&](int32_t c) { return ColWidths(c); });
    row = find(p.Y, RowCount(), FixedRows_, TopRow_, [&](int32_t r) { return RowHeights(r); });
    return col >= 0 && row >= 0;
}

void TStringGridModel::ClampCurrent() {
    Col_ = std::clamp(Col_, FixedCols_, ColCount_ - 1);
    Row_ = std::clamp(Row_, FixedRows_, RowCount() - 1);
    // The range shrinks to the current cell even when that did not move, as its old corners may be
    // gone.
    Selection_ = {Col_, Row_, Col_, Row_};
    TopRow_ = std::clamp(TopRow_, FixedRows_, std::max(FixedRows_, RowCount() - 1));
    LeftCol_ = std::clamp(LeftCol_, FixedCols_, ColCount_ - 1);
}

void TStringGridModel::Changed() {
    // The hook is empty while the model is being constructed and when no control is attached.
    if (OnInvalidate) OnInvalidate();
}

} // namespace ui::packs
