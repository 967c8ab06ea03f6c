/*
 * Paint draws through the control's own Canvas_, while PaintControl uses PaintOnOwnCanvas to
 * connect that canvas with the one passed in.
 */
#include "platform/ui/CustomControl.h"

#include "platform/ui/GraphicControl.h"

namespace ui {

void TCustomControl::PaintControl(TCanvas& canvas) {
    // The call through the lambda is virtual, so a derived class's Paint runs here.
    PaintOnOwnCanvas(Canvas_, canvas, *this, [this] { Paint(); });
}

void TCustomControl::Paint() {
    Canvas_.FillRect(ClientRect());
}

} // namespace ui
