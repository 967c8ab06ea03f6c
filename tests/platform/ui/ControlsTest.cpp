/*
 * Builds small forms with single controls and checks the values, states and events that follow,
 * both when code sets a property and when a simulated user acts. The tests with a user add
 * controls and handlers first, then show the form through the driver, whose steps find controls by
 * name. Several tests change a control in code before the form is shown, to tell those silent
 * changes from a user's changes, which fire events. The bar, timer and label tests need no driver;
 * the timer test replaces the clock for its run and must put the real one back.
 */
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Exceptions.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Memo.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/Splitter.h"
#include "platform/ui/TabControl.h"
#include "platform/ui/Timer.h"
#include "platform/ui/driver/UserDriver.h"
#include "platform/win/Clipboard.h"
#include "platform/win/Clock.h"
#include "platform/win/Input.h"
#include "platform/win/VirtualKeys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace ui;
using ui::driver::TUserDriver;

// A shown form and a driver acting on it, freed in the right order.
struct Shown {
    // Declared before the form because members are destroyed in reverse order: the form goes
    // first, while the driver still exists.
    TUserDriver driver;
    TForm form{nullptr};
    Shown() {
        form.SetName("Test");
        form.SetBounds(0, 0, 400, 300);
    }
    // Shows the form at the first call, not in the constructor, so that a test can add controls
    // and handlers beforehand. Later calls find it visible and just return a driver handle for it.
    driver::Form act() {
        if (!form.Visible()) form.Show();
        return driver.on(form);
    }
    // A destructor's body runs before the members are destroyed, so the form is hidden while both
    // it and the driver are alive.
    ~Shown() { form.Hide(); }
};

TEST(Controls, EditKeepsMaxLengthAndEditsAsTyped) {
    Shown s;
    auto* edit = s.form.add<TEdit>("Edit1", {0, 0, 100, 21});
    edit->SetMaxLength(4);
    int changes = 0;
    edit->OnChange = [&](TObject*) { ++changes; };
    auto f = s.act();
    f.type("Edit1", "abcdef");
    EXPECT_EQ(edit->Text(), "abcd");
    // OnChange fires once for each character taken; "e" and "f" are over the limit of 4 and fire
    // nothing.
    EXPECT_EQ(changes, 4);
    // Typing left the caret after "d", so selecting back to the start covers all 4 characters.
    f.press("Shift+Home");
    EXPECT_EQ(edit->SelLength(), 4);
    f.press("Shift+Del");
    EXPECT_EQ(win::GetClipboardText(), "abcd");
    EXPECT_EQ(edit->Text(), "");
    // The paste puts the caret at 4 and Left moves it to 3, so BkSp removes the "c" and leaves
    // "abd" with the caret at 2.
    f.press("Shift+Ins");
    f.press("Left");
    f.press("BkSp");
    EXPECT_EQ(edit->Text(), "abd");
    EXPECT_EQ(edit->SelStart(), 2);
    f.press("Home");
    int before = changes;
    f.press("BkSp"); // at the start: nothing at all
    EXPECT_EQ(changes, before);
    // Read-only stops the user's typing; the key is sent without a driver failure but the text
    // stays as it was.
    edit->SetReadOnly(true);
    f.type("Edit1", "z");
    EXPECT_EQ(edit->Text(), "abd");
}

TEST(Controls, MemoLinesAndTextAreOneValue) {
    Shown s;
    auto* memo = s.form.add<TMemo>("Memo1", {0, 0, 100, 60});
    memo->Lines().Add("first");
    memo->Lines().Add("second");
    // Lines are joined by CR LF with none after the last, so the text splits back into the same
    // number of lines.
    EXPECT_EQ(memo->Text(), "first\r\nsecond");
    memo->SetText("a\r\nb\r\nc");
    EXPECT_EQ(memo->Lines().Count(), 3);
    auto* ok = s.form.add<TButton>("OK", {0, 70, 75, 25});
    // A default button would take Enter from most controls, so a click count of 0 proves that the
    // memo used the key itself.
    ok->SetDefault(true);
    int clicks = 0;
    ok->OnClick = [&](TObject*) { ++clicks; };
    auto f = s.act();
    f.click("Memo1");
    f.press("Enter"); // the memo keeps Enter
    f.type("Memo1", "d");
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(memo->Text(), "a\r\nb\r\nc\r\nd");
    EXPECT_EQ(memo->Lines().Count(), 4);
}

TEST(Controls, CheckBoxUserClicksStepThroughTheStates) {
    Shown s;
    auto* box = s.form.add<TCheckBox>("Box", {0, 0, 100, 17});
    box->SetAllowGrayed(true);
    std::vector<TCheckBoxState> seen;
    // Reads the state inside the handler, which shows that the box has already changed when
    // OnClick runs.
    box->OnClick = [&](TObject*) { seen.push_back(box->State()); };
    auto f = s.act();
    for (int i = 0; i < 3; ++i) f.click("Box");
    // From unchecked, a user's clicks go to grayed, then checked, then back to unchecked.
    EXPECT_EQ(seen, (std::vector<TCheckBoxState>{cbGrayed, cbChecked, cbUnchecked}));
}

