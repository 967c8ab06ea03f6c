/*
 * Drives the flat edit control through simulated keys, mouse and messages, and checks text, caret,
 * selection, change events, scrolling and painted pixels. EditFixture shows a form with the edit
 * on a red panel and records each OnChange together with the value of OutsideChange at that
 * moment. A test typically sets its text through Start, which also clears those records, then
 * focuses the edit and acts through the driver. The table-driven tests build a new fixture for
 * each case, so no selection, scroll position or window carries over. The paint tests bypass the
 * driver and work on the panel or on window messages directly.
 */
#include "dialogs/core/controls/CustomXPEdit.h"

#include "platform/gdi/Raster.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Form.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TextMeasure.h"
#include "platform/ui/driver/DriverForm.h"
#include "platform/ui/driver/UserDriver.h"
#include "platform/win/Clipboard.h"
#include "platform/win/Messages.h"
#include "platform/win/UpdateRegion.h"
#include "platform/win/Window.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using dialogs::TCustomXPEdit;
using ui::driver::Form;

// A shown form with one flat edit (Edit1) on a panel, counting OnChange.
struct EditFixture {
    ui::driver::TUserDriver driver;
    ui::TForm form{nullptr};
    ui::TPanel* panel = form.add<ui::TPanel>("Panel1", {0, 0, 300, 100});
    TCustomXPEdit* edit = panel->add<TCustomXPEdit>("Edit1", {10, 10, 121, 21});
    int32_t changes = 0;
    std::vector<bool> outside;

    EditFixture() {
        // Red is what shows through a transparent edit, so the paint test can tell the panel from
        // the edit's own background.
        panel->SetColor(ui::clRed);
        edit->OnChange = [this](ui::TObject*) {
            ++changes;
            // The flag has to be read inside the handler, because it is false again once SetText
            // has returned.
            outside.push_back(edit->OutsideChange());
        };
        form.Show();
    }
    ~EditFixture() { form.Hide(); }
    Form user() { return driver.on(form); }
    // The text as given, the caret at the end, nothing counted yet.
    void Start(const std::string& text) {
        // Setting the text fires OnChange itself, so the counters can only be cleared after it.
        edit->SetText(text);
        changes = 0;
        outside.clear();
    }
};

