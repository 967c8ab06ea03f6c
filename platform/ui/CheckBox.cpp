#include "platform/ui/CheckBox.h"

namespace ui {

TCheckBox::TCheckBox(TComponent* owner) : TWinControl(owner) {
    SetTabStop(true);
    SetBounds(0, 0, 97, 17);
}

void TCheckBox::SetState(TCheckBoxState state) {
    if (state == State_) return;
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

} // namespace ui
