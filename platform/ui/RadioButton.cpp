/*
 * A click or the space bar ends in SetChecked, which unchecks the sibling buttons before it runs
 * Click.
 */
#include "platform/ui/RadioButton.h"

#include "platform/gdi/GdiTypes.h"
#include "platform/ui/ControlLook.h"

namespace ui {

TRadioButton::TRadioButton(TComponent* owner) : TWinControl(owner) {
    SetBounds(0, 0, 113, 17);
}

void TRadioButton::SetChecked(bool checked) {
    if (checked == Checked_) return;
    Checked_ = checked;
    Invalidate();
    // The calls made below with false leave here, so a sibling being unchecked neither scans the
    // parent again nor runs Click.
    if (!checked) return;
    if (TWinControl* parent = Parent())
        for (int32_t i = 0; i < parent->ControlCount(); ++i)
            if (auto* other = dynamic_cast<TRadioButton*>(parent->Controls(i)); other && other != this)
                other->SetChecked(false);
    // Last, so that a click handler already finds the siblings unchecked.
    Click();
}

void TRadioButton::DefaultKeyPress(char key) {
    if (key == ' ') SetChecked(true);
}

void TRadioButton::PaintControl(TCanvas& canvas) {
    canvas.FillRect(win::Rect(0, 0, Width(), Height()));
    DrawRadioCircle(canvas, TPoint{0, (Height() - kRadioSize) / 2}, Checked_, EnabledWithParents());
    DrawCaption(canvas, win::Rect(17, 0, Width(), Height()), Caption(), gdi::DT_VCENTER | gdi::DT_SINGLELINE,
                EnabledWithParents());
}

} // namespace ui
