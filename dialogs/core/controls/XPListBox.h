#pragma once
// The owner-drawn list box: text items drawn by the list itself, a flat (one-pixel frame) or
// sunken border, its own two scroll bars, single or multiple selection, natural-order sorting
// and lookup.
// - The current item (ItemIndex) is -1 for none. Setting it clamps to the last item, reads a
//   negative index as none (as item 0 while the left button is held in the list), scrolls it
//   into view and fires OnClick whenever an item is current, changed or not.
// - Keys Space to Down never reach OnKeyDown; Page Up / Page Down move by a page less one row,
//   Home, End and the arrows as usual; Shift extends a multiple selection.
// - The wheel scrolls by three lines a notch, by a page less one row with Ctrl alone.
// - Mouse coordinates, ClientRect and painting are those of the client area inside the border.
#include "dialogs/core/controls/XPListBoxColors.h"
#include "dialogs/core/controls/XPListBoxStrings.h"
#include "platform/ui/CustomControl.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollBar.h"

#include <string>
#include <string_view>

namespace dialogs {

// The list box's scroll bars: the platform's scroll bar as it stands.
class T_ScrollBar : public ui::TScrollBar {
public:
    using ui::TScrollBar::TScrollBar;
};

enum TXPScrollStyle { pssNone, pssHorizontal, pssVertical, pssBoth, pssAuto };

// What the platform scrolls per wheel notch by default.
inline constexpr int32_t kWheelScrollLines = 3;

class TXPListBox : public ui::TCustomControl {
public:
    explicit TXPListBox(ui::TComponent* owner);
    ~TXPListBox() override;

    TXPListBoxStrings& Items() { return Items_; }
    const TXPListBoxStrings& Items() const { return Items_; }
    void SetItems(const ui::TStringList& items);
    int32_t Count() const { return Items_.Count(); }

    int32_t ItemIndex() const { return ItemIndex_; }
    void SetItemIndex(int32_t index);
    int32_t TopIndex() const { return TopIndex_; }
    void SetTopIndex(int32_t index);
    int32_t VisibleRows() const { return VisibleRows_; }
    int32_t ItemHeight() const { return ItemHeight_; }
    int32_t RowUnderMouse() const { return RowUnderMouse_; }
    int32_t HorizontalOffset() const { return HorizontalOffset_; }
    int32_t ContentWidth() const { return ContentWidth_; }
    int32_t VisibleWidth() const { return VisibleWidth_; }
    int32_t VisibleHeight() const { return VisibleHeight_; }

    bool Selected(int32_t index) const { return Items_.Item(index).Selected; }
    void SetSelected(int32_t index, bool selected);

    TXPScrollStyle ScrollBars() const { return ScrollBars_; }
    void SetScrollBars(TXPScrollStyle style);
    TXPListBoxColors& Colors() { return Colors_; }
    void SetColors(const TXPListBoxColors& colors) { Colors_.Assign(colors); }
    bool AlphaNumericSorting() const { return AlphaNumericSorting_; }
    void SetAlphaNumericSorting(bool value);
    bool Flat() const { return Flat_; }
    void SetFlat(bool flat);
    bool ExtendedSelect() const { return ExtendedSelect_; }
    void SetExtendedSelect(bool value) { ExtendedSelect_ = value; }
    bool MultiSelect() const { return MultiSelect_; }
    void SetMultiSelect(bool value);
    bool Sorted() const { return Items_.Sorted(); }
    void SetSorted(bool sorted);

    // The current item's string ("" for none); setting selects the first equal item, or none.
    std::string Text() const;
    void SetText(std::string_view text);

    T_ScrollBar& VerticalBar() { return *VerticalBar_; }
    T_ScrollBar& HorizontalBar() { return *HorizontalBar_; }

    // The next setting of the current item fires no OnClick.
    void SuppressNextClick() { SuppressClick_ = true; }
    // The comparison of the strings: natural order while AlphaNumericSorting is on.
    int CompareStrings(const std::string& a, const std::string& b) const;

