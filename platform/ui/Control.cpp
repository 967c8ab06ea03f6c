/*
 * Implements what controls share, with or without a window: geometry, colour and font taken from
 * the parent, and input. Messages enter through Perform and the virtual WndProc; mouse messages go
 * on to HandleMouse, which breaks them into virtual steps that fire the events. Setters store the
 * new value first and then call a virtual hook, so overrides read the new state. Layout is lazy:
 * changes to an aligned control only mark the parent's layout pending, and the bounds getters have
 * the parent finish it before they answer.
 */
#include "platform/ui/Control.h"

#include "platform/ui/Form.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/Screen.h"
#include "platform/ui/WinControl.h"
#include "platform/ui/WinNames.h"

namespace ui {

namespace {
TShiftState ShiftFromKeys(WPARAM keys) {
    TShiftState shift = 0;
    if (keys & MK_SHIFT) shift |= ssShift;
    if (keys & MK_CONTROL) shift |= ssCtrl;
    if (keys & MK_LBUTTON) shift |= ssLeft;
    if (keys & MK_RBUTTON) shift |= ssRight;
    return shift;
}
int32_t XOf(LPARAM l) {
    // The cast through int16_t keeps the sign, since the mouse can be left of or above the
    // control: a low word of 0xFFFB is -5, not 65531.
    return int16_t(uint16_t(uintptr_t(l) & 0xFFFF));
}
int32_t YOf(LPARAM l) {
    return int16_t(uint16_t((uintptr_t(l) >> 16) & 0xFFFF));
}
} // namespace

TControl::TControl(TComponent* owner) : TComponent(owner) {
    // A change to the font object itself also ends the link to the parent's font.
    // ParentFontChanged has to undo this after its own Assign.
    Font_.OnChange = [this](TObject*) {
        ParentFont_ = false;
        FontChanged();
    };
}

TControl::~TControl() {
    // Screen and the parent hold plain pointers to this control, so both must let go of it before
    // it is gone.
    if (Screen->MouseControl() == this) Screen->SetMouseControl(nullptr);
    if (Parent_) Parent_->RemoveControl(this);
}

void TControl::MouseArrives() {
    TControl* previous = Screen->MouseControl();
    if (previous == this) return;
    // Recorded before the events run, so a handler sees the new control under the mouse, and a
    // nested call for the same control returns at once.
    Screen->SetMouseControl(this);
    if (previous) previous->MouseLeave();
    MouseEnter();
}

void TControl::MouseEnter() {
    if (OnMouseEnter) OnMouseEnter(this);
}

void TControl::MouseLeave() {
    if (OnMouseLeave) OnMouseLeave(this);
}

void TControl::SetParent(TWinControl* parent) {
    if (parent == Parent_) return;
    if (parent == this) return;
    // Leaves the old parent's list before joining the new one, so the control is never in two
    // lists. A null parent just takes it out.
    if (Parent_) Parent_->RemoveControl(this);
    if (parent) parent->InsertControl(this);
}

TCustomForm* TControl::ParentForm() const {
    const TControl* c = this;
    while (c->Parent_) c = c->Parent_;
    // The topmost control need not be a form; the cast then gives nullptr.
    return dynamic_cast<TCustomForm*>(const_cast<TControl*>(c));
}

int32_t TControl::Left() const {
    if (Parent_) Parent_->EnsureAligned();
    return Bounds_.Left;
}
int32_t TControl::Top() const {
    if (Parent_) Parent_->EnsureAligned();
    return Bounds_.Top;
}
int32_t TControl::Width() const {
    if (Parent_) Parent_->EnsureAligned();
    return Bounds_.Width();
}
int32_t TControl::Height() const {
    if (Parent_) Parent_->EnsureAligned();
    return Bounds_.Height();
}
TRect TControl::BoundsRect() const {
    if (Parent_) Parent_->EnsureAligned();
    return Bounds_;
}

void TControl::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
    SetBoundsRaw(win::Bounds(left, top, width < 0 ? 0 : width, height < 0 ? 0 : height), true);
}

void TControl::PlaceBounds(const TRect& r) {
    SetBoundsRaw(r, false);
}

void TControl::SetBoundsRaw(const TRect& r, bool realignParent) {
    // Settles a pending layout first, so that the changes below are measured against current
    // bounds. PlaceBounds gets here from within the parent's layout, so EnsureAligned must bear
    // being called again while it runs.
    if (Parent_) Parent_->EnsureAligned();
    bool moved = r.Left != Bounds_.Left || r.Top != Bounds_.Top;
    // Compares sizes, not edges: going from 0..97 to 5..102 moves the control but does not resize
    // it, so Resize is not called.
    bool resized = r.Width() != Bounds_.Width() || r.Height() != Bounds_.Height();
    if (!moved && !resized) return;
    Bounds_ = r;
    // Left out for PlaceBounds, as the layout would otherwise request itself again.
    if (realignParent && Parent_ && Align_ != alNone) Parent_->MarkAlignPending();
    BoundsChanged(moved, resized);
}

