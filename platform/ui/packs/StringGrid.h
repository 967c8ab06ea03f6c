#pragma once
// The string grid control: a TStringGridModel (cells, editing, filter) with a window, the mouse
// and the keys.
//
// Rules:
// - A left press on a data cell makes it current (Shift extends the range); a press on a
//   check-box cell ticks it; a list editor set to open on entry, or goAlwaysShowEditor, opens
//   the editor. The completed click runs OnClickCell (also for fixed cells), then OnClick; a
//   press on a fixed-row cell runs OnHeaderClick.
// - Keys, after OnKeyDown (when it left the key set): arrows move (Shift extends), Tab with
//   goTabs and Enter with goEnterMoves go to the next cell left to right, F2 opens the editor,
//   Space ticks a check-box cell. While editing, Enter commits (and, when the text was
//   accepted, moves on with goEnterMoves) and Escape cancels. A typed character opens the editor on the
//   current cell with that character as its text (typing replaces), or goes into the open editor.
// - While editing or with goEnterMoves the grid keeps Enter and Escape from the form; Escape
//   with no edit open is still handed to the form.
// - Painting: each shown cell is filled with its colour (fixed cells clBtnFace, others the
//   grid's Color unless the cell has its own), then OnDrawCell draws it when set, else the
//   grid draws its check box or its text (the editor's text while it is being edited) with
//   the cell's alignment; grid lines follow goGridLines, and with them fixed cells are raised.
#include "platform/ui/CustomControl.h"
#include "platform/ui/packs/StringGridModel.h"

namespace ui::packs {

using TClickCellEvent = std::function<void(TObject* Sender, int32_t ARow, int32_t ACol)>;
using TGridHeaderClickEvent = std::function<void(TObject* Sender, int32_t ACol)>;
// Owner painting of a cell on the grid's Canvas; the background is filled already.
using TDrawCellEvent = std::function<void(TObject* Sender, int32_t ACol, int32_t ARow, TRect Rect)>;

class TAdvStringGrid : public TCustomControl, public TStringGridModel {
public:
    explicit TAdvStringGrid(TComponent* owner);
    ~TAdvStringGrid() override;

    // A cell's rectangle in screen coordinates (empty when scrolled out).
    TRect ScreenCellRect(int32_t col, int32_t row) const;
    // Picks an item of the open list editor (what a user does in its drop-down).
    bool UserSelect(std::string_view item) override;

    TClickCellEvent OnClickCell;
    TGridHeaderClickEvent OnHeaderClick;
    TDrawCellEvent OnDrawCell;
    // Cell texts break between words onto further lines, centred in the cell's height, where the
    // cell is high enough for them.
    bool WordWrap = false;

protected:
    void MouseSelect(TMouseButton button, TShiftState shift, int32_t x, int32_t y) override;
    void MouseClick() override;
    void DefaultKeyDown(WORD key, TShiftState shift) override;
    void DefaultKeyPress(char key) override;
    LRESULT DialogCode() const override;
    void BoundsChanged(bool moved, bool resized) override;
    void Paint() override;

private:
    int32_t PressedCol_ = -1;
    int32_t PressedRow_ = -1;

    void UpdateVisibleCells();
    void OpenEditorOnEntry();
    void PaintCell(int32_t col, int32_t row, const TRect& rect);
    void PaintCellText(int32_t col, int32_t row, const TRect& rect);
};

} // namespace ui::packs
