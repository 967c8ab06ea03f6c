/*
 * Turns mouse, keyboard and paint calls into operations on the inherited grid model. Input ends in
 * the model's moving and editing methods, and the model reports changes through OnInvalidate,
 * which the constructor ties to the control's repaint. A press remembers its cell so that the
 * later click can report it. The number of visible cells, which the model needs for scrolling, is
 * worked out here from the client size.
 */
#include "platform/ui/packs/StringGrid.h"

#include "platform/ui/ControlLook.h"
#include "platform/ui/Form.h"
#include "platform/ui/WinNames.h"

namespace ui::packs {

TAdvStringGrid::TAdvStringGrid(TComponent* owner) : TCustomControl(owner) {
    SetTabStop(true);
    SetColor(clWindow);
    OnInvalidate = [this] { Invalidate(); };
}

TAdvStringGrid::~TAdvStringGrid() {
    // The hook captures this; once it is empty, Changed() no longer reaches a control that is
    // being destroyed.
    OnInvalidate = nullptr;
}

TRect TAdvStringGrid::ScreenCellRect(int32_t col, int32_t row) const {
    TRect r = CellRect(col, row);
    if (r.IsEmpty()) return r;
    TPoint origin = ClientOrigin();
    return Rect(r.Left + origin.X, r.Top + origin.Y, r.Right + origin.X, r.Bottom + origin.Y);
}

bool TAdvStringGrid::UserSelect(std::string_view item) {
    if (!Editing() || (EditingType() != edComboList && EditingType() != edComboEdit)) return false;
    if (std::find(ComboItems.begin(), ComboItems.end(), item) == ComboItems.end()) return false;
    SetEditText(std::string(item));
    CommitEdit();
    return true;
}

void TAdvStringGrid::UpdateVisibleCells() {
    // Whole data cells that fit beside and below the fixed ones, with default sizes.
    int32_t width = ClientWidth(), height = ClientHeight();
    for (int32_t c = 0; c < FixedCols(); ++c) width -= ColWidths(c);
    for (int32_t r = 0; r < FixedRows(); ++r) height -= RowHeights(r);
    // With a client width of 384 and one fixed column of 64, 320 / 64 gives 5 columns. The inner
    // max keeps a zero default size out of the division; the outer one keeps one cell when the
    // fixed part fills the window.
    SetVisibleCells(std::max(1, width / std::max(1, DefaultColWidth)),
                    std::max(1, height / std::max(1, DefaultRowHeight)));
}

void TAdvStringGrid::BoundsChanged(bool moved, bool resized) {
    TCustomControl::BoundsChanged(moved, resized);
    if (resized) UpdateVisibleCells();
}

void TAdvStringGrid::OpenEditorOnEntry() {
    // Asked before the flag is read, because EditorType resets ComboDropDownOnEntry and lets the
    // owner set it for this cell.
    TGridEditorType type = EditorType(Col(), Row());
    bool listOpensAtOnce = (type == edComboList || type == edComboEdit) && ComboDropDownOnEntry;
    if (listOpensAtOnce || HasOption(goAlwaysShowEditor)) BeginEdit();
}

void TAdvStringGrid::MouseSelect(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
    if (TCustomForm* form = ParentForm(); form && CanFocus()) form->FocusControl(this);
    // Cleared first, so that a press beside the cells leaves MouseClick nothing to report from an
    // earlier press.
    PressedCol_ = PressedRow_ = -1;
    int32_t col = 0, row = 0;
    if (!MouseToCell({x, y}, col, row)) return;
    PressedCol_ = col;
    PressedRow_ = row;
    if (button != mbLeft) return;
    if (row < FixedRows()) {
        if (OnHeaderClick) OnHeaderClick(this, col);
        return;
    }
    // A refused move ends here, so a cell the owner did not let the user enter is neither ticked
    // nor opened.
    if (IsFixed(col, row) || !MoveTo(col, row, (shift & ssShift) != 0)) return;
    if (HasCheckBox(col, row))
        ToggleCheckBox(col, row);
    else
        OpenEditorOnEntry();
}

void TAdvStringGrid::MouseClick() {
    if (PressedCol_ >= 0 && OnClickCell) OnClickCell(this, PressedRow_, PressedCol_);
    TCustomControl::MouseClick();
}

void TAdvStringGrid::DefaultKeyDown(WORD key, TShiftState shift) {
    // Column widths and fixed counts can change without a resize, so the cells are counted again
    // before a key scrolls.
    UpdateVisibleCells();
    bool extend = (shift & ssShift) != 0;
    if (Editing()) {
        if (key == VK_RETURN && CommitEdit() && HasOption(goEnterMoves))
            MoveToNextCell();
        else if (key == VK_ESCAPE)
            CancelEdit();
        return;
    }
    switch (key) {
    case VK_LEFT:
        MoveTo(Col() - 1, Row(), extend);
        break;
    case VK_RIGHT:
        MoveTo(Col() + 1, Row(), extend);
        break;
    case VK_UP:
        MoveTo(Col(), Row() - 1, extend);
        break;
    case VK_DOWN:
        MoveTo(Col(), Row() + 1, extend);
        break;
    case VK_TAB:
        if (HasOption(goTabs)) MoveToNextCell();
        break;
    case VK_RETURN:
        if (HasOption(goEnterMoves)) MoveToNextCell();
        break;
    case VK_F2:
        BeginEdit();
        break;
    case VK_SPACE:
        ToggleCheckBox(Col(), Row());
        break;
    case VK_ESCAPE:
        // With goEnterMoves, DialogCode claims all keys, so the form depends on this call to learn
        // of the Escape.
        if (TCustomForm* form = ParentForm()) form->HandleDialogKey(key, shift);
        break;
    default:
        TCustomControl::DefaultKeyDown(key, shift);
        break;
    }
}

void TAdvStringGrid::DefaultKeyPress(char key) {
    if (key == '\b') {
        if (Editing() && !EditText().empty()) SetEditText(EditText().substr(0, EditText().size() - 1));
        return;
    }
    // The cast matters where char is signed: byte 0xE9 would be -23 and pass for a control
    // character, while as uint8_t it is 233. On a check-box cell the space has done its work as a
    // key and must not become text.
    if (uint8_t(key) < 32 || HasCheckBox(Col(), Row())) return;
    if (Editing()) {
        if (EditingType() != edComboList) SetEditText(EditText() + key);
    } else if (BeginEdit() && EditingType() != edComboList) {
        // Replaces the cell's text, which BeginEdit has just loaded.
        SetEditText(std::string(1, key));
    }
}

void TAdvStringGrid::Paint() {
    TCanvas& canvas = Canvas();
    canvas.Brush().SetColor(Color());
    canvas.FillRect(ClientRect());
    for (int32_t row = 0; row < RowCount(); ++row) {
        for (int32_t col = 0; col < ColCount(); ++col) {
            TRect rect = CellRect(col, row);
            // CellRect is empty for scrolled-out cells but still gives a rectangle for cells past
            // the right or bottom edge, hence the test against the client size.
            if (!rect.IsEmpty() && rect.Left < ClientWidth() && rect.Top < ClientHeight())
                PaintCell(col, row, rect);
        }
    }
}

void TAdvStringGrid::PaintCell(int32_t col, int32_t row, const TRect& rect) {
    TCanvas& canvas = Canvas();
    win::COLORREF own = CellColor(col, row);
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(own != kGridDefaultColor ? TColor(own) : IsFixed(col, row) ? clBtnFace : Color());
    canvas.FillRect(rect);
    if (HasOption(goGridLines)) {
        canvas.Pen().SetColor(clBtnShadow);
        // For a cell from (0, 0) to (64, 24) the pen goes from (63, 0) to (63, 23) and on to (-1,
        // 23), along the right and bottom edges inside the cell.
        canvas.MoveTo(rect.Right - 1, rect.Top);
        canvas.LineTo(rect.Right - 1, rect.Bottom - 1);
        canvas.LineTo(rect.Left - 1, rect.Bottom - 1);
        if (IsFixed(col, row)) canvas.DrawEdge(rect, gdi::BDR_RAISEDINNER); // a header stands out
    }
    if (OnDrawCell) {
        OnDrawCell(this, col, row, rect);
        return;
    }
    bool checked = false;
    if (GetCheckBoxState(col, row, checked)) {
        int32_t x = (rect.Left + rect.Right) / 2 - 6, y = (rect.Top + rect.Bottom) / 2 - 6;
        DrawCheckBox(canvas, TPoint{x, y}, checked ? cbChecked : cbUnchecked, EnabledWithParents());
        return;
    }
    PaintCellText(col, row, rect);
}

void TAdvStringGrid::PaintCellText(int32_t col, int32_t row, const TRect& rect) {
    // Indexed by TGridCellAlignment, so the order must stay left, right, centre as in that enum.
    static constexpr UINT kAlignment[] = {gdi::DT_LEFT, gdi::DT_RIGHT, gdi::DT_CENTER};
    TCanvas& canvas = Canvas();
    const bool edited = Editing() && col == Col() && row == Row();
    const std::string& text = edited ? EditText() : Cells(col, row);
    TRect box = Rect(rect.Left + 2, rect.Top, rect.Right - 2, rect.Bottom);
    const UINT alignment = kAlignment[CellAlignment(col, row)] | gdi::DT_NOPREFIX;
    canvas.Brush().SetStyle(bsClear);
    // Broken lines are centred by measuring them first (DT_VCENTER holds for one line only); a
    // cell too low for them keeps its text on one line.
    TRect measured = box;
    // DT_CALCRECT draws nothing and changes the rectangle it is given, which is why it gets a copy
    // of box.
    const int32_t height =
        WordWrap ? canvas.DrawText(text, measured, alignment | gdi::DT_WORDBREAK | gdi::DT_CALCRECT) : 0;
    if (!WordWrap || height > box.Height()) {
        canvas.DrawText(text, box, alignment | gdi::DT_VCENTER | gdi::DT_SINGLELINE);
        return;
    }
    // A text 32 high in a box 48 high starts 8 further down.
    box.Top += (box.Height() - height) / 2;
    canvas.DrawText(text, box, alignment | gdi::DT_WORDBREAK);
}

LRESULT TAdvStringGrid::DialogCode() const {
    LRESULT code = DLGC_WANTARROWS | DLGC_WANTCHARS;
    if (HasOption(goTabs)) code |= DLGC_WANTTAB;
    // Without this flag a dialog would take Enter and Escape for its own buttons while a text is
    // being edited.
    if (Editing() || HasOption(goEnterMoves)) code |= DLGC_WANTALLKEYS;
    return code;
}

} // namespace ui::packs
