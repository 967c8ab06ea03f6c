/*
 * Draws a sunken bar filled in proportion to Position_, with every change of range or position
 * going through SetPosition, which clamps the value.
 */
#include "platform/ui/ProgressBar.h"

#include "platform/gdi/GdiTypes.h"
#include "platform/ui/ControlLook.h"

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
    // std::clamp needs a low bound no higher than the high one, so a Max_ below Min_ counts as
    // Min_.
    int32_t clamped = std::clamp(v, Min_, std::max(Min_, Max_));
    if (clamped == Position_) return;
    Position_ = clamped;
    Invalidate();
}

void TProgressBar::PaintControl(TCanvas& canvas) {
    TRect inner = DrawFace(canvas, win::Rect(0, 0, Width(), Height()), Color(), gdi::EDGE_SUNKEN);
    int32_t range = Max_ - Min_;
    // The product is taken in 64 bits: position 25 of 0 to 100 in 140 pixels fills 35.
    int32_t filled = range > 0 ? int32_t(int64_t(inner.Width()) * (Position_ - Min_) / range) : 0;
    canvas.Brush().SetColor(clHighlight);
    canvas.FillRect(win::Rect(inner.Left, inner.Top, inner.Left + filled, inner.Bottom));
}

} // namespace ui
