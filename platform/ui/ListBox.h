#pragma once
// List boxes with single or multiple selection.
// - Setting ItemIndex or Selected in code fires nothing.
// - A user's press on an item selects it (the selection step of the press, before
//   OnMouseDown); the click then runs OnClick. With MultiSelect, Ctrl toggles the item and
//   Shift selects the range from the last item pressed; a plain press selects that item only.
// - Up, Down, Home and End move ItemIndex as a user's choice (OnClick).
// - Changing Items clears the selection.
#include "platform/ui/StringList.h"
#include "platform/ui/WinControl.h"

#include <vector>

namespace ui {

class TListBox : public TWinControl {
public:
    explicit TListBox(TComponent* owner);

    TStrings& Items() { return Items_; }
    const TStrings& Items() const { return Items_; }
    int32_t Count() const { return Items_.Count(); }
    int32_t ItemIndex() const { return ItemIndex_; }
    void SetItemIndex(int32_t index);
    bool MultiSelect() const { return MultiSelect_; }
    void SetMultiSelect(bool v);
    bool ExtendedSelect() const { return ExtendedSelect_; }
    void SetExtendedSelect(bool v) { ExtendedSelect_ = v; }
    bool Selected(int32_t index) const;
    void SetSelected(int32_t index, bool selected);
    int32_t SelCount() const;
    void ClearSelection();
    void SelectAll();
    bool Sorted() const { return Items_.Sorted(); }
    void SetSorted(bool v) { Items_.SetSorted(v); }
    int32_t ItemHeight() const { return ItemHeight_; }
    void SetItemHeight(int32_t v) { ItemHeight_ = v > 0 ? v : 1; }
    int32_t TopIndex() const { return TopIndex_; }
    void SetTopIndex(int32_t v);
    // The item under a client point; -1 (or, when existing is false, Count) below the last.
    int32_t ItemAtPos(TPoint point, bool existing) const;
    TRect ItemRect(int32_t index) const;

    bool UserSelect(std::string_view item) override;

protected:
    void PaintControl(TCanvas& canvas) override;
    void MouseSelect(TMouseButton button, TShiftState shift, int32_t x, int32_t y) override;
    void DefaultKeyDown(WORD key, TShiftState shift) override;
    LRESULT DialogCode() const override;

private:
    TStringList Items_;
    std::vector<bool> Selected_;
    int32_t ItemIndex_ = -1;
    int32_t Anchor_ = -1;
    bool MultiSelect_ = false;
    bool ExtendedSelect_ = true;
    int32_t ItemHeight_ = 13;
    int32_t TopIndex_ = 0;

    void Press(int32_t index, TShiftState shift);
};

} // namespace ui
