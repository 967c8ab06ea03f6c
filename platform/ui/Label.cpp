/*
 * Fits a label's bounds to its shown text and paints it. Text, font and the setters that affect
 * measuring all lead to AdjustBounds, which measures DisplayText, so accelerator markers take no
 * room.
 */
#include "platform/ui/Label.h"

#include "platform/gdi/GdiTypes.h"
#include "platform/ui/ControlLook.h"

#include "platform/ui/PopupMenu.h"
#include "platform/ui/TextMeasure.h"

namespace ui {

TLabel::TLabel(TComponent* owner) : TGraphicControl(owner) {
    SetBounds(0, 0, 65, 17);
    AdjustBounds();
}

std::string TLabel::DisplayText() const {
    return ShowAccelChar_ ? StripHotkey(Text()) : Text();
}

void TLabel::SetAutoSize(bool v) {
    AutoSize_ = v;
    AdjustBounds();
}

void TLabel::SetWordWrap(bool v) {
    WordWrap_ = v;
    AdjustBounds();
}

void TLabel::SetShowAccelChar(bool v) {
    ShowAccelChar_ = v;
    AdjustBounds();
}

void TLabel::FontChanged() {
    TGraphicControl::FontChanged();
    AdjustBounds();
}

void TLabel::AdjustBounds() {
    if (!AutoSize_) return;
    std::string text = DisplayText();
    TSize size = WordWrap_ ? WrappedTextExtent(Font(), text, Width()) : TextExtent(Font(), text);
    // When wrapping, the width is the input that decides the height, so it must stay.
    int32_t width = WordWrap_ ? Width() : size.cx;
    int32_t left = Left();
    // The aligned edge stays put: at left 10, shrinking from 65 to 40 wide moves left to 35 for
    // right alignment, or 22 for centred.
    if (!WordWrap_ && Alignment_ == taRightJustify) left += Width() - width;
    if (!WordWrap_ && Alignment_ == taCenter) left += (Width() - width) / 2;
    SetBounds(left, Top(), width, size.cy);
}

void TLabel::Paint() {
    TRect r = ClientRect();
    if (!Transparent_) Canvas().FillRect(r);
    UINT format = (WordWrap_ ? gdi::DT_WORDBREAK : 0) | (ShowAccelChar_ ? 0 : gdi::DT_NOPREFIX) |
                  (Alignment_ == taCenter         ? gdi::DT_CENTER
                   : Alignment_ == taRightJustify ? gdi::DT_RIGHT
                                                  : 0);
    DrawCaption(Canvas(), r, Caption(), format, EnabledWithParents());
}

} // namespace ui
