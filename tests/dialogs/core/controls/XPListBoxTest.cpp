/*
 * Exercises a list box through direct calls, simulated keys and mouse, a window message and
 * painting. Each test builds a ListFixture, whose fixed number of rows lets page steps, scroll
 * limits and bars be stated as plain numbers. Table-driven tests build a fresh fixture per case,
 * so no selection or scroll position carries over to the next. A test then reads back the list's
 * own state, the pixels it drew or the draw calls it made.
 */
#include "dialogs/core/controls/XPListBox.h"

#include "platform/gdi/Raster.h"
#include "platform/gdi/Recorder.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextMeasure.h"
#include "platform/ui/driver/DriverForm.h"
#include "platform/ui/driver/UserDriver.h"
#include "platform/win/Input.h"
#include "platform/win/Messages.h"
#include "platform/win/SystemMetrics.h"
#include "platform/win/Window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using dialogs::TXPListBox;
using ui::driver::Form;

// A shown form with one list box (List1) of ten whole rows, counting OnClick.
struct ListFixture {
    ui::driver::TUserDriver driver;
    // Declared before the list, because the list's initializer adds it to this form; members
    // initialize in declaration order.
    ui::TForm form{nullptr};
    TXPListBox* list = form.add<TXPListBox>("List1", {10, 10, 200, 100});
    int32_t clicks = 0;

    explicit ListFixture(int32_t items = 0) {
        form.SetBounds(0, 0, 400, 400);
        form.Show();
        const int32_t border = win::GetSystemMetrics(win::SM_CXEDGE);
        // The edge width is added twice, for top and bottom, so the area between the edges is
        // exactly ten rows high.
        list->SetHeight(10 * list->ItemHeight() + 2 * border);
        for (int32_t i = 0; i < items; ++i) list->Items().Add("item" + std::to_string(i));
        // Attached after the items are added, so filling the list cannot count as a click.
        list->OnClick = [this](ui::TObject*) { ++clicks; };
    }
    ~ListFixture() { form.Hide(); }
    Form user() { return driver.on(form); }
    // Takes an item index, not a screen row: the top index is subtracted, so the point stays right
    // after scrolling. Item 3 with top index 1 gives two and a half rows down.
    ui::TPoint RowCentre(int32_t row) const {
        return ui::TPoint{20, (row - list->TopIndex()) * list->ItemHeight() + list->ItemHeight() / 2};
    }
    std::vector<int32_t> SelectedItems() const {
        std::vector<int32_t> selected;
        for (int32_t i = 0; i < list->Count(); ++i)
            if (list->Selected(i)) selected.push_back(i);
        return selected;
    }
};

