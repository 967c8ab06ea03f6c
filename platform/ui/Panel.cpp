#include "platform/ui/Panel.h"

namespace ui {

TPanel::TPanel(TComponent* owner) : TWinControl(owner) {
    SetBounds(0, 0, 185, 41);
}

void TPanel::SetBevelOuter(TBevelCut v) {
    BevelOuter_ = v;
    Realign();
    Invalidate();
}

void TPanel::SetBevelInner(TBevelCut v) {
    BevelInner_ = v;
    Realign();
    Invalidate();
}

void TPanel::SetBevelWidth(int32_t v) {
    BevelWidth_ = v;
    Realign();
    Invalidate();
}

void TPanel::AdjustClientRect(TRect& rect) const {
    TWinControl::AdjustClientRect(rect);
    int32_t bevel = (BevelOuter_ != bvNone ? BevelWidth_ : 0) + (BevelInner_ != bvNone ? BevelWidth_ : 0);
    rect.Left += bevel;
    rect.Top += bevel;
    rect.Right -= bevel;
    rect.Bottom -= bevel;
}

} // namespace ui
