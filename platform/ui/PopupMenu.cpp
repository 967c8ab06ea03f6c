/*
 * Converts shortcuts between key codes and text, and keeps menu items as a tree under a pop-up
 * menu. Both directions of the conversion use KeyName and kModifiers, so one reads what the other
 * writes. In the tree, Items_ and Parent_ mirror each other and change together in Insert and
 * Remove, while ownership is separate and follows the component owner. Opening a menu runs its
 * handler and then passes it to the installed hook.
 */
#include "platform/ui/PopupMenu.h"

#include "platform/ui/ModalHook.h"
#include "platform/ui/WinNames.h"

#include <algorithm>
#include <array>
#include <utility>

namespace ui {

namespace {
const std::array<std::pair<WORD, const char*>, 16> kKeyNames{{
    {VK_BACK, "BkSp"},
    {VK_TAB, "Tab"},
    {VK_RETURN, "Enter"},
    {VK_ESCAPE, "Esc"},
    {VK_SPACE, "Space"},
    {VK_PRIOR, "PgUp"},
    {VK_NEXT, "PgDn"},
    {VK_END, "End"},
    {VK_HOME, "Home"},
    {VK_LEFT, "Left"},
    {VK_UP, "Up"},
    {VK_RIGHT, "Right"},
    {VK_DOWN, "Down"},
    {VK_INSERT, "Ins"},
    {VK_DELETE, "Del"},
    {VK_ADD, "Num +"},
}};
constexpr std::array<std::pair<TShortCut, const char*>, 3> kModifiers{{
    {scShift, "Shift+"},
    {scCtrl, "Ctrl+"},
    {scAlt, "Alt+"},
}};

// Letters and digits have virtual key codes equal to their ASCII codes, so the code itself is the
// name. An empty answer marks a key without a name.
std::string KeyName(WORD key) {
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return std::string(1, char(key));
    if (key >= VK_F1 && key <= VK_F12) return "F" + std::to_string(key - VK_F1 + 1);
    for (const auto& [code, name] : kKeyNames)
        if (code == key) return name;
    return {};
}
} // namespace

TShortCut ShortCut(WORD key, TShiftState shift) {
    TShortCut result = TShortCut(key & 0xFF);
    if (shift & ssShift) result |= scShift;
    if (shift & ssCtrl) result |= scCtrl;
    if (shift & ssAlt) result |= scAlt;
    return result;
}

std::string ShortCutToText(TShortCut shortCut) {
    std::string key = KeyName(WORD(shortCut & 0xFF));
    if (key.empty()) return {};
    std::string text;
    for (const auto& [bit, name] : kModifiers)
        if (shortCut & bit) text += name;
    return text + key;
}

TShortCut TextToShortCut(std::string_view text) {
    TShortCut modifiers = 0;
    // Repeats until a pass strips nothing, so modifiers may come in any order. "Ctrl+Del" loses
    // "Ctrl+" and sets 0x4000, then "Del" matches key 0x2E, giving 0x402E. A prefix is taken only
    // when text for the key remains after it.
    for (bool found = true; found;) {
        found = false;
        for (const auto& [bit, name] : kModifiers) {
            std::string_view prefix(name);
            if (text.size() > prefix.size() && SameText(text.substr(0, prefix.size()), prefix)) {
                modifiers |= bit;
                text.remove_prefix(prefix.size());
                found = true;
            }
        }
    }
    for (WORD key = 1; key < 256; ++key)
        if (std::string name = KeyName(key); !name.empty() && SameText(name, text))
            return TShortCut(key | modifiers);
    return 0;
}

std::string StripHotkey(std::string_view caption) {
    std::string text;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            // A marker is read together with the character after it, so "R&&D &Log" gives "R&D
            // Log", and a single "&" at the end vanishes.
            if (i + 1 < caption.size() && caption[i + 1] == '&') text += '&';
            ++i;
            if (i < caption.size() && caption[i] != '&') text += caption[i];
            continue;
        }
        text += caption[i];
    }
    return text;
}

// --- items ---

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner) {}

TMenuItem::~TMenuItem() {
    if (Parent_) Parent_->Remove(this);
    while (!Items_.empty()) {
        TMenuItem* child = Items_.back();
        // Taken out before the delete test, so the loop also moves on for owned children, which
        // are just detached and stay with their owner.
        Remove(child);
        if (!child->Owner()) delete child;
    }
}

TMenuItem* TMenuItem::Items(int32_t index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return Items_[size_t(index)];
}

int32_t TMenuItem::MenuIndex() const {
    if (!Parent_) return -1;
    auto it = std::find(Parent_->Items_.begin(), Parent_->Items_.end(), this);
    return int32_t(it - Parent_->Items_.begin());
}

void TMenuItem::Add(TMenuItem* item) {
    Insert(Count(), item);
}

void TMenuItem::Insert(int32_t index, TMenuItem* item) {
    if (!item || item == this) return;
    if (item->Parent_) item->Parent_->Remove(item);
    // Clamped after the item has left its old parent, since that may be this one: inserting A at 3
    // in A, B, C finds two items left and gives B, C, A.
    index = std::clamp(index, 0, Count());
    Items_.insert(Items_.begin() + index, item);
    item->Parent_ = this;
}

void TMenuItem::Remove(TMenuItem* item) {
    auto it = std::find(Items_.rbegin(), Items_.rend(), item);
    if (it == Items_.rend()) return;
    // A reverse iterator's base() lies one element further on, so the base() of the next one is
    // the found element itself.
    Items_.erase(std::next(it).base());
    item->Parent_ = nullptr;
}

// Each deleted item takes itself out of Items_ in its destructor, which is what ends the loop.
// Items with an owner are freed as well.
void TMenuItem::Clear() {
    while (!Items_.empty()) delete Items_.back();
}

TMenuItem* TMenuItem::Find(std::string_view caption) const {
    for (TMenuItem* item : Items_)
        if (SameText(StripHotkey(item->Caption_), StripHotkey(caption))) return item;
    return nullptr;
}

void TMenuItem::Click() {
    if (!Enabled_) return;
    if (AutoCheck_) Checked_ = !Checked_;
    if (OnClick) OnClick(this);
}

// --- pop-up menus ---

TPopupMenu::TPopupMenu(TComponent* owner) : TComponent(owner), Items_(new TMenuItem(this)) {}

TMenuItem* TPopupMenu::AddItem(std::string caption, TNotifyEvent onClick) {
    auto* item = new TMenuItem(this); // held by the menu as its owner
    item->SetCaption(std::move(caption));
    item->OnClick = std::move(onClick);
    Items_->Add(item);
    return item;
}

void TPopupMenu::Popup(int32_t x, int32_t y) {
    PopupPoint_ = TPoint{x, y};
    // Runs before the hook is asked, so a handler can still fill or change the menu.
    if (OnPopup) OnPopup(this);
    if (TModalHook* hook = ModalHook()) hook->PopupShown(*this, PopupPoint_);
}

void TPopupMenu::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    if (operation == opRemove && component == PopupComponent_) PopupComponent_ = nullptr;
}

} // namespace ui
