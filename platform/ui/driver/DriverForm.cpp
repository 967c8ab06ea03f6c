/*
 * Plays a user's input on a form: finds a control by name or caption, checks that it can be used,
 * and sends it the mouse and keyboard messages a user would cause. Most steps go through Act,
 * which refuses a closed form, records the step, dispatches the input and lets AfterInput notice
 * whether the form has closed. Closed_ is the state these steps share. Typed text runs as separate
 * keystrokes, so the focus and the closing are looked at afresh for each character. The dialogs at
 * the end take one answer, kept in Answered_ and Chosen_, and are filled in directly, without
 * messages.
 */
#include "platform/ui/driver/DriverForm.h"

#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Exceptions.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/Screen.h"
#include "platform/ui/WinNames.h"
#include "platform/ui/driver/UserDriver.h"
#include "platform/win/detail/KeyCharacters.h"

#include <array>
#include <utility>

namespace ui::driver {

namespace {

// The key (and Shift) that types each character on the platform's layout; 0 for none.
struct KeyOfChar {
    WORD Key = 0;
    bool Shift = false;
};
const std::array<KeyOfChar, 256>& KeysOfChars() {
    static const std::array<KeyOfChar, 256> table = [] {
        std::array<KeyOfChar, 256> keys{};
        // Both loops run downwards so that the preferred key is written last and stays: one
        // without Shift beats one with it, then the lowest key code wins. If unshifted keys 0x31
        // and 0x61 gave the same character, 0x31 would remain.
        for (int32_t shift = 1; shift >= 0; --shift)
            for (int32_t vk = 255; vk > 0; --vk) {
                int32_t c = win::detail::KeyCharacter(vk, shift != 0, false, false);
                if (c > 0 && c < 256) keys[size_t(c)] = KeyOfChar{WORD(vk), shift != 0};
            }
        return keys;
    }();
    return table;
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Holds the modifier keys of a step down in the platform's key state while it runs.
class HeldModifiers {
public:
    explicit HeldModifiers(TShiftState shift) {
        // A negative key state means the key is down already. Such a key is left out of Held_, so
        // the destructor releases just what this object pressed and an outer hold survives a
        // nested one.
        for (auto [bit, key] : {std::pair{ssShift, VK_SHIFT}, {ssCtrl, VK_CONTROL}, {ssAlt, VK_MENU}})
            if ((shift & bit) && win::GetKeyState(key) >= 0) {
                win::SetKeyDown(key, true);
                Held_.push_back(key);
            }
    }
    ~HeldModifiers() {
        for (int32_t key : Held_) win::SetKeyDown(key, false);
    }

private:
    std::vector<int32_t> Held_;
};

LRESULT Send(TControl& control, UINT msg, WPARAM wParam, LPARAM lParam) {
    // HandleAllocated is asked first because Handle() would create the window. A control without a
    // window gets the message straight through Perform.
    if (auto* windowed = dynamic_cast<TWinControl*>(&control); windowed && windowed->HandleAllocated())
        return win::SendMessage(windowed->Handle(), msg, wParam, lParam);
    return control.Perform(msg, wParam, lParam);
}

// The mouse comes over the control at its centre, as a user moves it there before pressing.
LPARAM Centre(TControl& control) {
    control.MouseArrives();
    // The point is relative to the control and halves round down: a control of 75 by 25 is met at
    // (37, 12).
    LPARAM at = MAKELPARAM(control.Width() / 2, control.Height() / 2);
    Send(control, WM_MOUSEMOVE, 0, at);
    return at;
}

// Searches depth first in child order, testing a control before its own children. Empty captions
// are skipped, so an empty search text matches nothing. The caller strips the hotkey from its
// text, as is done here for the caption.
TControl* FindByCaption(const TWinControl& parent, std::string_view caption) {
    for (int32_t i = 0; i < parent.ControlCount(); ++i) {
        TControl* c = parent.Controls(i);
        if (!c->Caption().empty() && SameText(StripHotkey(c->Caption()), caption)) return c;
        if (auto* w = dynamic_cast<TWinControl*>(c))
            if (TControl* found = FindByCaption(*w, caption)) return found;
    }
    return nullptr;
}

} // namespace

Form::Form(TUserDriver& driver, TCustomForm& form) : Driver_(driver), Form_(form) {}

TControl* Form::tryFind(std::string_view name) const {
    // Names win over captions: first the children at any depth, then the components the form owns,
    // which also reaches a control not parented on it. The cast drops owned components that are
    // not controls.
    if (TControl* c = Form_.FindChildControl(name)) return c;
    if (auto* c = dynamic_cast<TControl*>(Form_.FindComponent(name))) return c;
    return FindByCaption(Form_, StripHotkey(name));
}

TControl& Form::find(std::string_view name) const {
    if (TControl* c = tryFind(name)) return *c;
    // Fail must not return, as there is no control to give back after it.
    Driver_.Fail("No control '" + std::string(name) + "' on " + Form_.Describe());
}

// Callers run this before Act, so a refused step is not recorded. A control that is both hidden
// and disabled is reported as hidden.
TControl& Form::Usable(std::string_view name, const char* verb) const {
    TControl& c = find(name);
    if (!c.Showing())
        Driver_.Fail(std::string("Cannot ") + verb + " '" + std::string(name) + "' on " + Form_.Describe() +
                     ": it is hidden");
    if (!c.EnabledWithParents())
        Driver_.Fail(std::string("Cannot ") + verb + " '" + std::string(name) + "' on " + Form_.Describe() +
                     ": it is disabled");
    return c;
}

void Form::Act(const std::string& description, const std::function<void()>& action) {
    if (Closed_) Driver_.Fail("Cannot " + description + ": " + Form_.Describe() + " is closed");
    // Recorded before the action runs, so whatever the action records in turn, such as the closing
    // of the form, follows the step that caused it.
    Driver_.Record(description);
    Driver_.ClosePopup();
    // A user acts on the form in front: one that is shown but not active comes forward first.
    if (Form_.Visible() && !Form_.Active()) Screen->FormShown(&Form_);
    Application->Dispatch(&Form_, action);
    AfterInput();
}

void Form::AfterInput() {
    if (Closed_) return;
    if (Form_.FormState() & fsModal) {
        // A modal form counts as closed when ModalStep says its loop has ended; a modeless one
        // when it is no longer visible. Closed_ is set along with the record, so a later call
        // returns early and the closing is recorded once.
        if (Form_.ModalStep()) {
            Closed_ = true;
            Driver_.Record("close " + Form_.Describe() + " result " + std::to_string(Form_.ModalResult()));
        }
    } else if (!Form_.Visible()) {
        Closed_ = true;
        Driver_.Record("close " + Form_.Describe());
    }
}

void Form::Keystroke(WORD key, char character, TShiftState shift) {
    HeldModifiers held(shift);
    TWinControl* target = Screen->FocusedControl();
    // With the focus nowhere or on another form, the form itself takes the key.
    if (!target || target->ParentForm() != &Form_) target = &Form_;
    LRESULT used = Send(*target, WM_KEYDOWN, key, 1);
    // A non-zero answer to the key-down means the key was used, which swallows the character. The
    // cast through unsigned char keeps a character above 127 positive: 0xE9 arrives as 233 and not
    // sign-extended.
    if (!used && character) Send(*target, WM_CHAR, WPARAM((unsigned char)character), 1);
    // The key-up goes to whatever has the focus then, unless the key ended the modal loop.
    if ((Form_.FormState() & fsModal) && Form_.ModalResult() != mrNone) return;
    // The focus is read again because the key-down may have moved it: after a Tab, the key-up
    // belongs to the newly focused control.
    TWinControl* now = Screen->FocusedControl();
    Send(now && now->ParentForm() == &Form_ ? *now : Form_, WM_KEYUP, key, 1);
}

void Form::focus(std::string_view name) {
    TControl& c = Usable(name, "focus");
    auto* windowed = dynamic_cast<TWinControl*>(&c);
    if (!windowed) Driver_.Fail("Cannot focus '" + std::string(name) + "': it has no window");
    Act("focus " + std::string(name), [&] { Form_.FocusControl(windowed); });
}

void Form::type(std::string_view name, std::string_view text) {
    TControl& c = Usable(name, "type into");
    auto* windowed = dynamic_cast<TWinControl*>(&c);
    if (!windowed) Driver_.Fail("Cannot type into '" + std::string(name) + "': it has no window");
    // The whole text is one recorded step, and this action only moves the focus. Empty text
    // therefore just focuses the control.
    Act("type " + std::string(name) + " " + Quoted(text), [&] { Form_.FocusControl(windowed); });
    for (size_t i = 0; i < text.size(); ++i) {
        if (Closed_)
            Driver_.Fail("Cannot type the rest of " + Quoted(text.substr(i)) + ": " + Form_.Describe() +
                         " is closed");
        char ch = text[i];
        // For "Ab" this gives key 0x41 with Shift, then 0x42 without. A character no key types has
        // Key 0 and is still sent as WM_CHAR unless the key-down is used.
        KeyOfChar k = KeysOfChars()[(unsigned char)ch];
        // Keystroke looks up the focus itself, so when a handler moves it, the remaining
        // characters go to the new control. AfterInput runs after each one, so a character that
        // closes the form stops the rest.
        Application->Dispatch(&Form_, [&] { Keystroke(k.Key, ch, k.Shift ? ssShift : 0); });
        AfterInput();
    }
}

void Form::hover(std::string_view name) {
    // Uses find and not Usable, since a disabled control can still be hovered over; only a hidden
    // one is refused.
    TControl& c = find(name);
    if (!c.Showing())
        Driver_.Fail("Cannot hover over '" + std::string(name) + "' on " + Form_.Describe() +
                     ": it is hidden");
    Act("hover " + std::string(name), [&] { Centre(c); });
}

void Form::click(std::string_view name) {
    TControl& c = Usable(name, "click");
    Act("click " + std::string(name), [&] {
        LPARAM at = Centre(c);
        // The key state changes before each message, so a handler that asks for the button sees it
        // down during the press and up during the release.
        win::SetKeyDown(VK_LBUTTON, true);
        Send(c, WM_LBUTTONDOWN, MK_LBUTTON, at);
        win::SetKeyDown(VK_LBUTTON, false);
        Send(c, WM_LBUTTONUP, 0, at);
    });
}

void Form::doubleClick(std::string_view name) {
    TControl& c = Usable(name, "double-click");
    Act("double-click " + std::string(name), [&] {
        LPARAM at = Centre(c);
        bool doubles = (c.ControlStyle() & csDoubleClicks) != 0;
        win::SetKeyDown(VK_LBUTTON, true);
        Send(c, WM_LBUTTONDOWN, MK_LBUTTON, at);
        win::SetKeyDown(VK_LBUTTON, false);
        Send(c, WM_LBUTTONUP, 0, at);
        win::SetKeyDown(VK_LBUTTON, true);
        // The second press is a double-click message only for a control with csDoubleClicks;
        // another control gets two plain clicks.
        Send(c, doubles ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN, MK_LBUTTON, at);
        win::SetKeyDown(VK_LBUTTON, false);
        Send(c, WM_LBUTTONUP, 0, at);
    });
}

void Form::rightClick(std::string_view name) {
    TControl& c = Usable(name, "right-click");
    Act("right-click " + std::string(name), [&] {
        LPARAM at = Centre(c);
        Send(c, WM_RBUTTONDOWN, MK_RBUTTON, at);
        Send(c, WM_RBUTTONUP, 0, at);
    });
}

void Form::drag(std::string_view name, int32_t dx, int32_t dy) {
    TControl& c = Usable(name, "drag");
    Act("drag " + std::string(name) + " " + std::to_string(dx) + " " + std::to_string(dy), [&] {
        c.MouseArrives();
        int32_t x = c.Width() / 2, y = c.Height() / 2;
        win::SetKeyDown(VK_LBUTTON, true);
        Send(c, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        // One move goes straight to the end point, with no steps between: from a centre of (50,
        // 10), dx 30 and dy 0 give (80, 10). The messages keep going to the same control even when
        // the point lies outside it, as under mouse capture.
        Send(c, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x + dx, y + dy));
        win::SetKeyDown(VK_LBUTTON, false);
        Send(c, WM_LBUTTONUP, 0, MAKELPARAM(x + dx, y + dy));
    });
}

namespace {

std::string PointText(TPoint p) {
    return std::to_string(p.X) + "," + std::to_string(p.Y);
}

WPARAM MouseKeys(TShiftState shift) {
    // Mouse messages have no flag for Alt, so Alt shows only in the key state that HeldModifiers
    // sets.
    return ((shift & ssShift) ? MK_SHIFT : 0) | ((shift & ssCtrl) ? MK_CONTROL : 0);
}

// The mouse comes over the control at the point, as a user moves it there before pressing.
LPARAM ArriveAt(TControl& control, TPoint at) {
    control.MouseArrives();
    Send(control, WM_MOUSEMOVE, 0, MAKELPARAM(at.X, at.Y));
    return MAKELPARAM(at.X, at.Y);
}

} // namespace

void Form::clickAt(std::string_view name, TPoint at, TShiftState shift, TMouseButton button) {
    TControl& c = Usable(name, "click");
    bool right = button == mbRight;
    Act(std::string(right ? "right-click " : "click ") + std::string(name) + " at " + PointText(at), [&] {
        HeldModifiers held(shift);
        LPARAM point = ArriveAt(c, at);
        int32_t key = right ? VK_RBUTTON : VK_LBUTTON;
        win::SetKeyDown(key, true);
        Send(c, right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN, (right ? MK_RBUTTON : MK_LBUTTON) | MouseKeys(shift),
             point);
        win::SetKeyDown(key, false);
        // The release carries the modifiers but no longer the button's own flag, which by then is
        // up.
        Send(c, right ? WM_RBUTTONUP : WM_LBUTTONUP, MouseKeys(shift), point);
    });
}

void Form::doubleClickAt(std::string_view name, TPoint at) {
    TControl& c = Usable(name, "double-click");
    Act("double-click " + std::string(name) + " at " + PointText(at), [&] {
        LPARAM point = ArriveAt(c, at);
        bool doubles = (c.ControlStyle() & csDoubleClicks) != 0;
        // Two rounds of press and release; only the second press can be the double-click message.
        for (UINT press : {UINT(WM_LBUTTONDOWN), UINT(doubles ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN)}) {
            win::SetKeyDown(VK_LBUTTON, true);
            Send(c, press, MK_LBUTTON, point);
            win::SetKeyDown(VK_LBUTTON, false);
            Send(c, WM_LBUTTONUP, 0, point);
        }
    });
}

void Form::dragBetween(std::string_view name, TPoint from, TPoint to) {
    TControl& c = Usable(name, "drag");
    Act("drag " + std::string(name) + " from " + PointText(from) + " to " + PointText(to), [&] {
        LPARAM start = ArriveAt(c, from);
        win::SetKeyDown(VK_LBUTTON, true);
        Send(c, WM_LBUTTONDOWN, MK_LBUTTON, start);
        // Both points are relative to the control, so this is the end position itself and not a
        // distance from the start.
        Send(c, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.X, to.Y));
        win::SetKeyDown(VK_LBUTTON, false);
        Send(c, WM_LBUTTONUP, 0, MAKELPARAM(to.X, to.Y));
    });
}

void Form::select(std::string_view name, std::string_view item) {
    TControl& c = Usable(name, "select in");
    Act("select " + std::string(name) + " " + Quoted(item), [&] {
        // The control makes the selection itself, without mouse or key messages, and answers false
        // when it cannot. The step has been recorded by then.
        if (!c.UserSelect(item))
            Driver_.Fail("No item " + Quoted(item) + " in '" + std::string(name) + "' on " +
                         Form_.Describe());
    });
}

void Form::press(std::string_view key) {
    TShortCut shortCut = TextToShortCut(key);
    if (!shortCut) Driver_.Fail("Unknown key '" + std::string(key) + "'");
    // The low byte of the shortcut is the key and the bits above it are the modifiers: Ctrl+S
    // splits into key 0x53 and ssCtrl.
    TShiftState shift = ((shortCut & scShift) ? ssShift : 0) | ((shortCut & scCtrl) ? ssCtrl : 0) |
                        ((shortCut & scAlt) ? ssAlt : 0);
    press(WORD(shortCut & 0xFF), shift);
}

void Form::press(WORD key, TShiftState shift) {
    std::string name = ShortCutToText(ShortCut(key, shift));
    // A key that types nothing gives 0 here, and Keystroke then sends no WM_CHAR.
    char character = char(win::detail::KeyCharacter(key, shift & ssShift, false, shift & ssCtrl));
    Act("press " + (name.empty() ? std::to_string(key) : name), [&] { Keystroke(key, character, shift); });
}

void Form::chooseMenu(std::string_view path) {
    // This path does not use Act, so it checks Closed_ itself and calls AfterInput afterwards, in
    // case the chosen item closes the form.
    if (Closed_) Driver_.Fail("Cannot choose " + Quoted(path) + ": " + Form_.Describe() + " is closed");
    Driver_.chooseMenu(path);
    AfterInput();
}

TControl* Form::ButtonWithResult(TModalResult result, const char* caption) const {
    TControl* found = nullptr;
    // The lambda receives itself as a parameter in order to recurse. Once a button is found, the
    // loop condition ends the search at every level, so the first match in depth-first order
    // stands.
    auto search = [&](auto& self, const TWinControl& parent) -> void {
        for (int32_t i = 0; i < parent.ControlCount() && !found; ++i) {
            TControl* c = parent.Controls(i);
            if (auto* b = dynamic_cast<TButton*>(c); b && b->Showing() && b->ModalResult() == result)
                found = b;
            if (auto* w = dynamic_cast<TWinControl*>(c)) self(self, *w);
        }
    };
    search(search, Form_);
    // The fallback may return a control that is hidden or is no button; click then applies the
    // checks of Usable to it.
    return found ? found : tryFind(caption);
}

void Form::ok() {
    TControl* button = ButtonWithResult(mrOk, "OK");
    if (!button) Driver_.Fail("No OK button on " + Form_.Describe());
    // click looks the control up again by text, so a button without a name is reached through its
    // caption.
    click(button->Name().empty() ? std::string_view("OK") : std::string_view(button->Name()));
}

void Form::cancel() {
    TControl* button = ButtonWithResult(mrCancel, "Cancel");
    if (!button) Driver_.Fail("No Cancel button on " + Form_.Describe());
    click(button->Name().empty() ? std::string_view("Cancel") : std::string_view(button->Name()));
}

void Form::closeBox() {
    // WM_CLOSE only asks the form to close. Whether it did is judged by AfterInput, so a form that
    // stays open remains usable.
    Act("close box", [&] { Send(Form_, WM_CLOSE, 0, 0); });
}

// --- file dialogs ---

void FileDialog::choose(const std::vector<std::string>& fileNames) {
    if (Answered_) Driver_.Fail("The " + Dialog_.Kind() + " dialog was answered already");
    std::string names;
    for (const std::string& n : fileNames) names += (names.empty() ? "" : " ") + Quoted(n);
    Driver_.Record("choose " + names);
    // Choose answers with an error text, empty on success. Answered_ is set only after that, so a
    // refused choice does not count as the answer.
    if (std::string error = Dialog_.Choose(fileNames); !error.empty())
        Driver_.Fail("Cannot choose in the " + Dialog_.Kind() + " dialog: " + error);
    Answered_ = Chosen_ = true;
}

void FileDialog::setFilterIndex(int32_t index) {
    int32_t count = int32_t(Dialog_.FilterPatterns().size());
    // Filters count from 1: with three patterns, 1 to 3 are accepted and 0 is refused.
    if (index < 1 || index > count)
        Driver_.Fail("No filter " + std::to_string(index) + " in the " + Dialog_.Kind() + " dialog");
    Driver_.Record("filter " + std::to_string(index));
    Dialog_.SetFilterIndex(index);
}

void FileDialog::cancel() {
    if (Answered_) Driver_.Fail("The " + Dialog_.Kind() + " dialog was answered already");
    Driver_.Record("cancel");
    Answered_ = true;
}

void FontDialog::choose(const std::string& fontName, int32_t size) {
    if (Answered_) Driver_.Fail("The font dialog was answered already");
    Driver_.Record("choose font " + Quoted(fontName) + (size > 0 ? " " + std::to_string(size) : ""));
    Dialog_.Font().SetName(fontName);
    // A size of 0 or less leaves the size already in the dialog's font, and the record then omits
    // it too.
    if (size > 0) Dialog_.Font().SetSize(size);
    Answered_ = Chosen_ = true;
}

void FontDialog::cancel() {
    if (Answered_) Driver_.Fail("The font dialog was answered already");
    Driver_.Record("cancel");
    // Chosen_ is left alone, which tells a cancelled dialog from an accepted one.
    Answered_ = true;
}

} // namespace ui::driver
