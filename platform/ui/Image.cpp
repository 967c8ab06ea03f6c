/*
 * Holds a picture and paints it at the corner or centred, sizing an empty one on first drawing.
 */
#include "platform/ui/Image.h"

namespace ui {

TImage::TImage(TComponent* owner) : TGraphicControl(owner) {
    SetBounds(0, 0, 105, 105);
}

TCanvas& TImage::Canvas() {
    if (Picture_.Empty()) Picture_.SetSize(Width(), Height());
    return Picture_.Canvas();
}

void TImage::Paint() {
    // A larger picture gets a negative offset.
    int32_t x = Center_ ? (Width() - Picture_.Width()) / 2 : 0;
    int32_t y = Center_ ? (Height() - Picture_.Height()) / 2 : 0;
    DrawBitmap(TGraphicControl::Canvas(), x, y, Picture_);
}

} // namespace ui