void TControl::BoundsChanged(bool, bool resized) {
    if (resized) Resize();
}

TRect TControl::ClientRect() const {
    return win::Rect(0, 0, Width(), Height());
}

TPoint TControl::ClientOrigin() const {
    // Adds up positions along the parent chain: a parent origin of (100, 50) and a control at (8,
    // 4) give (108, 54).
    TPoint origin = Parent_ ? Parent_->ClientOrigin() : TPoint{};
    return TPoint{origin.X + Left(), origin.Y + Top()};
}
TPoint TControl::ClientToScreen(TPoint p) const {
    TPoint o = ClientOrigin();
    return TPoint{p.X + o.X, p.Y + o.Y};
}
TPoint TControl::ScreenToClient(TPoint p) const {
    TPoint o = ClientOrigin();
    return TPoint{p.X - o.X, p.Y - o.Y};
}

void TControl::SetAlign(TAlign align) {
    if (align == Align_) return;
    TAlign old = Align_;
    Align_ = align;
    // A change to alNone marks the layout too, because the aligned siblings may now be placed
    // differently.
    if (Parent_ && (old != alNone || align != alNone)) Parent_->MarkAlignPending();
}

void TControl::SetVisible(bool visible) {
    if (visible == Visible_) return;
    Visible_ = visible;
    VisibleChanged();
}

void TControl::VisibleChanged() {
    if (Parent_ && Align_ != alNone) Parent_->MarkAlignPending();
    // The parent is repainted rather than the control, since a hidden control leaves an area that
    // the parent must fill.
    if (Parent_) Parent_->Invalidate();
}

bool TControl::Showing() const {
    for (const TControl* c = this; c; c = c->Parent_)
        if (!c->Visible_) return false;
    return true;
}

void TControl::SetEnabled(bool enabled) {
    if (enabled == Enabled_) return;
    Enabled_ = enabled;
    EnabledChanged();
}
void TControl::EnabledChanged() {
    Invalidate();
}

bool TControl::EnabledWithParents() const {
    for (const TControl* c = this; c; c = c->Parent_)
        if (!c->Enabled_) return false;
    return true;
}

void TControl::SetColor(TColor color) {
    // Cleared before the comparison, so setting the colour the control already has still ends the
    // link to the parent's colour.
    ParentColor_ = false;
    if (color == Color_) return;
    Color_ = color;
    ColorChanged();
    if (auto* w = dynamic_cast<TWinControl*>(this))
        for (TControl* child : w->Controls_) child->ParentColorChanged();
}

void TControl::SetParentColor(bool value) {
    ParentColor_ = value;
    if (value) ParentColorChanged();
}

void TControl::ParentColorChanged() {
    if (!ParentColor_ || !Parent_) return;
    SetColor(Parent_->Color());
    // SetColor has just cleared the flag; without this line the control would follow its parent
    // only once.
    ParentColor_ = true;
}

void TControl::SetParentFont(bool value) {
    ParentFont_ = value;
    if (value) ParentFontChanged();
}

void TControl::ParentFontChanged() {
    if (!ParentFont_ || !Parent_) return;
    // Assign runs Font_.OnChange, which clears ParentFont_ and passes the font on to the children
    // through FontChanged. The flag is then set again so that later changes still arrive.
    Font_.Assign(Parent_->Font());
    ParentFont_ = true;
}

void TControl::FontChanged() {
    Invalidate();
    if (auto* w = dynamic_cast<TWinControl*>(this))
        for (TControl* child : w->Controls_) child->ParentFontChanged();
}

void TControl::SetText(std::string text) {
    // Besides saving a repaint, this ends the recursion when a TextChanged override sets the text
    // again, as the combo box does.
    if (text == Text_) return;
    Text_ = std::move(text);
    TextChanged();
    Invalidate();
}

LRESULT TControl::Perform(UINT msg, WPARAM wParam, LPARAM lParam) {
    TMessage message{msg, wParam, lParam, 0};
    WndProc(message);
    return message.Result;
}