TEST(Controls, ComboChoicesAndCodeFollowTheirRules) {
    Shown s;
    auto* combo = s.form.add<TComboBox>("Combo", {0, 0, 100, 21});
    // In this style the text must be one of the items, which is what the SetText calls below rely
    // on.
    combo->SetStyle(csDropDownList);
    for (const char* item : {"Bottom", "Layer1", "Top"}) combo->Items().Add(item);
    std::vector<std::string> log;
    combo->OnClick = [&](TObject*) { log.push_back("click " + combo->Text()); };
    combo->OnChange = [&](TObject*) { log.push_back("change " + combo->Text()); };
    combo->SetItemIndex(1);
    // Matches "Top" although the case differs, and so selects index 2. An unknown text such as
    // "Nowhere" leaves that choice in place.
    combo->SetText("top");
    EXPECT_EQ(combo->ItemIndex(), 2);
    combo->SetText("Nowhere");
    EXPECT_EQ(combo->Text(), "Top");
    EXPECT_TRUE(log.empty());
    auto f = s.act();
    // A user's choice fires OnClick and then OnChange, both with the new text. Down then moves
    // from index 0 to 1 and fires the same pair.
    f.select("Combo", "Bottom");
    f.press("Down");
    EXPECT_EQ(log,
              (std::vector<std::string>{"click Bottom", "change Bottom", "click Layer1", "change Layer1"}));
    EXPECT_THROW(f.select("Combo", "Missing"), EDriverFailure);
    combo->SetText("");
    EXPECT_EQ(combo->ItemIndex(), -1);
}

TEST(Controls, ListBoxSelectsAsTheUserPresses) {
    Shown s;
    auto* list = s.form.add<TListBox>("List", {0, 0, 100, 80});
    list->SetMultiSelect(true);
    for (const char* item : {"a", "b", "c", "d"}) list->Items().Add(item);
    int clicks = 0;
    list->OnClick = [&](TObject*) { ++clicks; };
    auto f = s.act();
    f.select("List", "b");
    {
        // The block limits how long Shift is held, so the Ctrl step after it starts without Shift.
        win::THeldKeys shift{win::VK_SHIFT};
        f.select("List", "d");
    }
    {
        win::THeldKeys ctrl{win::VK_CONTROL};
        // Shift extended the selection from "b" to "d", indexes 1 to 3. Ctrl now toggles "c" off,
        // leaving 1 and 3 selected.
        f.select("List", "c");
    }
    EXPECT_EQ(list->SelCount(), 2);
    EXPECT_TRUE(list->Selected(1));
    EXPECT_FALSE(list->Selected(2));
    EXPECT_TRUE(list->Selected(3));
    EXPECT_EQ(clicks, 3);
    // Adding an item in code drops the whole selection, so callers must not expect it to survive a
    // change of the list.
    list->Items().Add("e");
    EXPECT_EQ(list->SelCount(), 0);
}

TEST(Controls, TabIndexInCodeFiresNothingAUsersChangeDoes) {
    Shown s;
    auto* tabs = s.form.add<TTabControl>("Tabs", {0, 0, 300, 200});
    for (const char* t : {"Info", "Drc", "Nets", "Steps"}) tabs->Tabs().Add(t);
    std::vector<std::string> log;
    bool allow = true;
    // The second argument is the control's permission flag; writing false to it keeps the current
    // tab.
    tabs->OnChanging = [&](TObject*, bool& a) {
        log.push_back("changing");
        a = allow;
    };
    tabs->OnChange = [&](TObject*) { log.push_back("change " + std::to_string(tabs->TabIndex())); };
    tabs->SetTabIndex(3);
    EXPECT_TRUE(log.empty());
    auto f = s.act();
    f.select("Tabs", "Drc");
    // Choosing the tab that is already current logs nothing, not even "changing".
    f.select("Tabs", "Drc");
    allow = false;
    // Refused by the handler: "changing" is logged without a "change", and the index stays at 1.
    f.select("Tabs", "Nets");
    EXPECT_EQ(log, (std::vector<std::string>{"changing", "change 1", "changing"}));
    EXPECT_EQ(tabs->TabIndex(), 1);
}

TEST(Controls, PageControlShowsTheActiveSheetInItsDisplayArea) {
    Shown s;
    auto* pages = s.form.add<TPageControl>("Pages", {0, 0, 300, 200});
    TTabSheet* info = pages->AddPage("InfoSheet", "&Info");
    TTabSheet* drc = pages->AddPage("DrcSheet", "Drc");
    int changes = 0;
    pages->OnChange = [&](TObject*) { ++changes; };
    // The first page added becomes the active one without any call to SetActivePage.
    EXPECT_EQ(pages->ActivePage(), info);
    EXPECT_EQ(info->BoundsRect(), pages->DisplayRect());
    pages->SetActivePage(drc);
    EXPECT_TRUE(drc->Visible());
    EXPECT_FALSE(info->Visible());
    EXPECT_EQ(changes, 0);
    // The tab is chosen by its caption without the "&" mark, and unlike SetActivePage this fires
    // OnChange.
    s.act().select("Pages", "Info");
    EXPECT_EQ(pages->ActivePage(), info);
    EXPECT_EQ(changes, 1);
    // Deleting the active sheet takes it out of the page control, which then activates the sheet
    // that is left.
    delete info;
    EXPECT_EQ(pages->ActivePage(), drc);
    EXPECT_EQ(pages->PageCount(), 1);
}

