/*
 * Turns the list box into the drop-down part of a combo box. Mouse and navigation keys set the
 * current item through the base list, while clicks, closing and the remaining keys are handed to
 * the combo box.
 */
#include "dialogs/core/controls/XPPopupListBox.h"

#include "dialogs/core/controls/XPComboBox.h"
#include "platform/win/Messages.h"
#include "platform/win/VirtualKeys.h"
#include "platform/win/WindowStyles.h"

namespace dialogs {

TXPPopupListBox::TXPPopupListBox(ui::TComponent* owner, TXPComboBox& combo)
    : TXPListBox(owner), Combo_(combo) {
    SetVisible(false);
    SetTabStop(false);
    SetFlat(true);
    Colors().SetFrameColor(ui::clWindowFrame);
}

void TXPPopupListBox::CreateParams(ui::TCreateParams& params) {
    TXPListBox::CreateParams(params);
    // A top-level window owned by the combo box: it floats above the form.
    params.Style &= ~win::WS_CHILD;
    params.Style |= win::WS_BORDER;
    params.ExStyle |= win::WS_EX_TOOLWINDOW;
    // With WS_CHILD cleared, Windows takes this handle as the owner instead of the parent, so the
    // list is not clipped to the combo box.
    params.WndParent = Combo_.Handle();
}

void TXPPopupListBox::Click() {
    TXPListBox::Click();
    Combo_.ListClicked();
}

void TXPPopupListBox::DrawItem(int32_t index) {
    const bool focusRect = index == ItemIndex() || (ItemIndex() < 0 && index == 0);
    if (Selected(index))
        PaintRow(index, ui::clHighlight, ui::clHighlightText, focusRect);
    else
        PaintRow(index, Colors().Color(), Font().Color(), focusRect);
}

void TXPPopupListBox::MouseDown(ui::TMouseButton button, ui::TShiftState shift, int32_t x, int32_t y) {
    if (button == ui::mbLeft) SetItemIndex(RowAt(y));
    // Calls the platform control directly, bypassing the list box's own press handling; MouseMove
    // and MouseUp do likewise.
    ui::TCustomControl::MouseDown(button, shift, x, y);
}

void TXPPopupListBox::MouseMove(ui::TShiftState shift, int32_t x, int32_t y) {
    int32_t row = RowAt(y);
    SetRowUnderMouse(row);
    // Above the first row RowAt gives -1, which would drop the current item at once. Stepping up
    // by one instead takes item 3 to 2 on this move.
    if (y < 0 && TopIndex() == 0) row = ItemIndex() - 1;
    // Covers just one setting of the item, so it has to come right before SetItemIndex on each
    // move.
    SuppressNextClick();
    SetItemIndex(row);
    ui::TCustomControl::MouseMove(shift, x, y);
}

void TXPPopupListBox::MouseUp(ui::TMouseButton button, ui::TShiftState shift, int32_t x, int32_t y) {
    ui::TCustomControl::MouseUp(button, shift, x, y);
    if (button == ui::mbLeft) Combo_.CloseUp(true);
}

void TXPPopupListBox::KeyDown(ui::WORD& key, ui::TShiftState shift) {
    KeyUsed_ = false;
    // Other bits of the shift state, such as mouse buttons, are masked out; Shift+Enter fails this
    // test and goes to the combo box.
    const ui::TShiftState modifiers = shift & (ui::ssShift | ui::ssCtrl | ui::ssAlt);
    if ((key == win::VK_RETURN || key == win::VK_ESCAPE) && modifiers == 0) {
        KeyUsed_ = true;
        // Read before the key is zeroed, otherwise Enter would look like Escape.
        const bool accept = key == win::VK_RETURN;
        key = 0;
        Combo_.CloseUp(accept);
        return;
    }
    switch (key) {
    case win::VK_PRIOR:
    case win::VK_NEXT:
    case win::VK_END:
    case win::VK_HOME:
    case win::VK_UP:
    case win::VK_DOWN:
        TXPListBox::KeyDown(key, shift);
        return;
    default:
        Combo_.ListKeyDown(key, shift);
        key = 0;
        return;
    }
}

void TXPPopupListBox::KeyPress(char& key) {
    Combo_.ListKeyPress(key);
    key = 0;
}

ui::LRESULT TXPPopupListBox::DialogCode() const {
    // Claims all keys so that dialog navigation does not take Enter, Escape or Tab.
    return win::DLGC_WANTARROWS | win::DLGC_WANTALLKEYS;
}

void TXPPopupListBox::FontChanged() {
    TXPListBox::FontChanged();
    RecreateWnd();
}

} // namespace dialogs
