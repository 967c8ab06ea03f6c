#pragma once
// Combo boxes, editable (csDropDown, csSimple) or list-only (csDropDownList).
// - Setting ItemIndex in code fires nothing; it shows that item's text (-1 clears it).
// - A user's choice of an item (select, Up, Down, Home, End) sets ItemIndex, then runs
//   OnClick, then OnSelect (OnChange when there is no OnSelect).
// - Editable: typing changes the text (OnChange on every key) and ItemIndex follows the
//   item of exactly that text, -1 when none. Setting Text in code fires OnChange.
// - List-only: setting Text selects the item of that text (ASCII case ignored) without
//   events; a text that is no item leaves everything unchanged, "" clears the choice.
#include "platform/ui/StringList.h"
#include "platform/ui/WinControl.h"

namespace ui {

class TComboBox : public TWinControl {
public:
    explicit TComboBox(TComponent* owner);

    TComboBoxStyle Style() const { return Style_; }
    void SetStyle(TComboBoxStyle style) { Style_ = style; }
    bool Editable() const { return Style_ == csDropDown || Style_ == csSimple; }
    TStrings& Items() { return Items_; }
    const TStrings& Items() const { return Items_; }
    int32_t ItemIndex() const { return ItemIndex_; }
    void SetItemIndex(int32_t index);
    int32_t DropDownCount() const { return DropDownCount_; }
    void SetDropDownCount(int32_t v) { DropDownCount_ = v; }
    bool Sorted() const { return Items_.Sorted(); }
    void SetSorted(bool v) { Items_.SetSorted(v); }
    int32_t MaxLength() const { return MaxLength_; }
    void SetMaxLength(int32_t v) { MaxLength_ = v; }
    bool DroppedDown() const { return DroppedDown_; }
    void SetDroppedDown(bool v);

    bool UserSelect(std::string_view item) override;

    TNotifyEvent OnChange;
    TNotifyEvent OnSelect;
    TNotifyEvent OnDropDown;
    TNotifyEvent OnCloseUp;

protected:
    void PaintControl(TCanvas& canvas) override;
    void TextChanged() override;
    void DefaultKeyDown(WORD key, TShiftState shift) override;
    void DefaultKeyPress(char key) override;
    LRESULT DialogCode() const override;

private:
    TStringList Items_;
    TComboBoxStyle Style_ = csDropDown;
    int32_t ItemIndex_ = -1;
    int32_t DropDownCount_ = 8;
    int32_t MaxLength_ = 0;
    bool DroppedDown_ = false;
    bool Internal_ = false;

    void ShowItem(int32_t index);
    void UserChose(int32_t index);
};

} // namespace ui
