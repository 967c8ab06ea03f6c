/*
 * Leaves all drawing to OnPaint; without a handler nothing is drawn.
 */
#include "platform/ui/PaintBox.h"

namespace ui {

TPaintBox::TPaintBox(TComponent* owner) : TGraphicControl(owner) {
    SetBounds(0, 0, 105, 105);
}

void TPaintBox::Paint() {
    if (OnPaint) OnPaint(this);
}

} // namespace ui
