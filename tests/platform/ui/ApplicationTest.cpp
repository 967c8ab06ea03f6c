/*
 * These tests drive the shared `Application` and `Screen` objects: idle steps, help requests,
 * exceptions, cursor history, and the creation and release of forms. Because that state outlives a
 * test, handlers are set back to null after use and recorded history is cleared before it is
 * checked. Work that is put off, such as freeing a closed form, happens only once messages are
 * processed.
 */
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Form.h"
#include "platform/ui/Screen.h"
#include "platform/win/Help.h"
#include "platform/win/Messages.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace ui;

TEST(Application, IdleRunsOneStepOfTheHandler) {
    int idles = 0;
    Application->OnIdle = [&](TObject*, bool& done) {
        ++idles;
        // Not done means more idle work is wanted, and Idle passes that on as false. With no
        // handler there is nothing left to do, so it returns true.
        done = false;
    };
    EXPECT_FALSE(Application->Idle());
    EXPECT_EQ(idles, 1);
    Application->OnIdle = nullptr;
    EXPECT_TRUE(Application->Idle());
}

TEST(Application, HelpGoesToThePlatformUnlessHandled) {
    win::ClearHelpRequests();
    Application->SetHelpFile("C:\\VYRO\\Help\\vyro.hlp");
    EXPECT_TRUE(Application->HelpContext(120));
    ASSERT_EQ(win::GetHelpRequests().size(), 1u);
    EXPECT_EQ(win::GetHelpRequests()[0].Data, 120u);
    EXPECT_EQ(win::GetHelpRequests()[0].File, "C:\\VYRO\\Help\\vyro.hlp");
    Application->OnHelp = [](WORD, intptr_t, bool& callHelp) {
        // Stops the request from reaching the platform, so the count below stays at 1.
        callHelp = false;
        return true;
    };
    Application->HelpContext(5);
    EXPECT_EQ(win::GetHelpRequests().size(), 1u);
    Application->OnHelp = nullptr;
    Application->SetHelpFile("");
}

TEST(Application, ExceptionsGoToOnExceptionWhenSet) {
    std::string seen;
    Application->OnException = [&](TObject*, const std::exception& e) { seen = e.what(); };
    Application->Dispatch(nullptr, [] { throw std::runtime_error("boom"); });
    EXPECT_EQ(seen, "boom");
    Application->OnException = nullptr;
}

TEST(Application, ScreenKeepsTheCursorHistoryAndTheActiveForm) {
    Screen->ClearCursorHistory();
    Screen->SetCursor(crHourGlass);
    Screen->SetCursor(crDefault);
    EXPECT_EQ(Screen->CursorHistory(), (std::vector<TCursor>{crHourGlass, crDefault}));
    TForm first(nullptr), second(nullptr);
    first.Show();
    second.Show();
    EXPECT_EQ(Screen->ActiveForm(), &second);
    // Hiding the active form hands activity back to the one shown before it, and hiding the last
    // leaves none.
    second.Hide();
    EXPECT_EQ(Screen->ActiveForm(), &first);
    first.Hide();
    EXPECT_EQ(Screen->ActiveForm(), nullptr);
}

TEST(Application, ReleasedFormsGoAtTheNextMessageProcessing) {
    bool freed = false;
    struct Watched : TForm {
        // Points outside the form, so the flag can still be read after the form is gone.
        bool* Freed;
        Watched(TComponent* owner, bool* freed) : TForm(owner), Freed(freed) {}
        ~Watched() override { *Freed = true; }
    };
    TComponent owner(nullptr);
    auto* form = CreateOwnedForm<Watched>(&owner, &freed);
    form->OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
    form->Show();
    form->Close();
    // Close only schedules the release, so the form is still valid when its own call returns.
    EXPECT_FALSE(freed);
    Application->ProcessMessages();
    EXPECT_TRUE(freed);
    // The freed form has also left its owner, which would otherwise delete it again.
    EXPECT_EQ(owner.ComponentCount(), 0);
}

TEST(Application, TwoStepCreationLoadsTheFormThenItsComponents) {
    struct Loading : TButton {
        std::vector<std::string>* Log;
        Loading(TComponent* owner, std::vector<std::string>* log) : TButton(owner), Log(log) {}
        void Loaded() override {
            TButton::Loaded();
            Log->push_back("button");
        }
    };
    struct Dialog : TForm {
        std::vector<std::string> Log;
        // Initialised after `Log`, whose address it takes, and before the constructor body runs.
        // The form therefore already owns one component when Loaded counts them, giving "form 1".
        Loading* Button = new Loading(this, &Log); // held by the form
        Dialog() : TForm(nullptr) {
            OnCreate = [this](TObject*) { Log.push_back("create"); };
        }
        void Loaded() override {
            TForm::Loaded();
            Log.push_back("form " + std::to_string(ComponentCount()));
        }
    };
    // Loaded reaches the form first, then its button, and OnCreate fires after both, when the
    // loading flag is due to be clear.
    auto dlg = CreateForm<Dialog>();
    EXPECT_EQ(dlg->Log, (std::vector<std::string>{"form 1", "button", "create"}));
    EXPECT_EQ(dlg->ComponentState() & csLoading, 0u);
}

} // namespace

// A window that paints nothing and never validates keeps the queue full. Under test the cap
// ends the program with a message naming the window and the message.
TEST(ApplicationDeathTest, ReachingTheMessageCapUnderTestNamesTheWindowAndTheMessage) {
    struct Unvalidated : ui::TForm {
        Unvalidated() : ui::TForm(nullptr) {}
        // Dropping WM_PAINT leaves the window invalid, so the message keeps coming back until the
        // cap is reached.
        void WndProc(ui::TMessage& message) override {
            if (message.Msg != win::WM_PAINT) ui::TForm::WndProc(message);
        }
    };
    // The child process starts the test program afresh instead of continuing from a fork, which
    // matters if threads are running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The statement runs in the child, so the environment variable it sets doesn't reach the other
    // tests.
    EXPECT_DEATH(
        {
            setenv("VYRO_FAIL_ON_MESSAGE_CAP", "1", 1);
            Unvalidated form;
            form.SetName("Stormy");
            form.Show();
            form.Invalidate();
            ui::Application->ProcessMessages();
        },
        "message cap reached; window [0-9]+ \\(class .*, control .*Unvalidated \"Stormy\"\\) keeps sending "
        "WM_PAINT");
}