TEST(XPListBox, CurrentItemClampsToTheItemsAndFiresOnClickWheneverOneIsCurrent) {
    struct Case {
        int32_t set;
        int32_t expected;
        int32_t clicks;
    };
    // With three items, 5 clamps to 2 and still fires although 2 was already current, as does
    // setting 2 again. A negative index such as -7 becomes -1, which clears the selection and
    // fires nothing.
    const Case cases[] = {{5, 2, 1}, {-7, -1, 0}, {1, 1, 1}, {2, 2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        ListFixture fx(3);
        fx.list->SetItemIndex(2);
        // Setting the starting index fires OnClick itself, so the count restarts here.
        fx.clicks = 0;
        fx.list->SetItemIndex(c.set);
        EXPECT_EQ(fx.list->ItemIndex(), c.expected);
        EXPECT_EQ(fx.clicks, c.clicks);
        EXPECT_EQ(fx.list->Text(), c.expected < 0 ? "" : "item" + std::to_string(c.expected));
        EXPECT_EQ(fx.SelectedItems(),
                  c.expected < 0 ? std::vector<int32_t>{} : std::vector<int32_t>{c.expected});
    }
}

TEST(XPListBox, KeysMoveTheCurrentItemByPagesAndEnds) {
    struct Case {
        int32_t start;
        const char* key;
        int32_t expected;
    };
    // A page moves nine rows, one less than the ten visible: 15 goes up to 6 and 0 goes down to 9.
    // Moves past an end stop there, so 3 goes up to 0 and 25 goes down to 29. Left at the first
    // item and Right at the last stay put.
    const Case cases[] = {
        {3, "PgUp", 0}, {15, "PgUp", 6}, {0, "PgDn", 9}, {25, "PgDn", 29}, {5, "Home", 0},
        {5, "End", 29}, {5, "Up", 4},    {0, "Left", 0}, {5, "Down", 6},   {29, "Right", 29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " from " + std::to_string(c.start));
        ListFixture fx(30);
        ASSERT_EQ(fx.list->VisibleRows(), 10);
        std::vector<ui::WORD> seen;
        fx.list->OnKeyDown = [&](ui::TObject*, ui::WORD& key, ui::TShiftState) { seen.push_back(key); };
        fx.list->SetItemIndex(c.start);
        Form f = fx.user();
        f.focus("List1");
        f.press(c.key);
        EXPECT_EQ(fx.list->ItemIndex(), c.expected);
        // The new current item must also be scrolled into view, between the top index and the last
        // visible row.
        EXPECT_GE(c.expected, fx.list->TopIndex());
        EXPECT_LT(c.expected, fx.list->TopIndex() + fx.list->VisibleRows());
        // The list uses these keys itself, so the handler must not hear of them.
        EXPECT_TRUE(seen.empty());
    }
}

TEST(XPListBox, KeysOutsideSpaceToDownReachOnKeyDown) {
    ListFixture fx(3);
    std::vector<ui::WORD> seen;
    fx.list->OnKeyDown = [&](ui::TObject*, ui::WORD& key, ui::TShiftState) { seen.push_back(key); };
    Form f = fx.user();
    f.focus("List1");
    for (const char* key : {"F2", "Space", "Down", "Del"}) f.press(key);
    // Space and Down are held back by the list, while F2 and Delete arrive in the order pressed.
    EXPECT_EQ(seen, (std::vector<ui::WORD>{win::VK_F2, win::VK_DELETE}));
}

TEST(XPListBox, SortsAndFindsInNaturalOrderOnlyWhileAlphaNumericSortingIsOn) {
    ListFixture fx;
    for (const char* s : {"item10", "item9", "Item2"}) fx.list->Items().Add(s);
    fx.list->SetSorted(true);
    // Reads the items by position on each call, so the same lambda shows the order before and
    // after the sorting mode changes.
    auto order = [&] {
        std::vector<std::string> items;
        for (int32_t i = 0; i < fx.list->Count(); ++i) items.push_back(fx.list->Items()[i]);
        return items;
    };
    // Digits compare as numbers, 2 before 9 before 10, and letter case does not matter.
    EXPECT_EQ(order(), (std::vector<std::string>{"Item2", "item9", "item10"}));
    // The natural match also ignores the space and the leading zero, so this text finds item9.
    fx.list->SetText("ITEM 09");
    EXPECT_EQ(fx.list->Text(), "item9");

    fx.list->SetAlphaNumericSorting(false);
    // Switching the mode reorders items already in the list. Digits now compare one character at a
    // time, putting "10" before "2", but case is still ignored, or the capital in Item2 would sort
    // it first.
    EXPECT_EQ(order(), (std::vector<std::string>{"item10", "Item2", "item9"}));
    fx.list->SetText("ITEM 09");
    // A text that matches no item clears the current item instead of leaving the previous one.
    EXPECT_EQ(fx.list->ItemIndex(), -1);
    EXPECT_EQ(fx.list->Text(), "");
}

TEST(XPListBox, ItemRecordsKeepTheCallersObjectsAndGoWithTheirStrings) {
    ListFixture fx;
    ui::TObject first, second;
    fx.list->Items().AddObject("a", &first);
    fx.list->Items().AddObject("b", &second);
    fx.list->Items().Add("c");
    fx.list->SetItemIndex(2);
    // Leaves b and c. Index 2 would now lie past the end, so the current index drops to 1.
    fx.list->Items().Delete(0);
    EXPECT_EQ(fx.list->Items().Objects(0), &second);
    EXPECT_EQ(fx.list->ItemIndex(), 1) << "the current item stays within the items";
    fx.list->Items().Exchange(0, 1);
    // The exchange moves the object along with its string: b is now second and still carries its
    // own pointer.
    EXPECT_EQ(fx.list->Items().Objects(1), &second);
    fx.list->Items().Clear();
    EXPECT_EQ(fx.list->ItemIndex(), -1);
    EXPECT_EQ(fx.list->TopIndex(), 0);
    EXPECT_EQ(fx.list->Text(), "");
}

TEST(XPListBox, TheVerticalBarAppearsWithTheFirstItemThatDoesNotFit) {
    ListFixture fx(10);
    const int32_t width = fx.list->VisibleWidth();
    EXPECT_FALSE(fx.list->VerticalBar().Showing());
    fx.list->Items().Add("one more");
    EXPECT_TRUE(fx.list->VerticalBar().Showing());
    EXPECT_EQ(fx.list->VisibleWidth(), width - win::GetSystemMetrics(win::SM_CXVSCROLL));
    // Eleven items still do not fit, but with bars turned off the list hides the bar and gets its
    // full width back.
    fx.list->SetScrollBars(dialogs::pssNone);
    EXPECT_FALSE(fx.list->VerticalBar().Showing());
    EXPECT_EQ(fx.list->VisibleWidth(), width);
}

TEST(XPListBox, AnItemWiderThanTheListShowsTheHorizontalBarAndScrollsToIt) {
    ListFixture fx(5);
    EXPECT_EQ(fx.list->VisibleRows(), 10);
    // Becomes item 5, after the five short ones, and is much wider than the list.
    fx.list->Items().Add(std::string(60, 'W'));
    ASSERT_TRUE(fx.list->HorizontalBar().Showing());
    const int32_t barHeight = win::GetSystemMetrics(win::SM_CYHSCROLL);
    EXPECT_EQ(fx.list->VisibleHeight(), fx.list->ClientHeight() - barHeight);
    // The bar takes its height from the rows, so the visible row count has to be worked out again
    // from what remains.
    EXPECT_EQ(fx.list->VisibleRows(), fx.list->VisibleHeight() / fx.list->ItemHeight());
    // Far beyond the range on purpose: the offset must stop where the right end of the content
    // meets the right edge of the view.
    fx.list->HorizontalBar().SetPosition(100000);
    EXPECT_EQ(fx.list->HorizontalOffset(), fx.list->ContentWidth() - fx.list->VisibleWidth());
    // Removing the only wide item must also reset the offset, or the short items would stay
    // shifted out of view.
    fx.list->Items().Delete(5);
    EXPECT_FALSE(fx.list->HorizontalBar().Showing());
    EXPECT_EQ(fx.list->HorizontalOffset(), 0);
}

TEST(XPListBox, TheWheelScrollsByLinesOrWithCtrlAloneByAPageLessOneRow) {
    struct Case {
        const char* name;
        win::WPARAM keys;
        int32_t delta;
        int32_t top;
    };
    // From row 20, one notch of 120 moves three rows, to 23, and two notches up move six, to 14.
    // Ctrl moves nine, a page of ten less one, to 29. Ctrl with Shift counts as a plain notch, and
    // half a notch moves nothing.
    const Case cases[] = {
        {"one notch down", 0, -120, 23},
        {"ctrl, one notch down", win::MK_CONTROL, -120, 29},
        {"ctrl and shift", win::MK_CONTROL | win::MK_SHIFT, -120, 23},
        {"two notches up", 0, 240, 14},
        {"less than a notch", 0, -60, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListFixture fx(50);
        fx.list->SetTopIndex(20);
        // The low word carries the key flags and the high word the signed wheel delta.
        win::SendMessage(fx.list->Handle(), win::WM_MOUSEWHEEL, win::MAKEWPARAM(int32_t(c.keys), c.delta),
                         win::MAKELPARAM(30, 30));
        EXPECT_EQ(fx.list->TopIndex(), c.top);
    }
}

TEST(XPListBox, MouseSelectsAsTheModifiersSay) {
    struct Case {
        const char* name;
        bool multi;
        std::vector<std::pair<int32_t, ui::TShiftState>> presses;
        std::vector<int32_t> selected;
    };
    // In the toggle case, 1 is selected, Ctrl adds 3, and Ctrl on 1 again removes it, leaving 3.
    // Shift extends from the earlier press at 1 to 4, but with single selection it is ignored and
    // 4 replaces 1.
    const Case cases[] = {
        {"plain presses", true, {{1, 0}, {3, 0}}, {3}},
        {"ctrl toggles", true, {{1, 0}, {3, ui::ssCtrl}, {1, ui::ssCtrl}}, {3}},
        {"shift selects a range", true, {{1, 0}, {4, ui::ssShift}}, {1, 2, 3, 4}},
        {"single selection", false, {{1, 0}, {4, ui::ssShift}}, {4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListFixture fx(6);
        fx.list->SetMultiSelect(c.multi);
        Form f = fx.user();
        for (auto [row, shift] : c.presses) f.clickAt("List1", fx.RowCentre(row), shift);
        EXPECT_EQ(fx.SelectedItems(), c.selected);
        EXPECT_TRUE(fx.list->Focused());
    }
}

TEST(XPListBox, DraggingPastTheLastRowScrollsOneRowPerMove) {
    ListFixture fx(30);
    Form f = fx.user();
    // The drag ends two pixels below the tenth row. That selects item 10, the first one out of
    // view, and moves the top from 0 to 1 to show it.
    f.dragBetween("List1", fx.RowCentre(8), ui::TPoint{20, 10 * fx.list->ItemHeight() + 2});
    EXPECT_EQ(fx.list->ItemIndex(), 10);
    EXPECT_EQ(fx.list->TopIndex(), 1);
}

TEST(XPListBox, PaintsRowsAndTheBackgroundInTheColoursOfItsState) {
    const win::COLORREF window = ui::ColorToRGB(ui::clWindow);
    const win::COLORREF highlight = ui::ColorToRGB(ui::clHighlight);
    struct Case {
        const char* name;
        int32_t items;
        bool enabled;
        win::COLORREF selectedRow;
        win::COLORREF otherRow;
        win::COLORREF below;
    };
    const Case cases[] = {
        {"empty", 0, true, window, window, window},
        {"enabled", 3, true, highlight, window, window},
        {"disabled", 3, false, dialogs::kXPDisabledDarkColor, dialogs::kXPDisabledLightColor,
         dialogs::kXPDisabledLightColor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListFixture fx(c.items);
        if (c.items) fx.list->SetItemIndex(0);
        fx.list->SetEnabled(c.enabled);
        gdi::Raster raster(200, 200);
        gdi::DeviceContext dc(raster);
        fx.list->PaintTo(dc, 0, 0);
        const int32_t h = fx.list->ItemHeight();
        const int32_t b = win::GetSystemMetrics(win::SM_CXEDGE);
        // Column 150 lies well to the right of the short item texts, so the samples hit row
        // background and not letters.
        EXPECT_EQ(raster.Pixel(150, b + h / 2), c.selectedRow);
        EXPECT_EQ(raster.Pixel(150, b + h + h / 2), c.otherRow);
        // Five rows down is past the three items, so this samples the area no item covers.
        EXPECT_EQ(raster.Pixel(150, b + 5 * h), c.below);
        // With no items, the whole area inside the edges must be window colour, so every pixel is
        // counted instead of sampling a few.
        if (c.items == 0) {
            EXPECT_EQ(raster.CountPixels(ui::TRect{b, b, 200 - b, fx.list->Height() - b}, window),
                      (200 - 2 * b) * (fx.list->Height() - 2 * b));
        }
    }
}

TEST(XPListBox, AnAmpersandUnderlinesTheNextCharacter) {
    ListFixture fx;
    fx.list->Items().Add("Top &Layer");
    gdi::Recorder recorder;
    gdi::DeviceContext dc(recorder);
    fx.list->PaintTo(dc, 0, 0);
    bool drawn = false;
    for (const gdi::DrawOp& op : recorder.Ops())
        if (op.Kind == gdi::DrawKind::Text) {
            drawn = true;
            EXPECT_EQ(op.Text, "Top Layer");
            // The index is zero-based in the text without its ampersand: "Top " takes 0 to 3, so 4
            // is the L.
            EXPECT_EQ(op.UnderlineIndex, 4);
        }
    // Without this the test would pass when no text was drawn at all, since the checks in the loop
    // would not run.
    EXPECT_TRUE(drawn);
}

} // namespace
