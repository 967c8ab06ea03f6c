/*
 * Draws a container with up to two bevels and a caption, and insets the client area to match, so a
 * bevel change both realigns the children and repaints.
 */
#include "platform/ui/Panel.h"

#include "platform/gdi/GdiTypes.h"
#include "platform/ui/ControlLook.h"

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
    // With both bevels on and a width of 2 the inset is 4 per side, so a 185 by 41 area becomes
    // 177 by 33. bvSpace counts here although PaintControl draws no edge for it.
    int32_t bevel = (BevelOuter_ != bvNone ? BevelWidth_ : 0) + (BevelInner_ != bvNone ? BevelWidth_ : 0);
    rect.Left += bevel;
    rect.Top += bevel;
    rect.Right -= bevel;
    rect.Bottom -= bevel;
}

void TPanel::PaintControl(TCanvas& canvas) {
    TRect r = win::Rect(0, 0, Width(), Height());
    canvas.FillRect(r);
    for (TBevelCut cut : {BevelOuter_, BevelInner_})
        if (cut != bvNone && cut != bvSpace)
            r = canvas.DrawEdge(r, cut == bvRaised ? gdi::BDR_RAISEDOUTER : gdi::BDR_SUNKENOUTER);
    UINT align = Alignment_ == taCenter ? gdi::DT_CENTER : Alignment_ == taRightJustify ? gdi::DT_RIGHT : 0;
    DrawCaption(canvas, r, Caption(), align | gdi::DT_VCENTER | gdi::DT_SINGLELINE, EnabledWithParents());
}

} // namespace ui