void TControl::WndProc(TMessage& message) {
    switch (message.Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MOUSEMOVE:
        HandleMouse(message);
        break;
    case WM_MOUSEWHEEL: {
        bool handled = false;
        if (OnMouseWheel) {
            TPoint p{XOf(message.LParam), YOf(message.LParam)};
            // The high word is signed: 0xFF88 is a turn of -120.
            int32_t delta = int16_t(uint16_t((uintptr_t(message.WParam) >> 16) & 0xFFFF));
            OnMouseWheel(this, ShiftFromKeys(message.WParam & 0xFFFF), delta, p, handled);
        }
        message.Result = handled ? 1 : 0;
        // An unhandled wheel message climbs parent by parent with its parameters unchanged, until
        // a handler takes it or the top is reached with result 0.
        if (!handled && Parent_)
            message.Result = Parent_->Perform(message.Msg, message.WParam, message.LParam);
        break;
    }
    default:
        DefaultHandler(message);
        break;
    }
}

void TControl::DefaultHandler(TMessage&) {}

void TControl::HandleMouse(TMessage& message) {
    TShiftState shift = ShiftFromKeys(message.WParam);
    int32_t x = XOf(message.LParam), y = YOf(message.LParam);
    switch (message.Msg) {
    case WM_LBUTTONDOWN:
        Pressed_ = true;
        MouseSelect(mbLeft, shift, x, y);
        MouseDown(mbLeft, shift, x, y);
        break;
    case WM_LBUTTONDBLCLK:
        // This message stands in for the second press, so the release that follows must not count
        // as a click. Press, release, double click, release gives one MouseClick, one DblClick and
        // two MouseUps.
        Pressed_ = false;
        DblClick();
        MouseDown(mbLeft, shift | ssDouble, x, y);
        break;
    case WM_LBUTTONUP: {
        bool clicked = Pressed_ && ClientRect().Contains(TPoint{x, y});
        // Cleared before MouseClick, so a handler that sends further mouse messages does not start
        // with the old press. The control must outlive its click handler, because MouseUp still
        // runs on it.
        Pressed_ = false;
        if (clicked && (ControlStyle_ & csClickEvents)) MouseClick();
        MouseUp(mbLeft, shift, x, y);
        break;
    }
    case WM_RBUTTONDOWN:
        MouseSelect(mbRight, shift, x, y);
        MouseDown(mbRight, shift, x, y);
        break;
    case WM_RBUTTONUP:
        MouseUp(mbRight, shift, x, y);
        ContextPopup(TPoint{x, y});
        break;
    case WM_MOUSEMOVE:
        MouseMove(shift, x, y);
        break;
    }
}

void TControl::MouseSelect(TMouseButton, TShiftState, int32_t, int32_t) {}
void TControl::MouseDown(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
    if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}
void TControl::MouseUp(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
    if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
}
void TControl::MouseMove(TShiftState shift, int32_t x, int32_t y) {
    if (OnMouseMove) OnMouseMove(this, shift, x, y);
}
void TControl::Click() {
    if (OnClick) OnClick(this);
}
void TControl::DblClick() {
    if (OnDblClick) OnDblClick(this);
}
void TControl::Resize() {
    if (OnResize) OnResize(this);
}

void TControl::ContextPopup(TPoint clientPoint) {
    bool handled = false;
    if (OnContextPopup) OnContextPopup(this, clientPoint, handled);
    if (handled) return;
    // The search starts at the control itself, and the nearest menu wins. The menu is told of the
    // control that was clicked, not of the parent that supplied the menu.
    for (TControl* c = this; c; c = c->Parent_) {
        if (TPopupMenu* menu = c->PopupMenu_) {
            menu->SetPopupComponent(this);
            TPoint screen = ClientToScreen(clientPoint);
            menu->Popup(screen.X, screen.Y);
            return;
        }
    }
}

void TControl::Invalidate() {
    if (Parent_) Parent_->Invalidate();
}

void TControl::PaintControl(TCanvas&) {}

void TControl::BringToFront() {
    if (!Parent_) return;
    auto& list = Parent_->Controls_;
    std::erase(list, this);
    // The end of Controls_ is the front and its beginning the back, so changing the stacking order
    // only means moving the pointer within the list.
    list.push_back(this);
    Parent_->Invalidate();
}

void TControl::SendToBack() {
    if (!Parent_) return;
    auto& list = Parent_->Controls_;
    std::erase(list, this);
    list.insert(list.begin(), this);
    Parent_->Invalidate();
}

void TControl::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    // PopupMenu_ does not own the menu, so it is cleared when the menu goes; otherwise
    // ContextPopup would follow a dangling pointer.
    if (operation == opRemove && component == PopupMenu_) PopupMenu_ = nullptr;
}

} // namespace ui
