/*
 * Pins down which events controls fire, in what order, and whether a change made in code fires
 * them as a user's does. Handlers write to a counter or a log, and each test compares that with
 * the expected sequence. Changes in code are tested on forms that are not shown; mouse, key and
 * focus rules go through the driver on a shown form. Several logs record the control's state at
 * the time of the event, which proves whether the built-in action ran before or after the handler.
 */
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Panel.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/Screen.h"
#include "platform/ui/driver/UserDriver.h"
#include "platform/win/VirtualKeys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace ui;
using ui::driver::TUserDriver;

TEST(EventRules, SettingTextInCodeFiresOnChangeOnlyWhenItChanges) {
    TForm form(nullptr);
    auto* edit = form.add<TEdit>("Edit1", {0, 0, 80, 21});
    int changes = 0;
    edit->OnChange = [&](TObject* sender) {
        EXPECT_EQ(sender, edit);
        ++changes;
    };
    edit->SetText("abc");
    // The same text again is no change and fires nothing, so handlers that set the text they
    // already have don't loop.
    edit->SetText("abc");
    EXPECT_EQ(changes, 1);
    // Setting the text in code leaves the caret at the start, not behind the new text.
    EXPECT_EQ(edit->SelStart(), 0);
}

TEST(EventRules, SettingCheckedInCodeFiresOnClick) {
    TForm form(nullptr);
    auto* box = form.add<TCheckBox>("Box", {0, 0, 80, 17});
    int clicks = 0;
    box->OnClick = [&](TObject*) { ++clicks; };
    box->SetChecked(true);
    box->SetChecked(true);
    box->SetState(cbGrayed);
    // The first SetChecked and the step to grayed count; the repeated SetChecked doesn't. Grayed
    // is not reported as checked.
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(box->Checked());
}

TEST(EventRules, RadioButtonsAreGroupedByParent) {
    TForm form(nullptr);
    auto* a = form.add<TRadioButton>("A", {0, 0, 80, 17});
    auto* b = form.add<TRadioButton>("B", {0, 20, 80, 17});
    auto* panel = form.add<TPanel>("Panel", {0, 40, 100, 50});
    auto* c = panel->add<TRadioButton>("C", {0, 0, 80, 17});
    int clicks = 0;
    b->OnClick = [&](TObject*) { ++clicks; };
    a->SetChecked(true);
    c->SetChecked(true);
    // Clears "A", which has the same parent, but not "C", whose parent is the panel. Checking a
    // radio button in code fires its OnClick.
    b->SetChecked(true);
    EXPECT_FALSE(a->Checked());
    EXPECT_TRUE(b->Checked());
    EXPECT_TRUE(c->Checked());
    EXPECT_EQ(clicks, 1);
}

// Logs the mouse events of a windowed control, its selection step included.
class MousePanel : public TPanel {
public:
    // The log is held by reference and must outlive the panel; the test declares it before the
    // form that owns the panel.
    MousePanel(TComponent* owner, std::vector<std::string>& log) : TPanel(owner), Log_(log) {
        OnMouseDown = [this](TObject*, TMouseButton, TShiftState s, int32_t, int32_t) {
            Log_.push_back(s & ssDouble ? "down double" : "down");
        };
        OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int32_t, int32_t) { Log_.push_back("up"); };
        OnClick = [this](TObject*) { Log_.push_back("click"); };
        OnDblClick = [this](TObject*) { Log_.push_back("dblclick"); };
    }

protected:
    // Logs in place of the inherited step, which shows where selection falls: before OnMouseDown.
    void MouseSelect(TMouseButton, TShiftState, int32_t, int32_t) override { Log_.push_back("select"); }

private:
    std::vector<std::string>& Log_;
};

TEST(EventRules, MouseEventsComeInThePlatformsOrder) {
    TUserDriver driver;
    std::vector<std::string> log;
    TForm form(nullptr);
    auto* panel = new MousePanel(&form, log);
    panel->SetName("Panel");
    panel->SetParent(&form);
    auto* button = form.add<TButton>("Btn", {0, 60, 75, 25});
    button->OnClick = [&](TObject*) { log.push_back("button click"); };
    form.Show();
    auto f = driver.on(form);
    f.click("Panel");
    // OnClick runs when the button is released, but before OnMouseUp.
    EXPECT_EQ(log, (std::vector<std::string>{"select", "down", "click", "up"}));
    log.clear();
    f.doubleClick("Panel");
    // The second press gives OnDblClick before its OnMouseDown, and neither a selection step nor a
    // second OnClick.
    EXPECT_EQ(log,
              (std::vector<std::string>{"select", "down", "click", "up", "dblclick", "down double", "up"}));
    log.clear();
    f.doubleClick("Btn");
    // A button treats the second press as a further click, so its handler runs twice on a double
    // click.
    EXPECT_EQ(log, (std::vector<std::string>{"button click", "button click"}));
    form.Hide();
}

