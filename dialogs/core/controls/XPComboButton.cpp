/*
 * Turns presses on the drop-down button into requests to the combo box. MouseDown notes whether
 * the list was open at the press; Click then drops that one click and hands others to the combo
 * box's ButtonClicked. A left press made while the list is closed also focuses the combo box if it
 * can take the focus. Painting reads the combo box's focus and hover state as well as the button's
 * own, so a change in either has to repaint the button.
 */
#include "dialogs/core/controls/XPComboButton.h"

#include "dialogs/core/controls/XPComboBox.h"

namespace dialogs {

TXPComboButton::TXPComboButton(ui::TComponent* owner, TXPComboBox& combo)
    : ui::TSpeedButton(owner), Combo_(combo) {
    SetWidth(kXPComboButtonWidth);
}

void TXPComboButton::SetHot(bool hot) {
    if (hot == Hot_) return;
    Hot_ = hot;
    Invalidate();
}

void TXPComboButton::MouseDown(ui::TMouseButton button, ui::TShiftState shift, int32_t x, int32_t y) {
    // The press that lands here while the list is open belongs to the list's closing.
    SwallowedPress_ = button == ui::mbLeft && Combo_.DroppedDown();
    if (SwallowedPress_) return;
    ui::TSpeedButton::MouseDown(button, shift, x, y);
    if (button != ui::mbLeft) return;
    Pressed_ = true;
    if (Combo_.CanFocus()) Combo_.SetFocus();
    Invalidate();
}

void TXPComboButton::MouseUp(ui::TMouseButton button, ui::TShiftState shift, int32_t x, int32_t y) {
    if (button == ui::mbLeft) Pressed_ = false;
    ui::TSpeedButton::MouseUp(button, shift, x, y);
    Invalidate();
}

void TXPComboButton::Click() {
    // Used up by one click, so that a later click goes through.
    if (SwallowedPress_) {
        SwallowedPress_ = false;
        return;
    }
    Combo_.ButtonClicked();
}

void TXPComboButton::EnabledChanged() {
    ui::TSpeedButton::EnabledChanged();
    Invalidate();
}

void TXPComboButton::Paint() {
    const bool designing = (Combo_.ComponentState() & ui::csDesigning) != 0;
    if (!designing && Combo_.Transparent() && !Combo_.Focused() && !Combo_.Hot() && !Hot_) return;
    ui::TCanvas& canvas = Canvas();
    const ui::TRect r = ClientRect();
    canvas.Brush().SetStyle(ui::bsSolid);
    canvas.Brush().SetColor(ui::clBtnFace);
    canvas.FillRect(r);
    if (Hot_) canvas.DrawEdge(r, Pressed_ ? gdi::BDR_SUNKENOUTER : gdi::BDR_RAISEDINNER);
    DrawArrow(canvas, r);
}

void TXPComboButton::DrawArrow(ui::TCanvas& canvas, const ui::TRect& r) {
    const int32_t w = Width() / 2;
    const int32_t x0 = (r.Left + r.Right - w) / 2;
    // With a width of 15 and a height of 20, w is 7 and the corners are (4, 8), (10, 8) and (7,
    // 11); an odd height moves the triangle up by one pixel.
    const int32_t y0 = (r.Top + r.Bottom - w / 2) / 2 - ((r.Bottom - r.Top) % 2);
    const ui::TColor colour = Enabled() ? ui::clBtnText : ui::clGrayText;
    canvas.Pen().SetColor(colour);
    canvas.Brush().SetColor(colour);
    canvas.Polygon({ui::TPoint{x0, y0}, ui::TPoint{x0 + w - 1, y0}, ui::TPoint{x0 + w / 2, y0 + w / 2}});
}

} // namespace dialogs
