#include "platform/ui/GroupBox.h"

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

} // namespace ui
