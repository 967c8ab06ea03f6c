/*
 * Steps a three-state value on a click or Space and paints it; both inputs go through Toggle to
 * SetState, which alone stores a new state, repaints and calls Click.
 */
#include "platform/ui/CheckBox.h"

#include "platform/gdi/GdiTypes.h"
#include "platform/ui/ControlLook.h"

namespace ui {

TCheckBox::TCheckBox(TComponent* owner) : TWinControl(owner) {
    SetTabStop(true);
    SetBounds(0, 0, 97, 17);
}

void TCheckBox::SetState(TCheckBoxState state) {
    if (state == State_) return;
    // Stored before Click, so an OnClick handler reads the new state, and a handler that sets that
    // same state again stops at the test above.
    State_ = state;
    Invalidate();
    Click();
}

void TCheckBox::Toggle() {
    switch (State_) {
    case cbUnchecked:
        SetState(AllowGrayed_ ? cbGrayed : cbChecked);
        break;
    case cbChecked:
        SetState(cbUnchecked);
        break;
    case cbGrayed:
        SetState(cbChecked);
        break;
    }
}

void TCheckBox::DefaultKeyPress(char key) {
    if (key == ' ') Toggle();
}

void TCheckBox::PaintControl(TCanvas& canvas) {
    canvas.FillRect(win::Rect(0, 0, Width(), Height()));
    DrawCheckBox(canvas, TPoint{0, (Height() - kCheckBoxSize) / 2}, State_, EnabledWithParents());
    DrawCaption(canvas, win::Rect(17, 0, Width(), Height()), Caption(), gdi::DT_VCENTER | gdi::DT_SINGLELINE,
                EnabledWithParents());
}

} // namespace ui
