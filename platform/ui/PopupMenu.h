#pragma once
// Menu items and pop-up menus.
//
// - An item's caption "-" makes it a separator. Items hold their sub-items in order; an item
//   freed leaves its parent item, and sub-items that no owner holds go with their parent.
// - Click runs OnClick (and turns Checked over first for an AutoCheck item) only while the
//   item is enabled.
// - Popup(x, y) sets PopupPoint, runs OnPopup, then hands the open menu to the user driver,
//   which may choose one of its items. Nothing waits: with no driver the menu closes unused.
#include "platform/ui/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace ui {

// A shortcut: a virtual key with the modifier bits of the platform.
using TShortCut = WORD;
inline constexpr TShortCut scShift = 0x2000;
inline constexpr TShortCut scCtrl = 0x4000;
inline constexpr TShortCut scAlt = 0x8000;
TShortCut ShortCut(WORD key, TShiftState shift);
// "Ctrl+Del", "Shift+F5", "A"; empty for 0.
std::string ShortCutToText(TShortCut shortCut);
// The reverse of ShortCutToText; 0 for a text it does not know.
TShortCut TextToShortCut(std::string_view text);
// A caption without its "&" markers ("&&" stays as one "&").
std::string StripHotkey(std::string_view caption);

class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* owner);
    ~TMenuItem() override;

    const std::string& Caption() const { return Caption_; }
    void SetCaption(std::string caption) { Caption_ = std::move(caption); }
    bool IsLine() const { return Caption_ == "-"; }
    TShortCut ShortCut() const { return ShortCut_; }
    void SetShortCut(TShortCut shortCut) { ShortCut_ = shortCut; }
    std::string ShortCutText() const { return ShortCutToText(ShortCut_); }
    bool Checked() const { return Checked_; }
    void SetChecked(bool v) { Checked_ = v; }
    bool AutoCheck() const { return AutoCheck_; }
    void SetAutoCheck(bool v) { AutoCheck_ = v; }
    bool Enabled() const { return Enabled_; }
    void SetEnabled(bool v) { Enabled_ = v; }
    bool Visible() const { return Visible_; }
    void SetVisible(bool v) { Visible_ = v; }
    int32_t ImageIndex() const { return ImageIndex_; }
    void SetImageIndex(int32_t v) { ImageIndex_ = v; }
    const std::string& Hint() const { return Hint_; }
    void SetHint(std::string v) { Hint_ = std::move(v); }

    int32_t Count() const { return int32_t(Items_.size()); }
    TMenuItem* Items(int32_t index) const;
    TMenuItem* Parent() const { return Parent_; }
    int32_t MenuIndex() const;
    void Add(TMenuItem* item);
    void Insert(int32_t index, TMenuItem* item);
    // Takes the item out without freeing it.
    void Remove(TMenuItem* item);
    // Frees every sub-item.
    void Clear();
    // The sub-item whose caption, without "&", matches (ASCII case ignored), or nullptr.
    TMenuItem* Find(std::string_view caption) const;

    virtual void Click();

    TNotifyEvent OnClick;

private:
    std::string Caption_;
    TShortCut ShortCut_ = 0;
    bool Checked_ = false;
    bool AutoCheck_ = false;
    bool Enabled_ = true;
    bool Visible_ = true;
    int32_t ImageIndex_ = -1;
    std::string Hint_;
    TMenuItem* Parent_ = nullptr;
    std::vector<TMenuItem*> Items_;
};

class TPopupMenu : public TComponent {
public:
    explicit TPopupMenu(TComponent* owner);

    TMenuItem* Items() const { return Items_; }
    // Makes an item with that caption (and, optionally, handler) at the end of the top level.
    TMenuItem* AddItem(std::string caption, TNotifyEvent onClick = {});
    TComponent* PopupComponent() const { return PopupComponent_; }
    void SetPopupComponent(TComponent* component) { PopupComponent_ = component; }
    TPoint PopupPoint() const { return PopupPoint_; }
    bool AutoPopup() const { return AutoPopup_; }
    void SetAutoPopup(bool v) { AutoPopup_ = v; }

    virtual void Popup(int32_t x, int32_t y);

    TNotifyEvent OnPopup;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    TMenuItem* Items_;
    TComponent* PopupComponent_ = nullptr;
    TPoint PopupPoint_{};
    bool AutoPopup_ = true;
};

} // namespace ui
