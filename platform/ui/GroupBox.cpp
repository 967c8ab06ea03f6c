/*
 * Keeps the children clear of the frame and caption, and draws an etched frame with the caption
 * set into its top edge.
 */
#include "platform/ui/GroupBox.h"

#include "platform/gdi/GdiTypes.h"
#include "platform/ui/ControlLook.h"

#include "platform/ui/TextMeasure.h"

namespace ui {

TGroupBox::TGroupBox(TComponent* owner) : TWinControl(owner) {
    SetBounds(0, 0, 185, 105);
}

void TGroupBox::AdjustClientRect(TRect& rect) const {
    TWinControl::AdjustClientRect(rect);
    rect.Top += TextHeight(Font()) + 2;
    rect.Left += 2;
    rect.Right -= 2;
    rect.Bottom -= 2;
}

void TGroupBox::PaintControl(TCanvas& canvas) {
    canvas.FillRect(win::Rect(0, 0, Width(), Height()));
    // The top edge runs through the middle of the caption: a text height of 13 puts it at 6.
    int32_t half = TextHeight(Font()) / 2;
    canvas.DrawEdge(win::Rect(0, half, Width(), Height()), gdi::EDGE_ETCHED);
    TSize text = TextExtent(Font(), Caption());
    TRect label = win::Rect(8, 0, 8 + text.cx + 2, text.cy);
    // Wipes the piece of edge behind the caption, so it must follow DrawEdge and precede the text.
    canvas.FillRect(label);
    DrawCaption(canvas, label, Caption(), gdi::DT_SINGLELINE, EnabledWithParents());
}

} // namespace ui