TEST(CustomXPEdit, EditsAndFiresOnChangeAsTheKeysSay) {
    struct Case {
        const char* name;
        const char* text;
        // 0 sets no limit: the Ctrl+Left case grows from 7 to 8 characters with it.
        int32_t maxLength;
        int32_t selStart, selLength;
        const char* clipboard;
        std::function<void(Form&)> act;
        const char* expected;
        int32_t caret;
        // OnChange does not follow the text strictly: a key typed into a full box and Del at the
        // end both count 1 with the text unchanged, while backspace at the start counts 0.
        int32_t changes;
    };
    // The paste case has room for 5 - 2 = 3 characters, so only "123" of the clipboard goes in.
    // Pasting an empty clipboard still removes the selected "bc".
    const Case cases[] = {
        {"typing into a full box", "abc", 3, 3, 0, "", [](Form& f) { f.type("Edit1", "x"); }, "abc", 3, 1},
        {"typing over a selection in a full box", "abc", 3, 1, 1, "", [](Form& f) { f.type("Edit1", "x"); },
         "axc", 2, 1},
        {"pasting more than fits", "ab", 5, 2, 0, "123456", [](Form& f) { f.press("Shift+Ins"); }, "ab123", 5,
         1},
        {"pasting an empty clipboard", "abcd", 0, 1, 2, "", [](Form& f) { f.press("Ctrl+V"); }, "ad", 1, 1},
        {"backspace at the start", "abc", 0, 0, 0, "", [](Form& f) { f.press("BkSp"); }, "abc", 0, 0},
        {"delete at the end", "abc", 0, 3, 0, "", [](Form& f) { f.press("Del"); }, "abc", 3, 1},
        {"delete before a character", "abc", 0, 1, 0, "", [](Form& f) { f.press("Del"); }, "ac", 1, 1},
        {"cut with Shift+Del", "abcd", 0, 1, 2, "", [](Form& f) { f.press("Shift+Del"); }, "ad", 1, 1},
        {"Ctrl+Left to the word before", "one two", 0, 7, 0, "",
         [](Form& f) {
             f.press("Ctrl+Left");
             // The typed character makes the caret position visible in the text: the jump from 7
             // stops at 4, and "x" then moves the caret to 5.
             f.type("Edit1", "x");
         },
         "one xtwo", 5, 1},
        {"Ctrl+Right past the blanks", "one  two", 0, 0, 0, "",
         [](Form& f) {
             f.press("Ctrl+Right");
             // The jump passes both blanks and stops at 5, before "two"; typing moves the caret on
             // to 6.
             f.type("Edit1", "x");
         },
         "one  xtwo", 6, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditFixture fx;
        fx.edit->SetMaxLength(c.maxLength);
        fx.Start(c.text);
        win::SetClipboardText(c.clipboard);
        Form f = fx.user();
        f.focus("Edit1");
        // The selection is set after focusing, so the keys act on exactly this range whatever
        // focusing does to it.
        fx.edit->SetSelStart(c.selStart);
        fx.edit->SetSelLength(c.selLength);
        c.act(f);
        EXPECT_EQ(fx.edit->Text(), c.expected);
        EXPECT_EQ(fx.edit->CaretPos(), c.caret);
        EXPECT_EQ(fx.edit->SelLength(), 0);
        EXPECT_EQ(fx.changes, c.changes);
    }
}

TEST(CustomXPEdit, ShiftExtendsTheSelectionAndHomeAloneCollapsesIt) {
    EditFixture fx;
    fx.Start("hello");
    Form f = fx.user();
    f.focus("Edit1");
    fx.edit->SetSelStart(3);
    f.press("Shift+Home");
    EXPECT_EQ(fx.edit->SelText(), "hel");
    f.press("Ctrl+Ins");
    EXPECT_EQ(win::GetClipboardText(), "hel");
    // End moves the caret away first, so that Home has a distance to travel and its result is not
    // left over from Shift+Home.
    f.press("End");
    f.press("Home");
    EXPECT_EQ(fx.edit->SelLength(), 0);
    EXPECT_EQ(fx.edit->CaretPos(), 0);
}

TEST(CustomXPEdit, OnlyKeysTheEditLeavesReachOnKeyDown) {
    EditFixture fx;
    fx.Start("hello");
    std::vector<ui::WORD> seen;
    fx.edit->OnKeyDown = [&](ui::TObject*, ui::WORD& key, ui::TShiftState) { seen.push_back(key); };
    Form f = fx.user();
    f.focus("Edit1");
    // The first five are editing keys, with and without modifiers, and the edit consumes them; F2
    // means nothing to it and is passed on.
    for (const char* key : {"Home", "Shift+End", "Ctrl+Left", "Del", "Alt+Del", "F2"}) f.press(key);
    EXPECT_EQ(seen, std::vector<ui::WORD>{win::VK_F2});
}

TEST(CustomXPEdit, TextSetFromCodeFiresOnceAsAnOutsideChangeWithTheCaretAtTheEnd) {
    EditFixture fx;
    fx.Start("");
    fx.edit->SetText("top_copper");
    EXPECT_EQ(fx.changes, 1);
    EXPECT_EQ(fx.outside, std::vector<bool>{true});
    EXPECT_EQ(fx.edit->CaretPos(), 10);
    EXPECT_FALSE(fx.edit->OutsideChange());
}

TEST(CustomXPEdit, TypingPastTheRightEdgeScrollsAndHomeScrollsBack) {
    EditFixture fx;
    fx.Start("");
    Form f = fx.user();
    const std::string text(60, 'w');
    f.type("Edit1", text);
    ASSERT_EQ(fx.edit->Text(), text);
    // The index of the first character shown, 0 when the text is not scrolled.
    const int32_t first = fx.edit->FirstVisible();
    EXPECT_GT(first, 0);
    // The caret stays at the right edge: the shown text fits, one more character would not.
    const int32_t available = fx.edit->ClientWidth() - 6;
    EXPECT_LE(ui::TextExtent(fx.edit->Font(), text.substr(first)).cx, available);
    EXPECT_GT(ui::TextExtent(fx.edit->Font(), text.substr(first - 1)).cx, available);
    f.press("Home");
    EXPECT_EQ(fx.edit->FirstVisible(), 0);
}

TEST(CustomXPEdit, DoubleClickSelectsTheWordAtTheMouse) {
    struct Case {
        const char* text;
        int32_t clickAfter; // characters before the click point
        const char* selected;
    };
    const Case cases[] = {
        {"a bc", 1, "a"},     // just after a one-letter word followed by a blank
        {"ab cde", 4, "cde"}, // inside the last word: up to the end
        {"ab cde", 6, "cde"}, // at the very end
        {"ab   cd", 4, "ab"}, // on blanks: the word that ends before
        {"   cd", 1, "cd"},   // blanks first: the word after
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EditFixture fx;
        // Changing this recreates the window, so it is done before the text is set and the mouse
        // is used.
        fx.edit->SetTransparent(false);
        fx.Start(c.text);
        Form f = fx.user();
        // The click point is measured with the edit's own font: 3 pixels of inset plus the width
        // of the characters before it.
        const int32_t x = 3 + ui::TextExtent(fx.edit->Font(), std::string(c.text).substr(0, c.clickAfter)).cx;
        f.doubleClickAt("Edit1", {x, 8});
        EXPECT_EQ(fx.edit->SelText(), c.selected);
        EXPECT_EQ(fx.edit->CaretPos(), fx.edit->SelStart() + fx.edit->SelLength());
    }
}

TEST(CustomXPEdit, DraggingSelectsFromThePressToTheNearestCharacterBoundary) {
    EditFixture fx;
    fx.Start("abcdef");
    Form f = fx.user();
    const auto x = [&](int32_t characters) {
        return 3 + ui::TextExtent(fx.edit->Font(), std::string("abcdef").substr(0, characters)).cx;
    };
    // Just past the middle of "b", then just short of the middle of "e".
    f.dragBetween("Edit1", {x(1) + 4, 8}, {x(4) + 1, 8});
    EXPECT_TRUE(fx.edit->Focused());
    EXPECT_EQ(fx.edit->SelText(), "cd");
    EXPECT_EQ(fx.edit->CaretPos(), 4);
}

TEST(CustomXPEdit, PaintsItsFrameAndBackgroundInTheColoursOfItsState) {
    struct Case {
        const char* name;
        bool transparent;
        bool editEnabled;
        bool panelEnabled;
        win::COLORREF frame;
        win::COLORREF inside;
    };
    const win::COLORREF red = 0x0000FF;
    // clWindow names a system colour and must be resolved to RGB before it can be compared with a
    // pixel.
    const win::COLORREF window = ui::ColorToRGB(ui::clWindow);
    // An edit that is itself enabled still takes the disabled colours when its panel is disabled.
    // The transparent one expects red at both points, so it shows neither frame nor background of
    // its own.
    const Case cases[] = {
        {"enabled", false, true, true, dialogs::kXPEditFrameColor, window},
        {"disabled", false, false, true, dialogs::kXPEditDisabledDarkColor,
         dialogs::kXPEditDisabledLightColor},
        {"inside a disabled panel", false, true, false, dialogs::kXPEditDisabledDarkColor,
         dialogs::kXPEditDisabledLightColor},
        {"transparent", true, true, true, red, red},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditFixture fx;
        fx.edit->SetTransparent(c.transparent);
        fx.edit->SetEnabled(c.editEnabled);
        fx.panel->SetEnabled(c.panelEnabled);
        gdi::Raster raster(300, 100);
        gdi::DeviceContext dc(raster);
        // Painting starts at the panel, so the edit is drawn over its real background. The edit
        // sits at 10, 10, which puts pixel 10, 20 on its left frame and 12, 12 inside.
        fx.panel->PaintTo(dc, 0, 0);
        EXPECT_EQ(raster.Pixel(10, 20), c.frame);
        EXPECT_EQ(raster.Pixel(12, 12), c.inside);
    }
}

TEST(CustomXPEdit, ChangingTransparentRecreatesTheWindowAndTheSameValueDoesNothing) {
    EditFixture fx;
    EXPECT_TRUE(fx.edit->Transparent());
    // A handle kept across a change of Transparent goes stale; code that needs the window has to
    // ask for Handle again.
    const win::HWND first = fx.edit->Handle();
    fx.edit->SetTransparent(true);
    EXPECT_EQ(fx.edit->Handle(), first);
    fx.edit->SetTransparent(false);
    EXPECT_NE(fx.edit->Handle(), first);
}

TEST(CustomXPEdit, AutoSizeFollowsTheFontAndHotTrackingUnderlines) {
    EditFixture fx;
    // The height comes from the font plus 6 pixels, whatever height the fixture passed in.
    const int32_t height = ui::TextHeight(fx.edit->Font()) + 6;
    EXPECT_EQ(fx.edit->Height(), height);
    fx.edit->Font().SetHeight(-20);
    EXPECT_EQ(fx.edit->Height(), ui::TextHeight(fx.edit->Font()) + 6);
    fx.user().hover("Edit1");
    EXPECT_TRUE(fx.edit->Font().Style() & ui::fsUnderline);
}

} // namespace

