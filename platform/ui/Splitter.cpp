/*
 * Follows a left-button drag and resizes a neighbouring control when the button is released.
 * MouseDown records the start, MouseMove only tracks the last point, and MouseUp finds the target
 * through ResizedControl, computes the size and applies it. OnCanResize may change or refuse the
 * size first, and OnMoved runs only after it has been applied.
 */
#include "platform/ui/Splitter.h"

#include "platform/ui/WinControl.h"

#include <algorithm>

namespace ui {

TSplitter::TSplitter(TComponent* owner) : TGraphicControl(owner) {
    SetAlign(alLeft);
    SetBounds(0, 0, 3, 100);
    SetCursor(crHSplit);
}

TControl* TSplitter::ResizedControl() const {
    TWinControl* parent = Parent();
    if (!parent || Align() == alNone || Align() == alClient) return nullptr;
    TRect me = BoundsRect();
    for (int32_t i = 0; i < parent->ControlCount(); ++i) {
        TControl* c = parent->Controls(i);
        if (c == this || c->Align() != Align() || !c->Visible()) continue;
        TRect r = c->BoundsRect();
        // The neighbour is known by its shared edge: a left-aligned control with Right 120 matches
        // a splitter with Left 120.
        bool touches =
            (Align() == alTop && r.Bottom == me.Top) || (Align() == alBottom && r.Top == me.Bottom) ||
            (Align() == alLeft && r.Right == me.Left) || (Align() == alRight && r.Left == me.Right);
        if (touches) return c;
    }
    return nullptr;
}

void TSplitter::MouseDown(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
    TGraphicControl::MouseDown(button, shift, x, y);
    if (button != mbLeft) return;
    Dragging_ = true;
    Start_ = Last_ = TPoint{x, y};
}

void TSplitter::MouseMove(TShiftState shift, int32_t x, int32_t y) {
    TGraphicControl::MouseMove(shift, x, y);
    if (Dragging_) Last_ = TPoint{x, y};
}

void TSplitter::MouseUp(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
    TGraphicControl::MouseUp(button, shift, x, y);
    if (!Dragging_ || button != mbLeft) return;
    Dragging_ = false;
    Last_ = TPoint{x, y};
    TControl* target = ResizedControl();
    // The target is looked up at release, so a drag with no neighbour ends here without any event.
    if (!target) return;
    bool vertical = Align() == alTop || Align() == alBottom;
    int32_t delta = vertical ? Last_.Y - Start_.Y : Last_.X - Start_.X;
    // Controls at the bottom or right grow as the mouse goes up or left: a move of -20 on a
    // right-aligned splitter takes a width of 100 to 120.
    if (Align() == alBottom || Align() == alRight) delta = -delta;
    int32_t size = std::max(MinSize_, (vertical ? target->Height() : target->Width()) + delta);
    bool accept = true;
    // The size is already raised to MinSize_ here; what the handler leaves in it is what gets
    // applied.
    if (OnCanResize) OnCanResize(this, size, accept);
    if (!accept) return;
    if (vertical)
        target->SetHeight(size);
    else
        target->SetWidth(size);
    if (OnMoved) OnMoved(this);
}

void TSplitter::Paint() {
    Canvas().FillRect(ClientRect());
}

} // namespace ui
