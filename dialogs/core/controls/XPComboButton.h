#pragma once
// The flat drop-down button at the right edge of the owner-drawn combo box. It shows a face
// with a border only while the mouse is over it (sunken while pressed) and a small downward
// triangle; a transparent combo box that is neither focused nor under the mouse shows no
// button at all. Its click opens the list, unless the click that just closed the list landed
// on it.
#include "platform/ui/SpeedButton.h"

namespace dialogs {

class TXPComboBox;

inline constexpr int32_t kXPComboButtonWidth = 15;

class TXPComboButton : public ui::TSpeedButton {
public:
    TXPComboButton(ui::TComponent* owner, TXPComboBox& combo);

    bool Hot() const { return Hot_; }
    void SetHot(bool hot);
    bool Pressed() const { return Pressed_; }
    void Click() override;

protected:
    void Paint() override;
    void MouseDown(ui::TMouseButton button, ui::TShiftState shift, int32_t x, int32_t y) override;
    void MouseUp(ui::TMouseButton button, ui::TShiftState shift, int32_t x, int32_t y) override;
    void EnabledChanged() override;

private:
    TXPComboBox& Combo_;
    bool Hot_ = false;
    bool Pressed_ = false;
    bool SwallowedPress_ = false;

    void DrawArrow(ui::TCanvas& canvas, const ui::TRect& r);
};

} // namespace dialogs
