#include "platform/ui/ProgressBar.h"

#include <algorithm>

namespace ui {

TProgressBar::TProgressBar(TComponent* owner) : TWinControl(owner) {
    SetBounds(0, 0, 150, 16);
}

void TProgressBar::SetMin(int32_t v) {
    Min_ = v;
    SetPosition(Position_);
}

void TProgressBar::SetMax(int32_t v) {
    Max_ = v;
    SetPosition(Position_);
}

void TProgressBar::SetPosition(int32_t v) {
    int32_t clamped = std::clamp(v, Min_, std::max(Min_, Max_));
    if (clamped == Position_) return;
    Position_ = clamped;
    Invalidate();
}

} // namespace ui
