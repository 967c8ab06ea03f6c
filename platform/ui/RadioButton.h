#pragma once
// Radio buttons, grouped by parent: checking one unchecks the other radio buttons of the same
// parent. Setting Checked in code fires OnClick when it becomes checked; a user's click on a
// button already checked changes nothing and fires nothing.
#include "platform/ui/WinControl.h"

namespace ui {

class TRadioButton : public TWinControl {
public:
    explicit TRadioButton(TComponent* owner);

    bool Checked() const { return Checked_; }
    void SetChecked(bool checked);

protected:
    void PaintControl(TCanvas& canvas) override;
    void MouseClick() override { SetChecked(true); }
    void DefaultKeyPress(char key) override;

private:
    bool Checked_ = false;
};

} // namespace ui
