#pragma once
// What an answer acts on: a form as a user sees it, a file dialog and a font dialog.
//
// Form:
// - Controls are found by name, or by caption without "&" (ASCII case ignored).
// - type: the control takes the focus as by Tab (an edit with AutoSelect then selects all),
//   then each character is a key-down, a character and a key-up, so per-key validation
//   runs; a key the form used as a dialog key types nothing.
// - click, doubleClick and rightClick press the mouse at the control's centre; select picks
//   an item by its text; press sends a key ("Enter", "Ctrl+Del", "F5") to the focused
//   control; drag presses, moves and releases the mouse.
// - clickAt and dragBetween do the same at given client points of the control, with the keys
//   of a shift state held (the component packs' hit tests tell where a node or cell lies).
// - ok and cancel click the first visible button with that modal result (or named or
//   captioned "OK" / "Cancel"); enter and escape press those keys; closeBox is the
//   window's close box.
// - A form that is shown but not active is brought forward before a step, as a user's
//   click on it would.
// - After every step the modal loop checks the form's ModalResult; once the form has
//   closed, any further step fails.
#include "platform/ui/FontDialog.h"
#include "platform/ui/Form.h"
#include "platform/ui/UiTypes.h"
#include "platform/win/VirtualKeys.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {
class TOpenDialog;
}

namespace ui::driver {

class TUserDriver;

class Form {
public:
    Form(TUserDriver& driver, TCustomForm& form);

    TCustomForm& form() const { return Form_; }
    TControl& find(std::string_view nameOrCaption) const;
    TControl* tryFind(std::string_view nameOrCaption) const;

    void type(std::string_view control, std::string_view text);
    void click(std::string_view control);
    void doubleClick(std::string_view control);
    void rightClick(std::string_view control);
    void select(std::string_view control, std::string_view item);
    void focus(std::string_view control);
    // Moves the mouse over the control (every press does so first).
    void hover(std::string_view control);
    void press(std::string_view key);
    void press(WORD key, TShiftState shift = 0);
    void drag(std::string_view control, int32_t dx, int32_t dy);
    void clickAt(std::string_view control, TPoint at, TShiftState shift = 0, TMouseButton button = mbLeft);
    void doubleClickAt(std::string_view control, TPoint at);
    void dragBetween(std::string_view control, TPoint from, TPoint to);
    void chooseMenu(std::string_view path);
    void ok();
    void cancel();
    void enter() { press(WORD(win::VK_RETURN)); }
    void escape() { press(WORD(win::VK_ESCAPE)); }
    void closeBox();
    bool closed() const { return Closed_; }

private:
    TUserDriver& Driver_;
    TCustomForm& Form_;
    bool Closed_ = false;

    void Act(const std::string& description, const std::function<void()>& action);
    void AfterInput();
    TControl& Usable(std::string_view name, const char* verb) const;
    void Keystroke(WORD key, char character, TShiftState shift);
    TControl* ButtonWithResult(TModalResult result, const char* caption) const;
};

class FileDialog {
public:
    FileDialog(TUserDriver& driver, TOpenDialog& dialog) : Driver_(driver), Dialog_(dialog) {}

    TOpenDialog& dialog() const { return Dialog_; }
    void choose(const std::string& fileName) { choose(std::vector<std::string>{fileName}); }
    void choose(const std::vector<std::string>& fileNames);
    void setFilterIndex(int32_t index);
    void cancel();
    bool answered() const { return Answered_; }
    bool chosen() const { return Chosen_; }

private:
    TUserDriver& Driver_;
    TOpenDialog& Dialog_;
    bool Answered_ = false;
    bool Chosen_ = false;
};

// The font dialog: choose a font by name (and size in points), or cancel.
class FontDialog {
public:
    FontDialog(TUserDriver& driver, TFontDialog& dialog) : Driver_(driver), Dialog_(dialog) {}

    TFontDialog& dialog() const { return Dialog_; }
    void choose(const std::string& fontName, int32_t size = 0);
    void cancel();
    bool answered() const { return Answered_; }
    bool chosen() const { return Chosen_; }

private:
    TUserDriver& Driver_;
    TFontDialog& Dialog_;
    bool Answered_ = false;
    bool Chosen_ = false;
};

} // namespace ui::driver
