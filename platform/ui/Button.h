#pragma once
// Push buttons.
// - A click sets the form's ModalResult to the button's ModalResult (when it has one)
//   before OnClick runs.
// - Enter clicks the focused button, or the Default button when no button has the focus;
//   Escape clicks the Cancel button (Form.h). Space on the focused button clicks it.
// - A double click is two clicks (buttons have no csDoubleClicks).
#include "platform/ui/WinControl.h"

namespace ui {

class TButton : public TWinControl {
public:
    explicit TButton(TComponent* owner, TModalResult modalResult = mrNone);

    TModalResult ModalResult() const { return ModalResult_; }
    void SetModalResult(TModalResult result) { ModalResult_ = result; }
    bool Default() const { return Default_; }
    void SetDefault(bool v) { Default_ = v; }
    bool Cancel() const { return Cancel_; }
    void SetCancel(bool v) { Cancel_ = v; }

    void Click() override;
    bool HandleDialogKey(WORD key, TShiftState shift) override;

protected:
    void PaintControl(TCanvas& canvas) override;
    void MouseSelect(TMouseButton button, TShiftState shift, int32_t x, int32_t y) override;
    LRESULT DialogCode() const override;
    void DefaultKeyPress(char key) override;

private:
    TModalResult ModalResult_;
    bool Default_ = false;
    bool Cancel_ = false;
};

} // namespace ui
