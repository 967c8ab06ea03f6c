#pragma once
// What a string grid holds, apart from its window: cells with fixed header rows and columns,
// per-cell colour, alignment, hint and check box, the current cell and the selected range, the
// in-place edit of one cell, a row filter, and column widths and row heights. The control
// (StringGrid.h) draws it and feeds it mouse and keys.
//
// Rules:
// - Cell reads outside the grid give an empty text; writes outside it are ignored.
// - Colour, alignment and hint: the value stored for the cell, then the owner's event, which
//   may change it.
// - Editing: a cell can be edited when it is not fixed, goEditing is on, the editor type is not
//   edNone or edCheckBox, and OnCanEditCell agrees. Committing asks OnCellValidate, which may
//   rewrite the text or refuse it; a refused cell keeps the text it had before the edit.
// - Moving the current cell commits an open edit first, then asks OnCellChanging and, when the
//   row changes, OnRowChanging; either can refuse the move.
// - A filter keeps the data rows whose cells match every condition; rows then count among the
//   shown rows only. A condition is a list of patterns separated by ";" ("?" one character,
//   "*" any run, ASCII case ignored). Removing the filter brings the hidden rows back in their
//   places, edits of the shown rows kept.
#include "platform/ui/packs/GridTexts.h"
#include "platform/win/WinTypes.h"

#include <functional>
#include <string>
#include <vector>

namespace ui::packs {

enum TGridCellAlignment { gaLeft, gaRight, gaCenter };

enum TGridEditorType { edNone, edNormal, edComboList, edComboEdit, edCheckBox, edMixedCase };

using TGridOptions = uint32_t;
inline constexpr TGridOptions goEditing = 1;
inline constexpr TGridOptions goRangeSelect = 2;
inline constexpr TGridOptions goColSizing = 4;
inline constexpr TGridOptions goTabs = 8;
inline constexpr TGridOptions goEnterMoves = 16; // Enter moves to the next cell, left to right
inline constexpr TGridOptions goAlwaysShowEditor = 32;
inline constexpr TGridOptions goGridLines = 64;

inline constexpr win::COLORREF kGridDefaultColor = 0x1FFFFFFF; // the grid's own colour

struct TGridRect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    friend bool operator==(const TGridRect&, const TGridRect&) = default;
};

struct TGridFilterCondition {
    int32_t Column = 0;
    std::string Condition;
};

class TStringGridModel {
public:
    TStringGridModel();

    int32_t ColCount() const { return ColCount_; }
    void SetColCount(int32_t count);
    // Shown rows; changing the count drops an active filter first.
    int32_t RowCount() const { return int32_t(Shown_.size()); }
    void SetRowCount(int32_t count);
    int32_t FixedRows() const { return FixedRows_; }
    void SetFixedRows(int32_t count);
    int32_t FixedCols() const { return FixedCols_; }
    void SetFixedCols(int32_t count);
    bool IsFixed(int32_t col, int32_t row) const { return col < FixedCols_ || row < FixedRows_; }
    bool Contains(int32_t col, int32_t row) const;

    TGridOptions Options() const { return Options_; }
    void SetOptions(TGridOptions options) { Options_ = options; }
    bool HasOption(TGridOptions option) const { return (Options_ & option) != 0; }

    const std::string& Cells(int32_t col, int32_t row) const;
    void SetCells(int32_t col, int32_t row, std::string text);
    void ClearRow(int32_t row);
    // Removes the shown row; the rows below move up.
    void RemoveRow(int32_t row);

    void SetCellColor(int32_t col, int32_t row, win::COLORREF color);
    void SetCellAlignment(int32_t col, int32_t row, TGridCellAlignment alignment);
    void SetCellHint(int32_t col, int32_t row, std::string hint);
    win::COLORREF CellColor(int32_t col, int32_t row) const;
    TGridCellAlignment CellAlignment(int32_t col, int32_t row) const;
    std::string CellHint(int32_t col, int32_t row) const;

    void AddCheckBox(int32_t col, int32_t row, bool checked);
    void RemoveCheckBox(int32_t col, int32_t row);
    bool HasCheckBox(int32_t col, int32_t row) const;
    // False for a cell without a check box.
    bool GetCheckBoxState(int32_t col, int32_t row, bool& checked) const;
    void SetCheckBoxState(int32_t col, int32_t row, bool checked);
    // A user's tick: toggles and tells OnCheckBoxClick; false for a cell without a box.
    bool ToggleCheckBox(int32_t col, int32_t row);