TEST(Controls, ScrollAndProgressBarsKeepTheirRange) {
    TForm form(nullptr);
    auto* bar = form.add<TScrollBar>("Bar", {0, 0, 100, 17});
    int changes = 0;
    bar->OnChange = [&](TObject*) { ++changes; };
    bar->SetPageSize(10);
    bar->SetPosition(200);
    // The page takes up part of the range, so 200 is held at 100 - 10 + 1 = 91.
    EXPECT_EQ(bar->Position(), 91);
    bar->SetLargeChange(50);
    // The handler gets the proposed position by reference. A page up from 91 would propose 41, but
    // the 5 written here is what the bar takes.
    bar->OnScroll = [](TObject*, int32_t code, int32_t& pos) {
        if (code == scPageUp) pos = 5;
    };
    bar->Scroll(scPageUp);
    EXPECT_EQ(bar->Position(), 5);
    EXPECT_EQ(changes, 2);
    auto* progress = form.add<TProgressBar>("Progress", {0, 20, 100, 16});
    progress->SetStep(30);
    // Steps of 30 reach 30, 60 and 90; the fourth would give 120 and is held at 100.
    for (int i = 0; i < 4; ++i) progress->StepIt();
    EXPECT_EQ(progress->Position(), 100);
}

TEST(Controls, SpeedButtonGroupsAndSplitterDrags) {
    Shown s;
    auto* a = s.form.add<TSpeedButton>("A", {0, 0, 23, 22});
    auto* b = s.form.add<TSpeedButton>("B", {30, 0, 23, 22});
    // Buttons that share a group index other than 0 release one another when pressed.
    a->SetGroupIndex(1);
    b->SetGroupIndex(1);
    auto* top = s.form.add<TPanel>("Top", {0, 30, 100, 100});
    top->SetAlign(alTop);
    auto* splitter = s.form.add<TSplitter>("Splitter", {0, 130, 100, 4});
    // Aligned to the top after the panel, the splitter lies directly under it and so resizes it
    // when dragged.
    splitter->SetAlign(alTop);
    int moved = 0;
    splitter->OnMoved = [&](TObject*) { ++moved; };
    auto f = s.act();
    f.click("A");
    f.click("B");
    EXPECT_FALSE(a->Down());
    EXPECT_TRUE(b->Down());
    f.click("B"); // stays down without AllowAllUp
    EXPECT_TRUE(b->Down());
    f.drag("Splitter", 0, -40);
    EXPECT_EQ(top->Height(), 60);
    EXPECT_EQ(splitter->Top(), 60);
    // From 60 this would give -40, so the height stops at MinSize. The limited drag still counts
    // as a move.
    f.drag("Splitter", 0, -100);
    EXPECT_EQ(top->Height(), splitter->MinSize());
    EXPECT_EQ(moved, 2);
}

TEST(Controls, TimersFireWhileMessagesAreProcessed) {
    // From here time passes only through AdvanceClock, so the tick counts don't depend on how fast
    // the test runs.
    win::DriveClock(1000);
    TTimer timer(nullptr);
    timer.SetInterval(100);
    int ticks = 0;
    timer.OnTimer = [&](TObject*) { ++ticks; };
    Application->ProcessMessages();
    EXPECT_EQ(ticks, 0);
    win::AdvanceClock(100);
    Application->ProcessMessages();
    // Two and a half intervals pass, yet one round of message processing fires a single tick;
    // missed ticks are not made up.
    win::AdvanceClock(250);
    Application->ProcessMessages();
    timer.SetEnabled(false);
    win::AdvanceClock(500);
    Application->ProcessMessages();
    EXPECT_EQ(ticks, 2);
    // The clock is shared by the process, so tests that run later would otherwise stay on the
    // driven one.
    win::UseRealClock();
}

TEST(Controls, WordWrappingLabelKeepsItsWidth) {
    TForm form(nullptr);
    auto* label = form.add<TLabel>("Prompt", {0, 0, 230, 54});
    label->SetCaption("&Name");
    int32_t oneLine = label->Height();
    EXPECT_EQ(label->DisplayText(), "Name");
    label->SetWordWrap(true);
    // The width is fixed before the long caption is set, so the text has to wrap at 40 and the
    // label can grow only in height.
    label->SetWidth(40);
    label->SetCaption("A prompt long enough to need several lines");
    EXPECT_EQ(label->Width(), 40);
    EXPECT_GT(label->Height(), 2 * oneLine);
}

} // namespace
