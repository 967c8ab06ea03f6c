/*
 * A click first settles the Down_ state through SetDown and then runs the inherited Click, and
 * Paint shows the result as a sunken, raised or flat edge.
 */
#include "platform/ui/SpeedButton.h"

#include "platform/gdi/GdiTypes.h"
#include "platform/ui/ControlLook.h"

#include "platform/ui/WinControl.h"

namespace ui {

TSpeedButton::TSpeedButton(TComponent* owner) : TGraphicControl(owner) {
    SetControlStyle(ControlStyle() & ~csDoubleClicks);
    SetBounds(0, 0, 23, 22);
}

void TSpeedButton::SetDown(bool down) {
    // A button outside a group can't stay down, so a request to put it down becomes a request for
    // up.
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
        // Without AllowAllUp_, clicking the button that is down leaves it down, but the inherited
        // Click below still runs.
        if (Down_ && AllowAllUp_)
            SetDown(false);
        else
            SetDown(true);
    }
    TGraphicControl::Click();
}

void TSpeedButton::Paint() {
    TRect r = ClientRect();
    UINT edge = Down_ ? gdi::EDGE_SUNKEN : Flat_ ? 0 : gdi::EDGE_RAISED;
    TRect inner = DrawFace(Canvas(), r, Color(), edge);
    DrawCaption(Canvas(), inner, Caption(), gdi::DT_CENTER | gdi::DT_VCENTER | gdi::DT_SINGLELINE,
                EnabledWithParents());
}

} // namespace ui