namespace {

TEST(CustomXPEdit, ATransparentEditIsRepaintedWhenAnOverlappingSiblingPaints) {
    struct Case {
        const char* name;
        bool transparent;
        ui::TBounds sibling;
        bool invalidated;
    };
    // The edit spans columns 10 to 130 from row 10 down. The first sibling starts at 100, 15 and
    // covers its right end; the one at 200, 60 does not touch it.
    const Case cases[] = {
        {"overlapping sibling", true, {100, 15, 80, 40}, true},
        {"sibling elsewhere", true, {200, 60, 80, 30}, false},
        {"opaque edit", false, {100, 15, 80, 40}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditFixture fx;
        fx.edit->SetTransparent(c.transparent);
        auto* sibling = fx.panel->add<ui::TPanel>("Sibling", c.sibling);
        // Read after SetTransparent, which may have replaced the window.
        const win::HWND edit = fx.edit->Handle();
        // Clears whatever was pending from showing the form, so an update region found afterwards
        // can only stem from the sibling's paint.
        win::ValidateRect(edit, nullptr);
        win::SendMessage(sibling->Handle(), win::WM_PAINT, 0, 0);
        win::TRect update{};
        EXPECT_EQ(win::GetUpdateRect(edit, &update) != 0, c.invalidated);
    }
}

} // namespace
