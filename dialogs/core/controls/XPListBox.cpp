/*
 * Draws and drives a list of text rows with its own border, scroll bars and selection. Changes of
 * size, font, scroll style or string count end in UpdateLayout, which measures the rows, decides
 * which bars show and clamps both scroll positions; painting, hit testing and paging rely on the
 * figures it leaves behind. Mouse and keys move the current item through SetItemIndex, which
 * scrolls it into view, and then adjust the items' Selected flags from Anchor_ and DragEnd_. The
 * border lies inside the control's bounds, so the client geometry is inset by BorderSize
 * throughout.
 */
#include "dialogs/core/controls/XPListBox.h"

#include "camdata/NaturalTextOrder.h"
#include "dialogs/core/controls/XPUtils.h"
#include "platform/ui/KeyboardState.h"
#include "platform/ui/TextMeasure.h"
#include "platform/win/Buffer.h"
#include "platform/win/Messages.h"
#include "platform/win/SystemMetrics.h"
#include "platform/win/VirtualKeys.h"
#include "platform/win/WindowStyles.h"

#include <algorithm>

namespace dialogs {

namespace {

constexpr int32_t kTextIndent = 2;
// Covers the indent of 2 at the left and leaves as much at the right of the widest text.
constexpr int32_t kContentMargin = 4;

} // namespace

TXPListBox::TXPListBox(ui::TComponent* owner) : ui::TCustomControl(owner) {
    SetBounds(0, 0, 121, 97);
    SetTabStop(true);
    SetDoubleBuffered(true);
    SetControlStyle(ControlStyle() | ui::csClickEvents | ui::csDoubleClicks);
    SetParentColor(false);
    SetColor(Colors_.Color());

    BottomPanel_ = NewPanel(this, ui::alBottom);
    BottomPanel_->SetHeight(win::GetSystemMetrics(win::SM_CYHSCROLL));
    RightPanel_ = NewPanel(this, ui::alRight);
    RightPanel_->SetWidth(win::GetSystemMetrics(win::SM_CXVSCROLL));
    // Sits at the right end of the bottom panel, as wide as the vertical bar, so that the
    // horizontal bar stops short of the corner when both bars show.
    CornerPanel_ = NewPanel(BottomPanel_, ui::alRight);
    CornerPanel_->SetWidth(win::GetSystemMetrics(win::SM_CXVSCROLL));

    VerticalBar_ = new T_ScrollBar(this); // owned by the list box as a component
    VerticalBar_->SetKind(ui::sbVertical);
    VerticalBar_->SetSmallChange(1);
    VerticalBar_->SetTabStop(false);
    VerticalBar_->SetAlign(ui::alClient);
    VerticalBar_->SetParent(RightPanel_);
    // Bar and list drive each other: SetTopIndex moves the bar in turn, and its test for an
    // unchanged index ends the circle.
    VerticalBar_->OnChange = [this](ui::TObject*) { SetTopIndex(VerticalBar_->Position()); };

    HorizontalBar_ = new T_ScrollBar(this);
    HorizontalBar_->SetKind(ui::sbHorizontal);
    HorizontalBar_->SetSmallChange(4);
    HorizontalBar_->SetLargeChange(40);
    HorizontalBar_->SetTabStop(false);
    HorizontalBar_->SetAlign(ui::alClient);
    HorizontalBar_->SetParent(BottomPanel_);
    HorizontalBar_->OnChange = [this](ui::TObject*) { SetHorizontalOffset(HorizontalBar_->Position()); };

    RightPanel_->Hide();
    BottomPanel_->Hide();
    UpdateLayout();
}

TXPListBox::~TXPListBox() = default;

ui::TPanel* TXPListBox::NewPanel(ui::TWinControl* parent, ui::TAlign align) {
    auto* panel = new ui::TPanel(this); // owned by the list box as a component
    panel->SetCaption("");
    panel->SetBevelOuter(ui::bvNone);
    panel->SetBevelInner(ui::bvNone);
    panel->SetParent(parent);
    panel->SetParentColor(true);
    panel->SetAlign(align);
    return panel;
}

// --- properties ---

void TXPListBox::SetItems(const ui::TStringList& items) {
    Items_.Assign(items);
    UpdateLayout();
}

void TXPListBox::SetSelected(int32_t index, bool selected) {
    Items_.Item(index).Selected = selected;
    Invalidate();
}

void TXPListBox::SetScrollBars(TXPScrollStyle style) {
    if (style == ScrollBars_) return;
    ScrollBars_ = style;
    UpdateLayout();
}

void TXPListBox::SetAlphaNumericSorting(bool value) {
    if (value == AlphaNumericSorting_) return;
    AlphaNumericSorting_ = value;
    // The order matters to a sorted list only; an unsorted one keeps its rows as they are.
    if (Sorted()) {
        Items_.Resort();
        Invalidate();
    }
}

void TXPListBox::SetFlat(bool flat) {
    if (flat == Flat_) return;
    Flat_ = flat;
    BottomPanel_->SetParentColor(true);
    // The border is part of the window style chosen in CreateParams, so the window has to be made
    // anew. The layout follows because BorderSize, and with it the client area, may change.
    RecreateWnd();
    UpdateLayout();
    Invalidate();
}

void TXPListBox::SetMultiSelect(bool value) {
    if (value == MultiSelect_) return;
    MultiSelect_ = value;
    // Leaving multiple selection keeps the current item as the only selected one, or none when
    // there is no current item.
    if (!MultiSelect_)
        for (int32_t i = 0; i < Count(); ++i) Items_.Item(i).Selected = i == ItemIndex_;
    Invalidate();
}

void TXPListBox::SetSorted(bool sorted) {
    Items_.SetSorted(sorted);
    Invalidate();
}

void TXPListBox::ColorsColorChanged() {
    SetColor(Colors_.Color());
    BottomPanel_->SetColor(Colors_.Color());
}

// Painting takes the background from Colors_, not from the control's own colour, so a colour
// inherited from the parent has to be copied there.
void TXPListBox::ColorChanged() {
    if (ParentColor()) Colors_.KeepColor(Color());
    ui::TCustomControl::ColorChanged();
}

int TXPListBox::CompareStrings(const std::string& a, const std::string& b) const {
    return AlphaNumericSorting_ ? NaturalCompareText(a, b) : CompareTextCI(a, b);
}

std::string TXPListBox::Text() const {
    return ItemIndex_ >= 0 && ItemIndex_ < Count() ? Items_[ItemIndex_] : std::string();
}

// A text that matches no item gives a negative index, which leaves the list without a current item
// unless the left button is down.
void TXPListBox::SetText(std::string_view text) {
    SetItemIndex(Items_.IndexOf(text));
}

bool TXPListBox::UserSelect(std::string_view item) {
    int32_t index = Items_.IndexOf(item);
    if (index < 0) return false;
    SetItemIndex(index);
    // Finishes the choice like a key press without Shift: the item becomes the anchor and, with
    // extended selection, the only selected one.
    AfterKey(0);
    return true;
}

// --- geometry ---

int32_t TXPListBox::BorderSize() const {
    return Flat_ ? win::GetSystemMetrics(win::SM_CXBORDER) : win::GetSystemMetrics(win::SM_CXEDGE);
}

// This size, the two offsets below and the viewport shift in PaintControl must use the same
// BorderSize, or mouse positions and drawn rows drift apart. A control smaller than its border
// gets an empty client area, not a negative one.
ui::TRect TXPListBox::ClientRect() const {
    const int32_t b = BorderSize();
    return ui::TRect{0, 0, std::max(0, Width() - 2 * b), std::max(0, Height() - 2 * b)};
}

ui::TPoint TXPListBox::ClientOrigin() const {
    const ui::TPoint outer = ui::TCustomControl::ClientOrigin();
    return ui::TPoint{outer.X + BorderSize(), outer.Y + BorderSize()};
}

ui::TPoint TXPListBox::ClientOffset() const {
    return ui::TPoint{BorderSize(), BorderSize()};
}

void TXPListBox::CreateParams(ui::TCreateParams& params) {
    ui::TCustomControl::CreateParams(params);
    params.Style |= win::WS_CLIPCHILDREN;
    if (Flat_)
        params.Style |= win::WS_BORDER;
    else
        params.ExStyle |= win::WS_EX_CLIENTEDGE;
}

void TXPListBox::CreateWnd() {
    ui::TCustomControl::CreateWnd();
    // Only now does a window handle exist, so the row height can be measured; until then
    // UpdateLayout works with a height of 1.
    UpdateLayout();
}

ui::TRect TXPListBox::RowRect(int32_t index) const {
    const int32_t top = (index - TopIndex_) * ItemHeight_;
    // Only the left edge moves with the horizontal offset. The text slides while the background
    // still reaches the right edge of the visible part.
    return ui::TRect{-HorizontalOffset_, top, VisibleWidth_, top + ItemHeight_};
}

int32_t TXPListBox::RowAt(int32_t y) const {
    // Division rounds towards zero, so a small negative y would land on the top row; one row above
    // it is returned instead, which lets an upward drag scroll. With TopIndex_ 4 and rows of 16
    // pixels, y 40 gives row 6 and y -5 gives row 3. The result can lie outside the items, and
    // callers must allow for that.
    if (y < 0) return TopIndex_ - 1;
    return y / ItemHeight_ + TopIndex_;
}

// --- layout ---

void TXPListBox::UpdateLayout() {
    // Sizing during construction comes before the scroll bars exist.
    if (LayingOut_ || !HorizontalBar_) return;
    // Showing panels and realigning can resize controls and lead back here; such nested calls
    // return at once.
    LayingOut_ = true;
    // Never below 1, since the row height is a divisor here and in RowAt.
    ItemHeight_ = 1;
    if (HandleAllocated()) ItemHeight_ = std::max(1, ui::TextHeight(Font()));
    int32_t widest = 0;
    for (int32_t i = 0; i < Count(); ++i) widest = std::max(widest, ui::TextExtent(Font(), Items_[i]).cx);
    ContentWidth_ = widest + kContentMargin;

    const int32_t barWidth = win::GetSystemMetrics(win::SM_CXVSCROLL);
    const int32_t barHeight = win::GetSystemMetrics(win::SM_CYHSCROLL);
    bool horizontal = BottomPanel_->Visible();
    bool vertical = RightPanel_->Visible();
    // Each bar's visibility changes the room of the other; a few rounds settle it.
    for (int32_t round = 0; round < 3; ++round) {
        // Take a 100 by 100 client area, bars of 16, rows of 10, ten items, content 110 wide and
        // both bars hidden. Round one wants the horizontal bar (100 < 110); that leaves 84 pixels
        // or 8 rows, so round two wants the vertical bar as well; round three finds both settled
        // with a width of 84.
        VisibleWidth_ = std::max(0, ClientWidth() - (vertical ? barWidth : 0));
        VisibleHeight_ = std::max(0, ClientHeight() - (horizontal ? barHeight : 0));
        VisibleRows_ = VisibleHeight_ / ItemHeight_;
        const bool wantH = ScrollBars_ == pssHorizontal || ScrollBars_ == pssBoth ||
                           (ScrollBars_ == pssAuto && VisibleWidth_ < ContentWidth_);
        const bool wantV = ScrollBars_ == pssVertical || ScrollBars_ == pssBoth ||
                           (ScrollBars_ == pssAuto && Count() > VisibleRows_);
        if (wantH == horizontal && wantV == vertical) break;
        horizontal = wantH;
        vertical = wantV;
    }
    BottomPanel_->SetVisible(horizontal);
    RightPanel_->SetVisible(vertical);
    CornerPanel_->SetVisible(vertical);
    Realign();

    if (!horizontal) HorizontalOffset_ = 0;
    // The offset may have become too large for a wider view or shorter texts: with content of 110
    // and a view of 84 it ends at 26.
    HorizontalOffset_ = std::clamp(HorizontalOffset_, 0, std::max(0, ContentWidth_ - VisibleWidth_));
    HorizontalBar_->SetParams(HorizontalOffset_, 0, std::max(0, ContentWidth_ - 1));
    HorizontalBar_->SetPageSize(std::min(VisibleWidth_, ContentWidth_ - 1));

    ClampTopIndex();
    if (Count() > 0) {
        const int32_t page = std::min(VisibleRows_, Count() - 1);
        // The old page size is taken away before the range changes and the new one set after it,
        // so that the old page is not combined with the new range. An empty list leaves the bar's
        // settings alone.
        VerticalBar_->SetPageSize(0);
        VerticalBar_->SetParams(TopIndex_, 0, Count() - 1);
        VerticalBar_->SetPageSize(page);
        // Paging by one row less than a page keeps a row of the previous view in sight.
        VerticalBar_->SetLargeChange(std::max(1, page - 1));
    }
    LayingOut_ = false;
    Invalidate();
}

// Neither moves the bar nor repaints, unlike SetTopIndex; callers go on to UpdateLayout, or are
// part of it, and that does both.
void TXPListBox::ClampTopIndex() {
    TopIndex_ = std::clamp(TopIndex_, 0, std::max(0, Count() - VisibleRows_));
}

void TXPListBox::SetTopIndex(int32_t index) {
    index = std::clamp(index, 0, std::max(0, Count() - VisibleRows_));
    if (index == TopIndex_) return;
    TopIndex_ = index;
    MoveVerticalBar();
    Invalidate();
}

void TXPListBox::MoveVerticalBar() {
    if (Count() > 0) VerticalBar_->SetPosition(TopIndex_);
}

void TXPListBox::SetHorizontalOffset(int32_t offset) {
    offset = std::clamp(offset, 0, std::max(0, ContentWidth_ - VisibleWidth_));
    if (offset == HorizontalOffset_) return;
    HorizontalOffset_ = offset;
    Invalidate();
}

void TXPListBox::Resize() {
    UpdateLayout();
    ui::TCustomControl::Resize();
}

void TXPListBox::FontChanged() {
    ui::TCustomControl::FontChanged();
    UpdateLayout();
}

void TXPListBox::EnabledChanged() {
    ui::TCustomControl::EnabledChanged();
    Invalidate();
}

// --- what the strings tell ---

void TXPListBox::StringReplaced(int32_t) {
    UpdateLayout();
}

void TXPListBox::StringInserted(int32_t) {
    UpdateLayout();
}

void TXPListBox::StringDeleted(int32_t) {
    // Deleting the last of five items while it is current moves the index from 4 to 3; once the
    // list is empty it becomes -1.
    if (ItemIndex_ >= Count()) ItemIndex_ = Count() - 1;
    ClampTopIndex();
    UpdateLayout();
}

void TXPListBox::StringsCleared() {
    ItemIndex_ = -1;
    TopIndex_ = 0;
    RowUnderMouse_ = -1;
    UpdateLayout();
}

void TXPListBox::StringsExchanged(int32_t, int32_t) {
    // Swapping two strings changes neither the count nor the widest text, so the layout stands and
    // a repaint is enough.
    Invalidate();
}

void TXPListBox::StringMoved(int32_t) {
    Invalidate();
}

void TXPListBox::StringsUpdated() {
    if (Count() == 0) {
        ItemIndex_ = -1;
        RowUnderMouse_ = -1;
    }
    if (ItemIndex_ >= Count()) ItemIndex_ = Count() - 1;
    ClampTopIndex();
    UpdateLayout();
}

// --- the current item and the selection ---

void TXPListBox::SetItemIndex(int32_t index) {
    // A drag above the first row gives a negative index and must stay on an item, so it counts as
    // 0 while the button is down. Otherwise a negative index means no current item. In an empty
    // list the next line turns either into -1.
    if (index < 0) index = MouseDown_ ? 0 : -1;
    if (index >= Count()) index = Count() - 1;
    if (index != ItemIndex_) {
        const int32_t old = ItemIndex_;
        ItemIndex_ = index;
        // With multiple selection the flags are left to the mouse and key handlers, which know the
        // anchor and the shift state.
        if (!MultiSelect_) {
            // The old index is checked because items may have gone since it was set.
            if (old >= 0 && old < Count()) Items_.Item(old).Selected = false;
            if (index >= 0) Items_.Item(index).Selected = true;
        }
        // Scrolls just far enough: with 5 visible rows from row 3, going to row 9 makes row 5 the
        // top one, so that row 9 is the last whole row.
        if (index >= 0 && VisibleRows_ > 0 && index >= TopIndex_ + VisibleRows_)
            SetTopIndex(index - VisibleRows_ + 1);
        else if (index >= 0 && index < TopIndex_)
            SetTopIndex(index);
        else
            MoveVerticalBar();
        Invalidate();
    }
    // Click is raised even if the index did not change, as long as there is a current item.
    // SuppressClick_ silences a single call and is cleared whether or not it was needed.
    const bool click = ItemIndex_ >= 0 && !SuppressClick_;
    SuppressClick_ = false;
    if (click) Click();
}

void TXPListBox::ClearSelection() {
    for (int32_t i = 0; i < Count(); ++i) Items_.Item(i).Selected = false;
}

void TXPListBox::SetRange(int32_t from, int32_t to, bool selected) {
    // Accepts the ends in either order and cuts them to the existing items, since rows from RowAt
    // may lie outside the list.
    if (from > to) std::swap(from, to);
    for (int32_t i = std::max(from, 0); i <= std::min(to, Count() - 1); ++i)
        Items_.Item(i).Selected = selected;
}

void TXPListBox::InvertRange(int32_t from, int32_t to) {
    if (from > to) std::swap(from, to);
    for (int32_t i = std::max(from, 0); i <= std::min(to, Count() - 1); ++i)
        Items_.Item(i).Selected = !Items_.Item(i).Selected;
}

// --- mouse ---

void TXPListBox::MouseDown(ui::TMouseButton button, ui::TShiftState shift, int32_t x, int32_t y) {
    ui::TCustomControl::MouseDown(button, shift, x, y);
    if (button != ui::mbLeft) return;
    MouseDown_ = true;
    if (CanFocus()) SetFocus();
    SetItemIndex(RowAt(y));
    // With Shift the anchor stays where the last plain press or key left it, so the range grows
    // from there.
    if (!(shift & ui::ssShift)) Anchor_ = ItemIndex_;
    DragEnd_ = ItemIndex_;
    const bool toggle = ((shift & ui::ssCtrl) && !(shift & ui::ssShift)) || !ExtendedSelect_;
    if (toggle) {
        if (ItemIndex_ >= 0) {
            TXPListItem& item = Items_.Item(ItemIndex_);
            item.Selected = !item.Selected;
            // Remembered for a drag that follows: the rows it covers take the state this press
            // gave the item.
            DragState_ = item.Selected;
        }
    } else {
        ClearSelection();
        if (ItemIndex_ >= 0) Items_.Item(ItemIndex_).Selected = true;
        DragState_ = true;
        // A range only where several items may be selected.
        if ((shift & ui::ssShift) && MultiSelect_) SetRange(Anchor_, ItemIndex_, true);
    }
    Invalidate();
}

void TXPListBox::MouseMove(ui::TShiftState shift, int32_t x, int32_t y) {
    ui::TCustomControl::MouseMove(shift, x, y);
    const int32_t row = RowAt(y);
    RowUnderMouse_ = row;
    if (!MouseDown_) return;
    if (row != DragEnd_) {
        if (!MultiSelect_) {
            ClearSelection();
            if (ItemIndex_ >= 0) Items_.Item(ItemIndex_).Selected = true;
        } else if (ExtendedSelect_) {
            // Undoes the part the mouse has left, then sets the range anew. With anchor 2 and rows
            // 2 to 5 selected, moving back to row 3 inverts 3 to 5, which clears them, and then
            // selects 2 to 3 again.
            InvertRange(DragEnd_, row);
            SetRange(Anchor_, row, DragState_);
        }
        DragEnd_ = row;
    }
    // Outside the visible rows this also scrolls, because SetItemIndex brings the row into view.
    SetItemIndex(row);
    Invalidate();
}

void TXPListBox::MouseUp(ui::TMouseButton button, ui::TShiftState shift, int32_t x, int32_t y) {
    if (button == ui::mbLeft) MouseDown_ = false;
    ui::TCustomControl::MouseUp(button, shift, x, y);
}

void TXPListBox::MouseLeave() {
    RowUnderMouse_ = -1;
    ui::TCustomControl::MouseLeave();
}

void TXPListBox::Wheel(ui::TMessage& message) {
    message.Result = 1;
    // A turn of less than one full notch divides to 0 and scrolls nothing, though the message
    // still counts as handled.
    const int32_t steps = win::GET_WHEEL_DELTA_WPARAM(message.WParam) / win::WHEEL_DELTA;
    if (steps == 0) return;
    // An exact comparison, so Ctrl together with Shift or a mouse button does not page.
    const bool ctrlAlone = win::LOWORD(message.WParam) == win::MK_CONTROL;
    const int32_t lines = ctrlAlone ? VisibleRows_ - 1 : kWheelScrollLines;
    SetTopIndex(TopIndex_ - steps * lines);
    // Wheel messages carry screen coordinates. The row is worked out again because the rows have
    // moved under a mouse that may have stood still.
    const ui::TPoint at = ScreenToClient(win::LParamToPoint(message.LParam));
    RowUnderMouse_ = RowAt(at.Y);
}

// --- keys ---

void TXPListBox::KeyDown(ui::WORD& key, ui::TShiftState shift) {
    // The codes from Space to Down are contiguous and are all handled below; keys outside them go
    // to the base class.
    if (key < win::VK_SPACE || key > win::VK_DOWN) {
        ui::TCustomControl::KeyDown(key, shift);
        return;
    }
    switch (key) {
    case win::VK_SPACE:
        if (!ExtendedSelect_ && ItemIndex_ >= 0) Items_.Item(ItemIndex_).Selected = !Selected(ItemIndex_);
        break;
    case win::VK_PRIOR:
        // Page keys keep one row in common: with 10 visible rows, item 25 goes to 16 or 34.
        // SetItemIndex cuts a step past the end to the last item.
        SetItemIndex(IntMax(ItemIndex_ - VisibleRows_ + 1, 0));
        break;
    case win::VK_NEXT:
        SetItemIndex(ItemIndex_ + VisibleRows_ - 1);
        break;
    case win::VK_END:
        SetItemIndex(Count() - 1);
        break;
    case win::VK_HOME:
        SetItemIndex(0);
        break;
    case win::VK_RIGHT:
    case win::VK_DOWN:
        SetItemIndex(ItemIndex_ + 1);
        break;
    default: // Left, Up
        SetItemIndex(IntMax(ItemIndex_ - 1, 0));
        break;
    }
    AfterKey(shift);
    // Marks the key as used, so that it gets no further treatment.
    key = 0;
}

void TXPListBox::AfterKey(ui::TShiftState shift) {
    if (!MultiSelect_ || !(shift & ui::ssShift)) {
        if (ExtendedSelect_) {
            ClearSelection();
            if (ItemIndex_ >= 0) Items_.Item(ItemIndex_).Selected = true;
        }
        Anchor_ = ItemIndex_;
    } else if (ExtendedSelect_) {
        // Clears the stretch between the old and the new end before selecting from the anchor.
        // With anchor 2, old end 5 and new item 4, rows 4 and 5 are cleared and rows 2 to 4
        // selected.
        SetRange(DragEnd_, ItemIndex_, false);
        SetRange(Anchor_, ItemIndex_, true);
    }
    DragEnd_ = ItemIndex_;
    Invalidate();
}

ui::LRESULT TXPListBox::DialogCode() const {
    // Without this a dialog would use the arrow keys to move the focus between its controls.
    return win::DLGC_WANTARROWS;
}

void TXPListBox::FocusChanged(bool gained) {
    ui::TCustomControl::FocusChanged(gained);
    Invalidate();
}

// --- messages ---

void TXPListBox::AnswerText(ui::TMessage& message) const {
    // The window text is the string of the current item, and empty when there is none. The length
    // is answered without the terminating zero, and a null buffer gets 0.
    TextCache_ = Text();
    if (message.Msg == win::WM_GETTEXTLENGTH) {
        message.Result = ui::LRESULT(TextCache_.size());
        return;
    }
    auto* buffer = reinterpret_cast<char*>(message.LParam);
    message.Result = buffer ? ui::LRESULT(win::CopyToBuffer(buffer, size_t(message.WParam), TextCache_)) : 0;
}

void TXPListBox::WndProc(ui::TMessage& message) {
    switch (message.Msg) {
    case win::WM_MOUSEWHEEL:
        Wheel(message);
        break;
    case win::WM_GETTEXT:
    case win::WM_GETTEXTLENGTH:
        AnswerText(message);
        break;
    default:
        ui::TCustomControl::WndProc(message);
        break;
    }
}

// --- painting ---

void TXPListBox::PaintControl(ui::TCanvas& canvas) {
    gdi::DeviceContext* dc = canvas.Context();
    if (!dc) return;
    const ui::TRect window{0, 0, Width(), Height()};
    if (Flat_) {
        canvas.Brush().SetColor(Colors_.FrameColor());
        canvas.FrameRect(window);
    } else {
        canvas.DrawEdge(window, gdi::EDGE_SUNKEN);
    }
    const int32_t saved = dc->SaveDC();
    // The frame above is drawn in the control's outer coordinates; from here the origin lies
    // inside the border, so the rows can be painted in client coordinates and are clipped to them.
    dc->OffsetViewportOrgEx(BorderSize(), BorderSize(), nullptr);
    dc->IntersectClipRect(0, 0, ClientWidth(), ClientHeight());
    ui::TCustomControl::PaintControl(canvas);
    dc->RestoreDC(saved);
}

void TXPListBox::Paint() {
    // Read once for each paint, so that the rows and the area below them agree on the colours.
    EnabledAtPaint_ = EnabledWithParents();
    ui::TCanvas& canvas = Canvas();
    gdi::DeviceContext* dc = canvas.Context();
    const int32_t saved = dc->SaveDC();
    dc->IntersectClipRect(0, 0, VisibleWidth_, VisibleHeight_);
    // Goes one row beyond the whole ones to fill a partly visible row, which the clip cuts off:
    // with 20 items, 5 visible rows and top row 3 it draws rows 3 to 8. For an empty list it is
    // -1, so no row is drawn and the whole area is filled below.
    const int32_t last = std::min(TopIndex_ + IntMin(VisibleRows_, Count() - TopIndex_), Count() - 1);
    for (int32_t i = TopIndex_; i <= last; ++i) DrawItem(i);
    const int32_t below = (last + 1 - TopIndex_) * ItemHeight_;
    if (below < VisibleHeight_) {
        canvas.Brush().SetStyle(ui::bsSolid);
        canvas.Brush().SetColor(EnabledAtPaint_ ? Colors_.Color() : Colors_.DisabledLightColor());
        canvas.FillRect(ui::TRect{0, below, VisibleWidth_, VisibleHeight_});
    }
    dc->RestoreDC(saved);
}

void TXPListBox::DrawItem(int32_t index) {
    const bool selected = Selected(index);
    // Without a current item the first row carries the focus rectangle, so the focus stays
    // visible.
    const bool focusRect = Focused() && (index == ItemIndex_ || (ItemIndex_ < 0 && index == 0));
    if (EnabledAtPaint_) {
        if (selected)
            PaintRow(index, ui::clHighlight, ui::clHighlightText, focusRect);
        else
            PaintRow(index, Colors_.Color(), Font().Color(), focusRect);
    } else if (selected) {
        PaintRow(index, Colors_.DisabledDarkColor(), Colors_.DisabledLightColor(), focusRect);
    } else {
        PaintRow(index, Colors_.DisabledLightColor(), Colors_.DisabledDarkColor(), focusRect);
    }
}

void TXPListBox::PaintRow(int32_t index, ui::TColor background, ui::TColor text, bool focusRect) {
    ui::TCanvas& canvas = Canvas();
    const ui::TRect row = RowRect(index);
    canvas.Brush().SetStyle(ui::bsSolid);
    canvas.Brush().SetColor(background);
    canvas.FillRect(row);
    const ui::TRect textRect{row.Left + kTextIndent, row.Top, row.Right, row.Bottom};
    DrawTextLine(canvas, textRect, Items_[index], kAlignLeft, text, Font());
    if (focusRect) canvas.DrawFocusRect(row);
}

} // namespace dialogs
