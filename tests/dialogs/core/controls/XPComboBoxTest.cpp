/*
 * Exercises the combo box with its drop-down list, both as a pure list and as an editable box,
 * through keys, posted mouse messages and direct property calls. ComboFixture shows a form with
 * the combo and a second button, counts OnChange and replaces the clock, so that typing pauses and
 * the completion timer depend only on Advance. Mouse tests turn control positions into screen
 * points, and PostButton routes them by capture or by the window underneath, then pumps the queue.
 * Key tests focus the combo first and go through the driver. Cursor and capture outlive a fixture,
 * so its destructor resets them.
 */
#include "dialogs/core/controls/XPComboBox.h"

#include "platform/gdi/Raster.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Form.h"
#include "platform/ui/driver/DriverForm.h"
#include "platform/ui/driver/UserDriver.h"
#include "platform/win/Capture.h"
#include "platform/win/Clock.h"
#include "platform/win/Input.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Messages.h"
#include "platform/win/Monitors.h"
#include "platform/win/SystemMetrics.h"
#include "platform/win/Window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using dialogs::TXPComboBox;
using ui::driver::Form;

// A shown form with a combo box (Combo1) of four items and a button beside it, counting
// OnChange; the clock is driven so that typing pauses and the completion timer are exact.
struct ComboFixture {
    // Declared first, so the driven clock is in place before the form and combo are built and goes
    // away after them.
    win::TDrivenClock clock{10000};
    ui::driver::TUserDriver driver;
    ui::TForm form{nullptr};
    TXPComboBox* combo = form.add<TXPComboBox>("Combo1", {10, 10, 145, 21});
    ui::TButton* other = form.add<ui::TButton>("Other", {200, 10, 75, 25});
    int32_t changes = 0;

    explicit ComboFixture(std::vector<std::string> items = {"Bottom", "Layer1", "Layer2", "Top"},
                          ui::TComboBoxStyle style = ui::csDropDownList) {
        form.SetBounds(100, 100, 400, 300);
        combo->SetStyle(style);
        for (const std::string& item : items) combo->Items().Add(item);
        // Connected only after the items are in, so filling the list cannot count as a change.
        combo->OnChange = [this](ui::TObject*) { ++changes; };
        form.Show();
    }
    ~ComboFixture() {
        form.Hide();
        win::ResetInputState();
    }
    Form user() { return driver.on(form); }