TEST(EventRules, KeysRunHandlerThenBuiltInThenKeyUp) {
    TUserDriver driver;
    std::vector<std::string> log;
    TForm form(nullptr);
    // With key preview on, the form's handler sees a key before the focused control does.
    form.SetKeyPreview(true);
    auto* edit = form.add<TEdit>("Edit1", {0, 0, 80, 21});
    form.OnKeyDown = [&](TObject*, WORD&, TShiftState) { log.push_back("form down"); };
    edit->OnKeyDown = [&](TObject*, WORD&, TShiftState) { log.push_back("down '" + edit->Text() + "'"); };
    edit->OnKeyPress = [&](TObject*, char& c) {
        log.push_back(std::string("press ") + c);
        // The character is passed by reference, so the edit inserts the "y" written here instead
        // of the typed "x".
        if (c == 'x') c = 'y';
    };
    edit->OnChange = [&](TObject*) { log.push_back("change '" + edit->Text() + "'"); };
    edit->OnKeyUp = [&](TObject*, WORD&, TShiftState) { log.push_back("up"); };
    form.Show();
    driver.on(form).type("Edit1", "x");
    // The text is still empty at "down" and already "y" at "change", so the insertion falls
    // between the key press and the key up.
    EXPECT_EQ(log, (std::vector<std::string>{"form down", "down ''", "press x", "change 'y'", "up"}));
    form.Hide();
}

TEST(EventRules, ModalResultIsSetBeforeOnClick) {
    TUserDriver driver;
    TForm form(nullptr);
    auto* ok = form.add<TButton>("OKBtn", {0, 0, 75, 25}, mrOk);
    // A value no button here gives, so the last check fails if the handler never ran.
    TModalResult seen = -1;
    ok->OnClick = [&](TObject*) { seen = form.ModalResult(); };
    // Queued before the form has its name; matching takes place when the form is shown, so this
    // order works.
    driver.answer("OKBtnForm", [](driver::Form& f) { f.click("OKBtn"); });
    form.SetName("OKBtnForm");
    EXPECT_EQ(form.ShowModal(), mrOk);
    EXPECT_EQ(seen, mrOk);
}

} // namespace

namespace {

using namespace ui;

// A form that takes F1 as the child-key notice, as a form with context help does.
class HelpForm : public TForm {
public:
    using TForm::TForm;
    std::vector<std::string> Log;

protected:
    // Returning true reports the key as handled. Other keys get false and go on to their normal
    // effect.
    bool ChildKey(WORD key, TShiftState, TWinControl* from) override {
        if (key != win::VK_F1) return false;
        Log.push_back("help for " + from->Name());
        return true;
    }
};

TEST(EventRules, ChildKeysReachTheFormAfterTheControlsHandler) {
    ui::driver::TUserDriver driver;
    HelpForm form(nullptr);
    auto* edit = form.add<TEdit>("Edit1", {0, 0, 80, 21});
    edit->OnKeyDown = [&](TObject*, WORD& key, TShiftState) {
        if (key == win::VK_F1) form.Log.push_back("edit down");
    };
    form.Show();
    auto f = driver.on(form);
    f.press("F1");
    // VK_F1 has the same value as the character "p", and "-" and "." share theirs with Insert and
    // Delete. Typing must not mix the two, or the text would change or the log would gain a help
    // entry.
    f.type("Edit1", "Top_Layer-2.A");
    EXPECT_EQ(form.Log, (std::vector<std::string>{"edit down", "help for Edit1"}));
    EXPECT_EQ(edit->Text(), "Top_Layer-2.A");
    form.Hide();
}

TEST(EventRules, TheCloseBoxHidesAFormThatIsNotModal) {
    ui::driver::TUserDriver driver;
    TForm form(nullptr);
    int closes = 0;
    form.OnClose = [&](TObject*, TCloseAction&) { ++closes; };
    form.Show();
    auto f = driver.on(form);
    // Without a modal loop there is no result to return; OnClose fires once and the form is
    // hidden.
    f.closeBox();
    EXPECT_TRUE(f.closed());
    EXPECT_FALSE(form.Visible());
    EXPECT_TRUE(form.HandleAllocated()); // closing hides; the window stays
    EXPECT_EQ(closes, 1);
}

} // namespace

namespace {

using namespace ui;

TEST(EventRules, TheMouseLeavesOneControlBeforeEnteringTheNext) {
    ui::driver::TUserDriver driver;
    TForm form(nullptr);
    auto* a = form.add<TEdit>("A", {0, 0, 80, 21});
    auto* b = form.add<TEdit>("B", {0, 30, 80, 21});
    std::vector<std::string> log;
    for (TEdit* e : {a, b}) {
        // The loop variable is captured by value, since these handlers run after the loop has
        // ended.
        e->OnMouseEnter = [&log, e](TObject*) { log.push_back("enter " + e->Name()); };
        e->OnMouseLeave = [&log, e](TObject*) { log.push_back("leave " + e->Name()); };
    }
    form.Show();
    auto f = driver.on(form);
    f.hover("A");
    // The mouse is already over "A" from the hover, so this click adds no second "enter".
    f.click("A");
    f.click("B");
    EXPECT_EQ(log, (std::vector<std::string>{"enter A", "leave A", "enter B"}));
    EXPECT_EQ(Screen->MouseControl(), b);
    form.Hide();
}

} // namespace
