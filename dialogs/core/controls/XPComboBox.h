#pragma once
// The owner-drawn combo box of the dialogs: the flat edit as its text part, a flat drop-down
// button at its right edge and a drop-down list that opens below it as a window of its own.
// - csDropDownList (the default): the text is always one of the items or empty; typing
//   searches the items (characters typed within half a second add up); the arrows, Home and
//   End pick items; no key-down reaches OnKeyDown.
// - csDropDown: free text that completes itself from the items 100 ms after typing stops;
//   Up and Down pick items, other keys edit.
// - Setting Text in the list style refuses a text that matches no item; either style then
//   makes the first matching item current (natural order while AlphaNumericSorting is on).
//   SetItemIndex shows the item's string (OnChange when the text changes).
// - The list closes without taking the item on Escape, a click outside it, focus loss,
//   disabling and when the application is deactivated; Enter and a release over it take it.
// - Clicking the button while the list is open closes it and leaves it closed.
#include "dialogs/core/controls/CustomXPEdit.h"
#include "dialogs/core/controls/XPComboButton.h"
#include "dialogs/core/controls/XPPopupListBox.h"
#include "platform/ui/Timer.h"
#include "platform/win/Hooks.h"

#include <string>
#include <string_view>

namespace dialogs {

// Keys typed closer together than this extend the list-style search text.
inline constexpr uint32_t kXPComboSearchPause = 501;
inline constexpr uint32_t kXPComboCompletionDelay = 100;

class TXPComboBox : public TCustomXPEdit {
public:
    explicit TXPComboBox(ui::TComponent* owner);
    ~TXPComboBox() override;

    TXPListBoxStrings& Items() { return List_->Items(); }
    TXPListBoxStrings& GetItems() { return List_->Items(); }
    void SetItems(const ui::TStringList& items) { List_->SetItems(items); }
    int32_t GetItemIndex() const { return List_->ItemIndex(); }
    int32_t ItemIndex() const { return GetItemIndex(); }
    void SetItemIndex(int32_t index);

    ui::TComboBoxStyle Style() const { return Style_; }
    void SetStyle(ui::TComboBoxStyle style);
    int32_t DropDownCount() const { return DropDownCount_; }
    void SetDropDownCount(int32_t count) { DropDownCount_ = count < 1 ? 1 : count; }
    bool AutoComplete() const { return AutoComplete_; }
    void SetAutoComplete(bool value) { AutoComplete_ = value; }
    bool AlphaNumericSorting() const { return List_->AlphaNumericSorting(); }
    void SetAlphaNumericSorting(bool value) { List_->SetAlphaNumericSorting(value); }
    bool Sorted() const { return List_->Sorted(); }
    void SetSorted(bool sorted) { List_->SetSorted(sorted); }

    bool DroppedDown() const { return DroppedDown_; }
    // Opens or closes the list as the button and the keys do; closing does not take the item.
    void SetDroppedDown(bool open);
    bool Hot() const { return Hot_; }

    // Hides the control's own text setter: the list style refuses texts that are no item.
    void SetText(std::string text);
    bool UserSelect(std::string_view item) override;
    void Click() override;

    TXPComboButton& Button() { return *Button_; }
    TXPPopupListBox& List() { return *List_; }

    // Raised by nothing; kept for forms that assign it.
    ui::TNotifyEvent OnDropDown;

protected:
    void MoveCaret(int32_t position) override;
    void CreateAndShowCaret() override;
    void HideAndDestroyCaret() override;
    void SetHot(bool hot) override;
    ui::TRect TextArea() const override;
    void DrawText(const ui::TRect& textRect, const TXPEditPalette& palette) override;
    void AfterChange() override;

    void WndProc(ui::TMessage& message) override;
    void KeyDown(ui::WORD& key, ui::TShiftState shift) override;
    void KeyPress(char& key) override;
    ui::LRESULT DialogCode() const override;
    void FocusChanged(bool gained) override;
    void EnabledChanged() override;
    void FontChanged() override;
    void AdjustClientRect(ui::TRect& rect) const override;
    void MouseDown(ui::TMouseButton button, ui::TShiftState shift, int32_t x, int32_t y) override;
    void MouseMove(ui::TShiftState shift, int32_t x, int32_t y) override;
    void MouseLeave() override;

private:
    friend class TXPComboButton;
    friend class TXPPopupListBox;

    TXPComboButton* Button_ = nullptr;
    TXPPopupListBox* List_ = nullptr;
    ui::TComboBoxStyle Style_ = ui::csDropDownList;
    int32_t DropDownCount_ = 8;
    bool DroppedDown_ = false;
    bool ClosedByClick_ = false;
    bool SwallowOpen_ = false;
    bool Hot_ = false;
    bool AutoComplete_ = true;
    bool Completing_ = false;
    ui::TTimer* CompletionTimer_ = nullptr;
    std::string LastCompleted_;
    uint32_t LastKeyTime_ = 0;
    std::string SearchText_;
    win::HHOOK MouseHook_ = 0;
    win::HHOOK MainWindowHook_ = 0;
    bool LosingFocus_ = false;
    bool ButtonUnderMouse_ = false;

    bool ListStyle() const { return Style_ == ui::csDropDownList; }
    void MatchListItem();
    void HandleClosedByClick();
    void ButtonClicked();
    void ListClicked();
    void ListKeyDown(ui::WORD& key, ui::TShiftState shift);
    void ListKeyPress(char& key);
    // Closes the list from the list itself (or from outside), taking its item when accepting.
    void CloseUp(bool accept);
    void ShowList();
    void HideList();
    void InstallHooks();
    void RemoveHooks();
    ui::LRESULT MouseHook(int32_t code, ui::WPARAM wParam, ui::LPARAM lParam);
    ui::LRESULT MainWindowHook(int32_t code, ui::WPARAM wParam, ui::LPARAM lParam);
    void CompletionStep();
    void IncrementalSearch(char key);
    void Wheel(ui::TMessage& message);
    bool RouteToButton(ui::TMessage& message);
};

} // namespace dialogs