    ui::TRect ClientRect() const override;
    ui::TPoint ClientOrigin() const override;
    ui::TPoint ClientOffset() const override;
    void PaintControl(ui::TCanvas& canvas) override;
    bool UserSelect(std::string_view item) override;

    // What the strings tell the list box.
    void StringReplaced(int32_t index);
    void StringInserted(int32_t index);
    void StringDeleted(int32_t index);
    void StringsCleared();
    void StringsExchanged(int32_t index1, int32_t index2);
    void StringMoved(int32_t from);
    void StringsUpdated();
    void ColorsColorChanged();

protected:
    // Draws one row on the canvas of the painting under way.
    virtual void DrawItem(int32_t index);
    // Fills the row and draws its text 2 pixels in; with focus, a focus rectangle around it.
    void PaintRow(int32_t index, ui::TColor background, ui::TColor text, bool focusRect);
    ui::TRect RowRect(int32_t index) const;
    // The row under a client y: y div the item height from the top index; above: top - 1.
    int32_t RowAt(int32_t y) const;
    bool EnabledAtPaint() const { return EnabledAtPaint_; }
    bool MouseIsDown() const { return MouseDown_; }
    void SetMouseIsDown(bool down) { MouseDown_ = down; }
    void SetRowUnderMouse(int32_t row) { RowUnderMouse_ = row; }
    // The layout: item height, content width, scroll bars and visible area.
    void UpdateLayout();
    int32_t BorderSize() const;

    void Paint() override;
    void CreateParams(ui::TCreateParams& params) override;
    void CreateWnd() override;
    void WndProc(ui::TMessage& message) override;
    void KeyDown(ui::WORD& key, ui::TShiftState shift) override;
    ui::LRESULT DialogCode() const override;
    void FocusChanged(bool gained) override;
    void MouseDown(ui::TMouseButton button, ui::TShiftState shift, int32_t x, int32_t y) override;
    void MouseMove(ui::TShiftState shift, int32_t x, int32_t y) override;
    void MouseUp(ui::TMouseButton button, ui::TShiftState shift, int32_t x, int32_t y) override;
    void MouseLeave() override;
    void Resize() override;
    void FontChanged() override;
    void EnabledChanged() override;
    void ColorChanged() override;

private:
    TXPListBoxStrings Items_{*this};
    bool MouseDown_ = false;
    int32_t ItemIndex_ = -1;
    int32_t TopIndex_ = 0;
    int32_t VisibleRows_ = 0;
    T_ScrollBar* HorizontalBar_ = nullptr;
    T_ScrollBar* VerticalBar_ = nullptr;
    ui::TPanel* RightPanel_ = nullptr;
    ui::TPanel* BottomPanel_ = nullptr;
    ui::TPanel* CornerPanel_ = nullptr;
    TXPScrollStyle ScrollBars_ = pssAuto;
    int32_t ItemHeight_ = 1;
    int32_t RowUnderMouse_ = -1;
    TXPListBoxColors Colors_{*this};
    bool AlphaNumericSorting_ = true;
    mutable std::string TextCache_;
    bool EnabledAtPaint_ = true;
    bool Flat_ = false;
    int32_t HorizontalOffset_ = 0;
    int32_t ContentWidth_ = 4;
    int32_t VisibleWidth_ = 0;
    int32_t VisibleHeight_ = 0;
    bool ExtendedSelect_ = true;
    bool MultiSelect_ = false;
    int32_t Anchor_ = -1;
    int32_t DragEnd_ = -1;
    bool DragState_ = false;
    bool SuppressClick_ = false;
    bool LayingOut_ = false;

    ui::TPanel* NewPanel(ui::TWinControl* parent, ui::TAlign align);
    void ClampTopIndex();
    void MoveVerticalBar();
    void SetHorizontalOffset(int32_t offset);
    void ClearSelection();
    void SetRange(int32_t from, int32_t to, bool selected);
    void InvertRange(int32_t from, int32_t to);
    void Wheel(ui::TMessage& message);
    void AnswerText(ui::TMessage& message) const;
    void AfterKey(ui::TShiftState shift);
};

} // namespace dialogs