    // A user's press and release at a point of the screen, through the message queue (so the
    // open list's mouse hook sees them), sent to the window under it or holding the mouse.
    void PostButton(win::UINT message, ui::TPoint screen) {
        win::SetCursorPos(screen.X, screen.Y);
        // As in Windows, a window that holds the capture gets the mouse message even when the
        // cursor is over another one; only without capture does the position decide.
        win::HWND target = win::GetCapture();
        if (!target) target = win::WindowFromPoint(screen);
        ASSERT_NE(target, 0);
        ui::TPoint client = screen;
        win::ScreenToClient(target, &client);
        // The button flag describes the state after the event: set on a press, absent on a
        // release. The coordinates have to be relative to the target, hence the conversion above.
        win::PostMessage(target, message, message == win::WM_LBUTTONDOWN ? win::MK_LBUTTON : 0,
                         win::PointToLParam(client));
        ui::Application->ProcessMessages();
    }
    void PostClick(ui::TPoint screen) {
        PostButton(win::WM_LBUTTONDOWN, screen);
        PostButton(win::WM_LBUTTONUP, screen);
    }
    ui::TPoint ButtonCentre() const {
        const ui::TRect r = combo->Button().BoundsRect();
        // The button's bounds are relative to the combo, so it is the combo that converts them to
        // the screen.
        return combo->ClientToScreen(ui::TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
    }
    ui::TPoint ListRow(int32_t row) {
        auto& list = combo->List();
        // Rows count from the first visible item. Row 2 of an unscrolled list lies at 2 *
        // ItemHeight, and 2 more pixels put the point inside the row instead of on its edge.
        return list.ClientToScreen(ui::TPoint{20, (row - list.TopIndex()) * list.ItemHeight() + 2});
    }
    // The completion timer is due.
    void Wait(uint64_t ms) {
        // The clock moves first, so that the timer is already due when the messages are pumped.
        clock.Advance(ms);
        ui::Application->ProcessMessages();
    }
};

TEST(XPComboBox, TheButtonOpensTheListAndAClickOnItWhileOpenClosesItForGood) {
    ComboFixture fx;
    fx.PostClick(fx.ButtonCentre());
    EXPECT_TRUE(fx.combo->DroppedDown());
    EXPECT_TRUE(fx.combo->List().Showing());
    // This press hits the button while the list is open: it must close the list, and neither the
    // press nor the release may open it again. The third click shows that opening still works
    // afterwards.
    fx.PostClick(fx.ButtonCentre());
    EXPECT_FALSE(fx.combo->DroppedDown());
    EXPECT_FALSE(fx.combo->List().Showing());
    fx.PostClick(fx.ButtonCentre());
    EXPECT_TRUE(fx.combo->DroppedDown());
}

TEST(XPComboBox, AReleaseOverTheListTakesTheItemAndAClickElsewhereDoesNot) {
    ComboFixture fx;
    fx.PostClick(fx.ButtonCentre());
    fx.PostClick(fx.ListRow(2));
    EXPECT_FALSE(fx.combo->DroppedDown());
    EXPECT_EQ(fx.combo->Text(), "Layer2");
    EXPECT_EQ(fx.combo->ItemIndex(), 2);
    EXPECT_EQ(fx.changes, 1);
    // The capture must be given up when the list closes, or later clicks would still go to the
    // combo or its list.
    EXPECT_EQ(win::GetCapture(), 0);

    fx.PostClick(fx.ButtonCentre());
    ASSERT_TRUE(fx.combo->DroppedDown());
    // Hovering moves the list's item but leaves the text alone.
    fx.combo->List().Perform(win::WM_MOUSEMOVE, 0, win::MAKELPARAM(20, 2));
    EXPECT_EQ(fx.combo->List().ItemIndex(), 0);
    EXPECT_EQ(fx.combo->Text(), "Layer2");
    // Item 0 is highlighted from hovering when this click lands outside; closing must not take it
    // over, so "Layer2" stays.
    fx.PostClick(fx.other->ClientToScreen(ui::TPoint{5, 5}));
    EXPECT_FALSE(fx.combo->DroppedDown());
    EXPECT_EQ(fx.combo->Text(), "Layer2");
}

TEST(XPComboBox, APressOnTheOpenListsScrollBarGoesToTheBarAndKeepsTheListOpen) {
    std::vector<std::string> items;
    // 20 items are more than the list shows at once, which is what brings up the scroll bar.
    for (int32_t i = 0; i < 20; ++i) items.push_back("Layer" + std::to_string(i));
    ComboFixture fx(items);
    fx.PostClick(fx.ButtonCentre());
    auto& bar = fx.combo->List().VerticalBar();
    ASSERT_TRUE(bar.Showing());
    const ui::TPoint onBar = bar.ClientToScreen(ui::TPoint{bar.Width() / 2, bar.Height() / 2});
    fx.PostButton(win::WM_LBUTTONDOWN, onBar);
    // The press has to hand the capture to the bar, or the release and any dragging would not
    // reach it.
    EXPECT_EQ(win::GetCapture(), bar.Handle());
    fx.PostButton(win::WM_LBUTTONUP, onBar);
    EXPECT_TRUE(fx.combo->DroppedDown());
    EXPECT_EQ(fx.combo->Text(), "");
}

TEST(XPComboBox, KeysOfTheOpenListMoveTheItemAndEnterOrEscapeCloseIt) {
    struct Case {
        const char* name;
        std::vector<const char*> keys;
        const char* text;
        bool open;
    };
    const Case cases[] = {
        {"Down copies at once", {"Down"}, "Layer2", true},
        {"Escape keeps what the keys copied", {"Down", "Esc"}, "Layer2", false},
        {"Enter takes the item", {"End", "Enter"}, "Top", false},
        {"Home and Enter", {"Home", "Enter"}, "Bottom", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ComboFixture fx;
        // Every case starts from "Layer1", so Down leads to "Layer2". Escape does not go back to
        // "Layer1", because the text was already copied when the key moved the item.
        fx.combo->SetItemIndex(1);
        Form f = fx.user();
        f.focus("Combo1");
        f.press("Alt+Down");
        ASSERT_TRUE(fx.combo->DroppedDown());
        for (const char* key : c.keys) f.press(key);
        EXPECT_EQ(fx.combo->Text(), c.text);
        EXPECT_EQ(fx.combo->DroppedDown(), c.open);
        // The keys go to the combo even while its list is open; the focus does not move to the
        // list.
        EXPECT_TRUE(fx.combo->Focused());
    }
}

TEST(XPComboBox, TheListClosesWhenTheApplicationIsDeactivatedOrTheComboLosesTheFocus) {
    ComboFixture fx;
    Form f = fx.user();
    f.focus("Combo1");
    fx.combo->SetDroppedDown(true);
    // A zero wParam says that the application is being deactivated.
    win::SendMessage(ui::Application->Handle(), win::WM_ACTIVATEAPP, 0, 0);
    EXPECT_FALSE(fx.combo->DroppedDown());
    // Opened again, so that losing the focus is tested separately from deactivation.
    fx.combo->SetDroppedDown(true);
    f.focus("Other");
    EXPECT_FALSE(fx.combo->DroppedDown());
    EXPECT_TRUE(fx.other->Focused());
}

TEST(XPComboBox, TypingSearchesTheItemsOfTheListStyle) {
    struct Case {
        const char* name;
        std::vector<std::string> items;
        std::vector<std::pair<char, uint64_t>> keys; // a character and the pause before it
        const char* text;
    };
    const std::vector<std::string> layers{"Bottom", "Layer1", "Layer2", "Top"};
    // A second quick "L" moves on to the next item with that letter. The third finds "Top" behind
    // "Layer2" and stays, but comes round to "Layer1" when "Layer2" is the last item. A pause of
    // 500 ms still extends the search, so "LT" matches nothing and "Layer1" remains; after 501 ms
    // "T" starts anew and finds "Top".
    const Case cases[] = {
        {"L then A quickly", layers, {{'L', 0}, {'a', 200}}, "Layer1"},
        {"L twice quickly", layers, {{'L', 0}, {'L', 100}}, "Layer2"},
        {"L three times, no wrap", layers, {{'L', 0}, {'L', 100}, {'L', 100}}, "Layer2"},
        {"L three times, Layer2 last",
         {"Bottom", "Layer1", "Layer2"},
         {{'L', 0}, {'L', 100}, {'L', 100}},
         "Layer1"},
        {"after a pause the search starts again", layers, {{'L', 0}, {'T', 501}}, "Top"},
        {"within the pause the texts add up", layers, {{'L', 0}, {'T', 500}}, "Layer1"},
        {"no item starts so", layers, {{'X', 0}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ComboFixture fx(c.items);
        Form f = fx.user();
        f.focus("Combo1");
        for (auto [key, pause] : c.keys) {
            // The pause passes before the key, so the first entry's 0 means typing at once.
            fx.clock.Advance(pause);
            f.type("Combo1", std::string(1, key));
        }
        EXPECT_EQ(fx.combo->Text(), c.text);
    }
}

TEST(XPComboBox, ListStyleKeysPickItemsAndNoneReachesOnKeyDown) {
    ComboFixture fx;
    std::vector<ui::WORD> seen;
    fx.combo->OnKeyDown = [&](ui::TObject*, ui::WORD& key, ui::TShiftState) { seen.push_back(key); };
    Form f = fx.user();
    f.focus("Combo1");
    f.press("End");
    EXPECT_EQ(fx.combo->Text(), "Top");
    f.press("Left");
    EXPECT_EQ(fx.combo->Text(), "Layer2");
    f.press("Home");
    // Already on the first item, so Up neither wraps round nor fires OnChange.
    f.press("Up");
    EXPECT_EQ(fx.combo->Text(), "Bottom");
    f.press("F2");
    f.press("Del");
    EXPECT_TRUE(seen.empty());
    // End, Left and Home each changed the item; Up, F2 and Del did not, which makes 3.
    EXPECT_EQ(fx.changes, 3);
}

TEST(XPComboBox, TheEditableStyleCompletesFromTheItemsWhenTypingPauses) {
    ComboFixture fx({"Layer1", "Layer10"}, ui::csDropDown);
    Form f = fx.user();
    f.type("Combo1", "lay");
    EXPECT_EQ(fx.combo->Text(), "lay");
    fx.Wait(dialogs::kXPComboCompletionDelay);
    // The completion takes over the item's spelling, so "lay" becomes "Lay", and selects the added
    // "er1" so that further typing replaces it. Of the two items that match, the first one wins.
    EXPECT_EQ(fx.combo->Text(), "Layer1");
    EXPECT_EQ(fx.combo->SelText(), "er1");
    EXPECT_EQ(fx.combo->ItemIndex(), 0);
    // Backspace deletes only the selected completion. The wait that follows proves that a deletion
    // does not start another one, which would make the completion impossible to remove.
    f.press("BkSp");
    EXPECT_EQ(fx.combo->Text(), "Lay");
    fx.Wait(dialogs::kXPComboCompletionDelay);
    EXPECT_EQ(fx.combo->Text(), "Lay");
    // Typing over a completion completes again.
    f.type("Combo1", "er10");
    fx.Wait(dialogs::kXPComboCompletionDelay);
    EXPECT_EQ(fx.combo->Text(), "Layer10");
}

TEST(XPComboBox, TheEditableStylePicksItemsWithUpAndDown) {
    struct Case {
        const char* name;
        std::vector<std::string> items;
        const char* key;
        const char* text;
    };
    // "zz" matches no item, so there is no current one to move from, and both Up and Down land on
    // the first.
    const Case cases[] = {
        {"Down from none", {"a", "b"}, "Down", "a"},
        {"Up from none", {"a", "b"}, "Up", "a"},
        {"no items clears the text", {}, "Down", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ComboFixture fx(c.items, ui::csDropDown);
        Form f = fx.user();
        f.type("Combo1", "zz");
        // Attached after typing, so only the key under test could be recorded.
        std::vector<ui::WORD> seen;
        fx.combo->OnKeyDown = [&](ui::TObject*, ui::WORD& key, ui::TShiftState) { seen.push_back(key); };
        f.press(c.key);
        EXPECT_EQ(fx.combo->Text(), c.text);
        // The whole picked text is selected, so typing next would replace it.
        EXPECT_EQ(fx.combo->SelText(), c.text);
        EXPECT_TRUE(seen.empty());
    }
}

TEST(XPComboBox, SettingTextMatchesAnItemOrIsRefusedInTheListStyle) {
    struct Case {
        const char* name;
        ui::TComboBoxStyle style;
        const char* set;
        const char* text;
        int32_t index;
        int32_t changes;
    };
    // "layer 01" matches "Layer1" although case, blank and leading zero differ. The match sets the
    // index, but the text stays as it was given. The list style refuses an unknown text and keeps
    // item 2 without firing, yet accepts an empty one as no item, index -1.
    const Case cases[] = {
        {"list style: no such item", ui::csDropDownList, "Nothing", "Layer2", 2, 0},
        {"list style: empty", ui::csDropDownList, "", "", -1, 1},
        {"list style: natural match", ui::csDropDownList, "layer 01", "layer 01", 1, 1},
        {"editable: free text", ui::csDropDown, "Nothing", "Nothing", -1, 1},
        {"editable: natural match", ui::csDropDown, "TOP", "TOP", 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ComboFixture fx({"Bottom", "Layer1", "Layer2", "Top"}, c.style);
        fx.combo->SetItemIndex(2);
        // Choosing the starting item is not part of what is counted.
        fx.changes = 0;
        fx.combo->SetText(c.set);
        EXPECT_EQ(fx.combo->Text(), c.text);
        EXPECT_EQ(fx.combo->ItemIndex(), c.index);
        EXPECT_EQ(fx.changes, c.changes);
    }
}

TEST(XPComboBox, SwitchingToTheListStyleKeepsOnlyATextThatIsAnItem) {
    ComboFixture fx({"Bottom", "Top"}, ui::csDropDown);
    fx.combo->SetText("top");
    fx.combo->SetStyle(ui::csDropDownList);
    // Unlike SetText, switching the style replaces the text with the item's own spelling.
    EXPECT_EQ(fx.combo->Text(), "Top");
    fx.combo->SetStyle(ui::csDropDown);
    fx.combo->SetText("Middle");
    fx.combo->SetStyle(ui::csDropDownList);
    EXPECT_EQ(fx.combo->Text(), "");
}

TEST(XPComboBox, TheOpenListIsDropDownCountRowsHighAndStaysOnTheMonitor) {
    struct Case {
        const char* name;
        int32_t items;
        int32_t formTop;
        int32_t rows;
        bool verticalBar;
    };
    // The rows follow the items but stay between 1 and 8: 12 items give 8 rows and a bar, 3 give
    // 3, and an empty list is still one row high.
    const Case cases[] = {
        {"more items than rows", 12, 100, 8, true},
        {"fewer items", 3, 100, 3, false},
        {"no items", 0, 100, 1, false},
        {"near the bottom of the screen", 12, 1000, 8, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> items;
        for (int32_t i = 0; i < c.items; ++i) items.push_back("Layer" + std::to_string(i));
        ComboFixture fx(items);
        fx.form.SetTop(c.formTop);
        fx.combo->SetDroppedDown(true);
        auto& list = fx.combo->List();
        // The border adds its thickness at the top and at the bottom.
        EXPECT_EQ(list.Height(), c.rows * list.ItemHeight() + 2 * win::GetSystemMetrics(win::SM_CYBORDER));
        EXPECT_EQ(list.VisibleRows(), c.rows);
        EXPECT_EQ(list.VerticalBar().Showing(), c.verticalBar);
        EXPECT_EQ(list.Width(), fx.combo->Width());
        const ui::TPoint below = fx.combo->ClientToScreen(ui::TPoint{0, fx.combo->Height()});
        EXPECT_EQ(list.Left(), below.X);
        // 1080 is the lower edge of the monitor here. The list normally opens right below the
        // combo; with the form at 1000 it would run past that edge, so it is moved up until it
        // just fits.
        EXPECT_EQ(list.Top(), std::min(below.Y, 1080 - list.Height()));
    }
}

TEST(XPComboBox, TheWheelOverAClosedListStyleComboStepsOneItemPerMessage) {
    ComboFixture fx;
    fx.combo->SetItemIndex(1);
    // One wheel notch is 120, so -240 stands for two notches, yet it moves a single item: "Layer1"
    // to "Layer2", then -120 to "Top". Likewise 360 goes back by just one.
    for (int32_t delta : {-240, -120})
        win::SendMessage(fx.combo->Handle(), win::WM_MOUSEWHEEL, win::MAKEWPARAM(0, delta), 0);
    EXPECT_EQ(fx.combo->Text(), "Top");
    win::SendMessage(fx.combo->Handle(), win::WM_MOUSEWHEEL, win::MAKEWPARAM(0, 360), 0);
    EXPECT_EQ(fx.combo->Text(), "Layer2");
}

TEST(XPComboBox, TheDriverSelectsAnItemAsAUserPicksIt) {
    ComboFixture fx;
    Form f = fx.user();
    // The name is matched loosely, so "layer 2" finds "Layer2" despite the blank and the lower
    // case.
    f.select("Combo1", "layer 2");
    EXPECT_EQ(fx.combo->Text(), "Layer2");
    EXPECT_EQ(fx.changes, 1);
    EXPECT_TRUE(fx.combo->Focused());
}

TEST(XPComboBox, TheButtonShowsOnlyWhenATransparentComboIsFocusedOrUnderTheMouse) {
    ComboFixture fx;
    auto buttonPixels = [&] {
        gdi::Raster raster(400, 300, 0x123456);
        gdi::DeviceContext dc(raster);
        fx.form.PaintTo(dc, 0, 0);
        const ui::TRect r = fx.combo->Button().BoundsRect();
        const ui::TPoint o = fx.combo->ClientToScreen(ui::TPoint{r.Left, r.Top});
        // The form is painted at the raster's origin, not at its screen position of 100, 100, so
        // that offset is taken off again.
        const ui::TPoint at{o.X - fx.form.Left(), o.Y - fx.form.Top()};
        // The arrow is drawn in the button-text colour.
        return raster.CountPixels(ui::TRect{at.X, at.Y, at.X + r.Width(), at.Y + r.Height()},
                                  ui::ColorToRGB(ui::clBtnText));
    };
    Form f = fx.user();
    // Focusing the other control first gives the transparent combo a state without focus to start
    // from.
    f.focus("Other");
    EXPECT_EQ(buttonPixels(), 0);
    f.focus("Combo1");
    EXPECT_GT(buttonPixels(), 0);
    // An opaque combo must show its button even while the focus is elsewhere.
    fx.combo->SetTransparent(false);
    f.focus("Other");
    EXPECT_GT(buttonPixels(), 0);
}

} // namespace
