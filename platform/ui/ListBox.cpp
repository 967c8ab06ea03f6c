/*
 * Keeps a selection flag per item beside the item list, plus the current item and the anchor where
 * a Shift range starts. User choices by mouse, key or UserSelect all pass through Press, which
 * applies the modifier rules; the setters used by code change the same state without calling
 * Click. Painting starts at the top index and reads the flags through Selected.
 */
#include "platform/ui/ListBox.h"

#include "platform/gdi/GdiTypes.h"
#include "platform/ui/ControlLook.h"

#include "platform/ui/KeyboardState.h"
#include "platform/ui/WinNames.h"

#include <algorithm>

namespace ui {

TListBox::TListBox(TComponent* owner) : TWinControl(owner) {
    SetTabStop(true);
    SetColor(clWindow);
    SetBounds(0, 0, 121, 97);
    Items_.OnChange = [this](TObject*) {
        // The flags must match the item count, since other methods check an index against Count
        // and then use it on Selected_.
        Selected_.assign(size_t(Items_.Count()), false);
        ItemIndex_ = Anchor_ = -1;
        // With 3 items left, a top index of 5 drops to 2; an empty list gives 0.
        TopIndex_ = std::min(TopIndex_, std::max(0, Items_.Count() - 1));
        Invalidate();
    };
}

void TListBox::SetItemIndex(int32_t index) {
    if (index < -1 || index >= Count()) index = -1;
    ItemIndex_ = index;
    // With multiple selection the current item moves without touching the flags.
    if (!MultiSelect_) {
        Selected_.assign(size_t(Count()), false);
        if (index >= 0) Selected_[size_t(index)] = true;
    }
    Invalidate();
}

void TListBox::SetMultiSelect(bool v) {
    MultiSelect_ = v;
    // Going back to single selection this way leaves at most the current item selected.
    SetItemIndex(ItemIndex_);
}

bool TListBox::Selected(int32_t index) const {
    return index >= 0 && index < Count() && Selected_[size_t(index)];
}

void TListBox::SetSelected(int32_t index, bool selected) {
    if (index < 0 || index >= Count()) return;
    if (!MultiSelect_) {
        // Deselecting the current item leaves none; deselecting another one keeps the current
        // item.
        SetItemIndex(selected ? index : (ItemIndex_ == index ? -1 : ItemIndex_));
        return;
    }
    Selected_[size_t(index)] = selected;
    Invalidate();
}

int32_t TListBox::SelCount() const {
    // -1 tells callers that a count has no meaning in single selection.
    if (!MultiSelect_) return -1;
    return int32_t(std::count(Selected_.begin(), Selected_.end(), true));
}

void TListBox::ClearSelection() {
    Selected_.assign(size_t(Count()), false);
    if (!MultiSelect_) ItemIndex_ = -1;
    Invalidate();
}

void TListBox::SelectAll() {
    if (MultiSelect_) Selected_.assign(size_t(Count()), true);
    Invalidate();
}

void TListBox::SetTopIndex(int32_t v) {
    TopIndex_ = std::clamp(v, 0, std::max(0, Count() - 1));
}

int32_t TListBox::ItemAtPos(TPoint point, bool existing) const {
    if (point.Y < 0) return existing ? -1 : 0;
    // With top index 2 and height 13, y = 30 gives 2 + 2 = item 4.
    int32_t index = TopIndex_ + point.Y / ItemHeight_;
    if (index < Count()) return index;
    return existing ? -1 : Count();
}

TRect TListBox::ItemRect(int32_t index) const {
    // Items above the top index get negative positions.
    int32_t top = (index - TopIndex_) * ItemHeight_;
    return win::Rect(0, top, ClientWidth(), top + ItemHeight_);
}

void TListBox::Press(int32_t index, TShiftState shift) {
    if (index < 0 || index >= Count()) return;
    if (!MultiSelect_) {
        SetItemIndex(index);
    } else if ((shift & ssCtrl) && ExtendedSelect_) {
        // The toggled item also becomes the anchor for a later Shift press.
        Selected_[size_t(index)] = !Selected_[size_t(index)];
        ItemIndex_ = Anchor_ = index;
    } else if ((shift & ssShift) && ExtendedSelect_ && Anchor_ >= 0) {
        // Anchor 5 and index 2 select items 2 to 5. The anchor stays at 5, so the next Shift press
        // measures from there again.
        Selected_.assign(size_t(Count()), false);
        for (int32_t i = std::min(Anchor_, index); i <= std::max(Anchor_, index); ++i)
            Selected_[size_t(i)] = true;
        ItemIndex_ = index;
    } else {
        Selected_.assign(size_t(Count()), false);
        Selected_[size_t(index)] = true;
        ItemIndex_ = Anchor_ = index;
    }
    Invalidate();
}

void TListBox::MouseSelect(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
    if (CanFocus() && !Focused()) SetFocus();
    // A press below the last item gives -1, which Press ignores, so the selection stays.
    if (button == mbLeft) Press(ItemAtPos(TPoint{x, y}, true), shift);
}

bool TListBox::UserSelect(std::string_view item) {
    int32_t index = Items_.IndexOf(item);
    if (index < 0) return false;
    if (index < TopIndex_) TopIndex_ = index;
    // Selection comes before Click, so the click handler sees the new state.
    Press(index, KeyboardShiftState());
    Click();
    return true;
}

void TListBox::DefaultKeyDown(WORD key, TShiftState shift) {
    if (Count() == 0) return;
    int32_t index = ItemIndex_;
    switch (key) {
    case VK_UP:
        // With no current item (-1), Up and Down both land on item 0.
        index = std::max(index - 1, 0);
        break;
    case VK_DOWN:
        index = std::min(index + 1, Count() - 1);
        break;
    case VK_HOME:
        index = 0;
        break;
    case VK_END:
        index = Count() - 1;
        break;
    default:
        return;
    }
    // Ctrl is dropped, or a move would toggle the item; Shift still extends the range.
    Press(index, shift & ~ssCtrl);
    Click();
}

LRESULT TListBox::DialogCode() const {
    return DLGC_WANTARROWS | DLGC_WANTCHARS;
}

void TListBox::PaintControl(TCanvas& canvas) {
    TRect inner = DrawFace(canvas, win::Rect(0, 0, Width(), Height()), Color(), gdi::EDGE_SUNKEN);
    for (int32_t i = TopIndex_; i < Count(); ++i) {
        TRect row = ItemRect(i);
        row.Left = inner.Left;
        row.Right = inner.Right;
        // ItemRect counts from 0, so rows are shifted to start inside the frame.
        row.Top += inner.Top;
        row.Bottom += inner.Top;
        if (row.Top >= inner.Bottom) break;
        bool selected = Selected(i);
        if (selected) {
            canvas.Brush().SetColor(clHighlight);
            canvas.FillRect(row);
        }
        // Set for each row, because the canvas would otherwise keep the highlight colour of the
        // row before.
        canvas.Font().SetColor(selected ? clHighlightText : Font().Color());
        DrawCaption(canvas, row, Items_[i], gdi::DT_SINGLELINE | gdi::DT_NOPREFIX, EnabledWithParents());
    }
}

} // namespace ui
