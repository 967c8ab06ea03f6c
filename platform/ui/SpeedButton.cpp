#include "platform/ui/SpeedButton.h"

#include "platform/ui/WinControl.h"

namespace ui {

TSpeedButton::TSpeedButton(TComponent* owner) : TGraphicControl(owner) {
    SetControlStyle(ControlStyle() & ~csDoubleClicks);
    SetBounds(0, 0, 23, 22);
}

void TSpeedButton::SetDown(bool down) {
    if (GroupIndex_ == 0) down = false;
    if (down == Down_) return;
    if (!down && !AllowAllUp_) return;
    Down_ = down;
    if (down && Parent())
        for (int32_t i = 0; i < Parent()->ControlCount(); ++i)
            if (auto* other = dynamic_cast<TSpeedButton*>(Parent()->Controls(i));
                other && other != this && other->GroupIndex_ == GroupIndex_)
                other->Down_ = false;
    Invalidate();
}

void TSpeedButton::Click() {
    if (GroupIndex_ != 0) {
        if (Down_ && AllowAllUp_)
            SetDown(false);
        else
            SetDown(true);
    }
    TGraphicControl::Click();
}

} // namespace ui