    // Current cell, selection, scrolling.
    int32_t Col() const { return Col_; }
    int32_t Row() const { return Row_; }
    // False when refused or outside the data cells; extend keeps the range's anchor.
    bool MoveTo(int32_t col, int32_t row, bool extend = false);
    bool MoveToNextCell();
    TGridRect Selection() const { return Selection_; }
    int32_t SelectedRowCount() const { return Selection_.Bottom - Selection_.Top + 1; }
    int32_t SelectedCellCount() const {
        return SelectedRowCount() * (Selection_.Right - Selection_.Left + 1);
    }
    int32_t TopRow() const { return TopRow_; }
    int32_t LeftCol() const { return LeftCol_; }
    void SetTopRow(int32_t row);
    // Data rows and columns that fit in the window; the control sets them from its size.
    void SetVisibleCells(int32_t cols, int32_t rows);
    void ScrollInView(int32_t col, int32_t row);

    // In-place editing of the current cell.
    TGridEditorType EditorType(int32_t col, int32_t row);
    bool CanEdit(int32_t col, int32_t row);
    // Opens the editor on the current cell with its text; false when it cannot be edited.
    bool BeginEdit();
    bool Editing() const { return Editing_; }
    TGridEditorType EditingType() const { return EditingType_; }
    const std::string& EditText() const { return EditText_; }
    // The text the editor holds now (a mixed-case editor writes its words capitalised).
    void SetEditText(std::string text);
    // Ends the edit through OnCellValidate; false when the text was refused.
    bool CommitEdit();
    void CancelEdit();
    // The drop-down items of a list editor, filled by the owner in OnGetEditorType.
    std::vector<std::string> ComboItems;
    // A list editor opens its list as soon as it starts.
    bool ComboDropDownOnEntry = false;

    // Row filter.
    std::vector<TGridFilterCondition> Filter;
    void ApplyFilter();
    void RemoveFilter();
    bool FilterActive() const { return FilterActive_; }
    // The row's place in the unfiltered grid.
    int32_t RealRowIndex(int32_t row) const;

    // Geometry in pixels; rows and columns without their own size use the defaults.
    int32_t DefaultColWidth = 64;
    int32_t DefaultRowHeight = 24;
    int32_t ColWidths(int32_t col) const;
    void SetColWidths(int32_t col, int32_t width);
    int32_t RowHeights(int32_t row) const;
    void SetRowHeights(int32_t row, int32_t height);
    // Client rectangle of a cell: fixed rows and columns stay put, the rest scrolls; empty when
    // the cell is scrolled out.
    win::TRect CellRect(int32_t col, int32_t row) const;
    // The cell under a client point; false when none.
    bool MouseToCell(win::TPoint p, int32_t& col, int32_t& row) const;

    std::function<void(int32_t col, int32_t row, win::COLORREF& color)> OnGetCellColor;
    std::function<void(int32_t row, int32_t col, TGridCellAlignment& alignment)> OnGetAlignment;
    std::function<void(int32_t row, int32_t col, std::string& hint)> OnGridHint;
    std::function<void(int32_t col, int32_t row, TGridEditorType& editor)> OnGetEditorType;
    std::function<void(int32_t row, int32_t col, bool& canEdit)> OnCanEditCell;
    std::function<void(int32_t col, int32_t row, std::string& value, bool& valid)> OnCellValidate;
    std::function<void(int32_t oldRow, int32_t oldCol, int32_t newRow, int32_t newCol, bool& allow)>
        OnCellChanging;
    std::function<void(int32_t oldRow, int32_t newRow, bool& allow)> OnRowChanging;
    std::function<void(int32_t col, int32_t row, bool state)> OnCheckBoxClick;
    std::function<void()> OnInvalidate;

private:
    struct TCell {
        std::string Text;
        win::COLORREF Color = kGridDefaultColor;
        TGridCellAlignment Alignment = gaLeft;
        std::string Hint;
        bool HasCheckBox = false;
        bool Checked = false;
    };
    using TRow = std::vector<TCell>;

    std::vector<TRow> Rows_;     // every row, filtered or not
    std::vector<int32_t> Shown_; // shown row -> index into Rows_
    int32_t ColCount_ = 5;
    int32_t FixedRows_ = 1;
    int32_t FixedCols_ = 1;
    TGridOptions Options_ = goGridLines;
    bool FilterActive_ = false;
    int32_t Col_ = 1;
    int32_t Row_ = 1;
    TGridRect Selection_{1, 1, 1, 1};
    int32_t TopRow_ = 1;
    int32_t LeftCol_ = 1;
    int32_t VisibleCols_ = 4;
    int32_t VisibleRows_ = 4;
    std::vector<int32_t> ColWidths_;
    std::vector<int32_t> RowHeights_;
    bool Editing_ = false;
    TGridEditorType EditingType_ = edNormal;
    std::string EditText_;

    TCell* Cell(int32_t col, int32_t row);
    const TCell* Cell(int32_t col, int32_t row) const;
    void ClampCurrent();
    void Changed();
};

} // namespace ui::packs
