/*
 * Keeps a list of items, a chosen index and the shown text in step. ShowItem writes index and text
 * together and raises Internal_, so that the TextChanged it causes is not taken for an edit. Arrow
 * keys and UserSelect go through UserChose, which adds the events, while typed characters go
 * through SetText and reach TextChanged as a real edit.
 */
#include "platform/ui/ComboBox.h"

#include "platform/gdi/GdiTypes.h"
#include "platform/ui/ControlLook.h"

#include "platform/ui/WinNames.h"

#include <algorithm>

namespace ui {

TComboBox::TComboBox(TComponent* owner) : TWinControl(owner) {
    SetTabStop(true);
    SetColor(clWindow);
    SetBounds(0, 0, 145, 21);
    Items_.OnChange = [this](TObject*) {
        // When the list shrinks below the chosen index the choice is dropped: index 4 with 3 items
        // left becomes -1. The text stays as it is.
        if (ItemIndex_ >= Items_.Count()) ItemIndex_ = -1;
    };
}

void TComboBox::ShowItem(int32_t index) {
    ItemIndex_ = index;
    // SetText calls TextChanged at once. Without the flag, an editable box would fire OnChange for
    // an index set in code.
    Internal_ = true;
    SetText(index >= 0 ? Items_.Strings(index) : std::string());
    Internal_ = false;
}

void TComboBox::SetItemIndex(int32_t index) {
    if (index < -1 || index >= Items_.Count()) index = -1;
    ShowItem(index);
}

void TComboBox::SetDroppedDown(bool v) {
    if (v == DroppedDown_) return;
    DroppedDown_ = v;
    if (v && OnDropDown) OnDropDown(this);
    if (!v && OnCloseUp) OnCloseUp(this);
}

void TComboBox::TextChanged() {
    TWinControl::TextChanged();
    if (Internal_) return;
    if (Editable()) {
        int32_t exact = -1;
        // The first equal item wins and case counts here: typing "red" does not choose "Red".
        for (int32_t i = 0; i < Items_.Count() && exact < 0; ++i)
            if (Items_.Strings(i) == Text()) exact = i;
        ItemIndex_ = exact;
        if (OnChange) OnChange(this);
        return;
    }
    // List-only: the text must be an item's.
    int32_t index = Text().empty() ? -1 : Items_.IndexOf(Text());
    if (!Text().empty() && index < 0) {
        // SetText has already stored the refused text, so the current item's text is put back, or
        // "" when the index is -1.
        ShowItem(ItemIndex_);
        return;
    }
    // Shows the item's own spelling: "red" set in code becomes "Red" if that is the item.
    ShowItem(index);
}

void TComboBox::UserChose(int32_t index) {
    if (index < 0 || index >= Items_.Count()) return;
    ShowItem(index);
    Click();
    if (OnSelect)
        OnSelect(this);
    else if (OnChange)
        OnChange(this);
}

bool TComboBox::UserSelect(std::string_view item) {
    int32_t index = Items_.IndexOf(item);
    if (index < 0) return false;
    UserChose(index);
    return true;
}

void TComboBox::DefaultKeyDown(WORD key, TShiftState shift) {
    if (key == VK_DOWN && (shift & ssAlt)) {
        SetDroppedDown(!DroppedDown_);
        return;
    }
    // With no items this is -1, and UserChose drops whatever index the keys give. From index -1,
    // both Up and Down lead to item 0.
    int32_t last = Items_.Count() - 1;
    switch (key) {
    case VK_UP:
        UserChose(std::max(ItemIndex_ - 1, 0));
        break;
    case VK_DOWN:
        UserChose(std::min(ItemIndex_ + 1, last));
        break;
    case VK_HOME:
        if (!Editable()) UserChose(0);
        break;
    case VK_END:
        if (!Editable()) UserChose(last);
        break;
    default:
        break;
    }
}

void TComboBox::DefaultKeyPress(char key) {
    if (!Editable()) return;
    // Edits a copy, so that SetText sees a difference and runs TextChanged.
    std::string text = Text();
    if (key == 8) {
        if (text.empty()) return;
        text.pop_back();
    } else if ((unsigned char)key >= 32) {
        // Length is counted in bytes, and 0 means no limit. The unsigned cast above lets bytes
        // from 128 up through where char is signed.
        if (MaxLength_ > 0 && int32_t(text.size()) >= MaxLength_) return;
        text += key;
    } else {
        return;
    }
    SetText(std::move(text));
}

LRESULT TComboBox::DialogCode() const {
    return DLGC_WANTARROWS | DLGC_WANTCHARS;
}

void TComboBox::PaintControl(TCanvas& canvas) {
    TRect inner = DrawFace(canvas, win::Rect(0, 0, Width(), Height()), Color(), gdi::EDGE_SUNKEN);
    TRect button = win::Rect(inner.Right - 16, inner.Top, inner.Right, inner.Bottom);
    DrawArrowButton(canvas, button, TArrowDirection::Down, EnabledWithParents());
    // The caption gives up the button's 16 pixels: if inner ends at 143, the button spans 127 to
    // 143 and the text stops at 127.
    inner.Right = button.Left;
    inner.Left += 1;
    DrawCaption(canvas, inner, Text(), gdi::DT_VCENTER | gdi::DT_SINGLELINE | gdi::DT_NOPREFIX,
                EnabledWithParents());
}

} // namespace ui
