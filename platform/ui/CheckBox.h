#pragma once
// Check boxes with three states.
// - Setting Checked or State in code fires OnClick when the state changes.
// - A user's click (or Space) steps the state: unchecked to grayed when AllowGrayed, else
//   to checked; checked to unchecked; grayed to checked; that change fires OnClick once.
// - Checked reads true only for cbChecked.
#include "platform/ui/WinControl.h"

namespace ui {

class TCheckBox : public TWinControl {
public:
    explicit TCheckBox(TComponent* owner);

    bool Checked() const { return State_ == cbChecked; }
    void SetChecked(bool checked) { SetState(checked ? cbChecked : cbUnchecked); }
    TCheckBoxState State() const { return State_; }
    void SetState(TCheckBoxState state);
    bool AllowGrayed() const { return AllowGrayed_; }
    void SetAllowGrayed(bool v) { AllowGrayed_ = v; }
    TAlignment Alignment() const { return Alignment_; }
    void SetAlignment(TAlignment a) { Alignment_ = a; }
    // The user's step of the state.
    void Toggle();

protected:
    void PaintControl(TCanvas& canvas) override;
    void MouseClick() override { Toggle(); }
    void DefaultKeyPress(char key) override;

private:
    TCheckBoxState State_ = cbUnchecked;
    bool AllowGrayed_ = false;
    TAlignment Alignment_ = taRightJustify;
};

} // namespace ui
