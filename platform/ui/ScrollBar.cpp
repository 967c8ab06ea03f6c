#include "platform/ui/ScrollBar.h"

#include "platform/ui/WinNames.h"

#include <algorithm>

namespace ui {

TScrollBar::TScrollBar(TComponent* owner) : TWinControl(owner) {
    SetTabStop(true);
    SetBounds(0, 0, 121, 17);
}

int32_t TScrollBar::Clamped(int32_t position) const {
    int32_t top = PageSize_ > 0 ? Max_ - PageSize_ + 1 : Max_;
    return std::clamp(position, Min_, std::max(Min_, top));
}

void TScrollBar::SetParams(int32_t position, int32_t min, int32_t max) {
    Min_ = min;
    Max_ = std::max(min, max);
    int32_t clamped = Clamped(position);
    if (clamped == Position_) return;
    Position_ = clamped;
    Invalidate();
    if (OnChange) OnChange(this);
}

void TScrollBar::SetPageSize(int32_t v) {
    PageSize_ = std::clamp(v, 0, Max_ - Min_ + 1);
    SetParams(Position_, Min_, Max_);
}

void TScrollBar::Scroll(TScrollCode code) {
    int32_t position = Position_;
    switch (code) {
    case scLineUp:
        position -= SmallChange_;
        break;
    case scLineDown:
        position += SmallChange_;
        break;
    case scPageUp:
        position -= LargeChange_;
        break;
    case scPageDown:
        position += LargeChange_;
        break;
    case scTop:
        position = Min_;
        break;
    case scBottom:
        position = Max_;
        break;
    default:
        break;
    }
    position = Clamped(position);
    if (OnScroll) OnScroll(this, code, position);
    SetPosition(position);
}

void TScrollBar::DefaultKeyDown(WORD key, TShiftState) {
    switch (key) {
    case VK_UP:
    case VK_LEFT:
        Scroll(scLineUp);
        break;
    case VK_DOWN:
    case VK_RIGHT:
        Scroll(scLineDown);
        break;
    case VK_PRIOR:
        Scroll(scPageUp);
        break;
    case VK_NEXT:
        Scroll(scPageDown);
        break;
    case VK_HOME:
        Scroll(scTop);
        break;
    case VK_END:
        Scroll(scBottom);
        break;
    default:
        break;
    }
}

LRESULT TScrollBar::DialogCode() const {
    return DLGC_WANTARROWS;
}

} // namespace ui
