/*
 * Lends the painting context's handle to a control's own canvas, set up with the control's font
 * and colour, while a callback draws.
 */
#include "platform/ui/GraphicControl.h"

namespace ui {

void PaintOnOwnCanvas(TCanvas& own, TCanvas& painting, const TControl& control,
                      const std::function<void()>& paint) {
    own.SetHandle(painting.Handle());
    own.Font().Assign(control.Font());
    own.Brush().SetColor(control.Color());
    own.Brush().SetStyle(bsSolid);
    own.Pen().SetColor(clBlack);
    // The destructor also runs when paint throws, so the borrowed handle is given up either way.
    struct Unbind {
        TCanvas& Canvas;
        ~Unbind() { Canvas.SetHandle(0); }
    } unbind{own};
    paint();
}

void TGraphicControl::PaintControl(TCanvas& canvas) {
    PaintOnOwnCanvas(Canvas_, canvas, *this, [this] { Paint(); });
}

} // namespace ui
