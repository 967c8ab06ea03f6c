/*
 * Turns key presses and left presses into focus and clicks, and paints the button. Space arrives
 * through DefaultKeyPress, Enter and Escape through HandleDialogKey; both end in Click, which
 * stores the modal result in the form before the inherited click runs. Painting works inwards: the
 * rectangle DrawFace returns places the caption, then the focus frame.
 */
#include "platform/ui/Button.h"

#include "platform/gdi/GdiTypes.h"
#include "platform/ui/ControlLook.h"

#include "platform/ui/Form.h"
#include "platform/ui/Screen.h"
#include "platform/ui/WinNames.h"

namespace ui {

TButton::TButton(TComponent* owner, TModalResult modalResult)
    : TWinControl(owner), ModalResult_(modalResult) {
    SetTabStop(true);
    SetControlStyle(ControlStyle() & ~csDoubleClicks);
    SetBounds(0, 0, 75, 25);
}

void TButton::Click() {
    if (ModalResult_ != mrNone)
        if (TCustomForm* form = ParentForm()) form->SetModalResult(ModalResult_);
    TWinControl::Click();
}

bool TButton::HandleDialogKey(WORD key, TShiftState) {
    bool focusedButton = dynamic_cast<TButton*>(Screen->FocusedControl()) != nullptr;
    // With button A focused and button B the default, Enter finds B inactive, so B does not click
    // as well as A.
    bool active = Focused() || (Default_ && !focusedButton);
    if (((key == VK_RETURN && active) || (key == VK_ESCAPE && Cancel_)) && CanFocus()) {
        Click();
        return true;
    }
    return false;
}

void TButton::MouseSelect(TMouseButton button, TShiftState, int32_t, int32_t) {
    if (button == mbLeft && CanFocus()) SetFocus();
}

LRESULT TButton::DialogCode() const {
    return DLGC_BUTTON;
}

void TButton::DefaultKeyPress(char key) {
    if (key == ' ') Click();
}

void TButton::PaintControl(TCanvas& canvas) {
    TRect inner = DrawFace(canvas, win::Rect(0, 0, Width(), Height()), Color(), gdi::EDGE_RAISED);
    DrawCaption(canvas, inner, Caption(), gdi::DT_CENTER | gdi::DT_VCENTER | gdi::DT_SINGLELINE,
                EnabledWithParents());
    if (Focused())
        canvas.DrawFocusRect(win::Rect(inner.Left + 2, inner.Top + 2, inner.Right - 2, inner.Bottom - 2));
}

} // namespace ui
