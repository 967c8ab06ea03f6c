#pragma once
// The drop-down list of the owner-drawn combo box: a flat list box in a top-level tool
// window owned by the combo box's window, so that it floats above the form. It never takes
// the focus: the combo box hands it its keys while it is open.
// - Items paint in the enabled colours; the current item (or the first row when there is
//   none) always has the focus rectangle.
// - A press makes the row under the mouse current; hovering follows the mouse without
//   changing the combo box's text; a release closes the list and takes the item.
// - Enter takes the item and Escape does not, both closing the list; Page Up, Page Down,
//   Home, End, Up and Down move the item and copy it into the combo box at once; other keys
//   and every character go to the combo box.
#include "dialogs/core/controls/XPListBox.h"

namespace dialogs {

class TXPComboBox;

class TXPPopupListBox : public TXPListBox {
public:
    TXPPopupListBox(ui::TComponent* owner, TXPComboBox& combo);

    void Click() override;
    // True when the last key-down was Enter or Escape, which the list used.
    bool KeyUsed() const { return KeyUsed_; }
    using TXPListBox::UpdateLayout;

protected:
    void DrawItem(int32_t index) override;
    void CreateParams(ui::TCreateParams& params) override;
    void MouseDown(ui::TMouseButton button, ui::TShiftState shift, int32_t x, int32_t y) override;
    void MouseMove(ui::TShiftState shift, int32_t x, int32_t y) override;
    void MouseUp(ui::TMouseButton button, ui::TShiftState shift, int32_t x, int32_t y) override;
    void KeyDown(ui::WORD& key, ui::TShiftState shift) override;
    void KeyPress(char& key) override;
    ui::LRESULT DialogCode() const override;
    void FontChanged() override;

private:
    TXPComboBox& Combo_;
    bool KeyUsed_ = false;
};

} // namespace dialogs
