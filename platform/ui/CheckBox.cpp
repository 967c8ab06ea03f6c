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
    int32_t top = (Height() - 13) / 2;
    TRect box = DrawFace(canvas, win::Rect(0, top, 13, top + 13), clWindow, gdi::EDGE_SUNKEN);
    if (State_ != cbUnchecked) {
        canvas.Brush().SetColor(State_ == cbGrayed ? clGrayText : clWindowText);
        canvas.FillRect(win::Rect(box.Left + 2, box.Top + 2, box.Right - 2, box.Bottom - 2));
    }
    DrawCaption(canvas, win::Rect(17, 0, Width(), Height()), Caption(), gdi::DT_VCENTER | gdi::DT_SINGLELINE,
                EnabledWithParents());
}

} // namespace ui
