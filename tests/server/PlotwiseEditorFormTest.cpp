// The editor form around the engine stand-in's view window: creation, wheel, size, keys, focus,
// idle time with two forms, and giving the engine window back.
#include "server/PlotwiseEditorForm.h"
#include "fixtures/EngineStandIn.h"
#include "fixtures/FakeClient.h"
#include "host/HostClient.h"
#include "platform/ui/Application.h"
#include "platform/win/Hooks.h"
#include "platform/win/Messages.h"
#include "platform/win/Window.h"
#include "platform/win/WindowStyles.h"

#include <algorithm>
#include <memory>

using namespace plotwise;

namespace {

// The form with its activation reachable, as the platform's focus changes would run it.
class TTestEditorForm : public TPlotwiseEditorForm {
public:
    // The constructor's argument is null, so each test holds the form itself, on the stack or in a
    // unique_ptr, and so decides when it is destroyed.
    TTestEditorForm() : TPlotwiseEditorForm(nullptr) {}
    using TPlotwiseEditorForm::Activate;
    using TPlotwiseEditorForm::Deactivate;
};

class PlotwiseEditorForm : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        host::SetClient(client.get());
    }
    // The application object is shared by all tests, and the handler set by IdleHandlers captures
    // its fixture. Clearing it here, before the fixture is destroyed, keeps a later idle call from
    // reaching a dead object.
    void TearDown() override {
        ui::Application->OnIdle = nullptr;
        host::SetClient(nullptr);
        EngineTest::TearDown();
    }
    // Returns copies in the order of the log, so a result stays usable after ClearLog.
    std::vector<camvyro::TLogCall> CallsOf(const std::string& name) {
        std::vector<camvyro::TLogCall> found;
        for (const auto& call : Control().Calls())
            if (call.Name == name) found.push_back(call);
        return found;
    }
    static std::vector<int64_t> Integers(const camvyro::TLogCall& call) {
        std::vector<int64_t> values;
        for (const auto& argument : call.Arguments) values.push_back(argument.Integer);
        return values;
    }

    win::TInterfacePtr<host::testing::TFakeClient> client =
        win::CreateInterfaced<host::testing::TFakeClient>();
};

TEST_F(PlotwiseEditorForm, HasTheEngineMakeItsViewWindowInsideTheForm) {
    TTestEditorForm form;
    const auto created = CallsOf("CreateServerWindow");
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0].Arguments[0].Integer, form.Handle());
    EXPECT_EQ(form.EngineViewHandle(), Control().CurrentView());
    EXPECT_EQ(form.EngineDocumentHandle(), Control().CurrentDocument());
    EXPECT_NE(form.EngineWindowHandle(), 0);
    EXPECT_EQ(win::GetParent(form.EngineWindowHandle()), form.Handle());
    EXPECT_STREQ(form.Caption().c_str(), "TPlotwiseEditor_Form");
}

TEST_F(PlotwiseEditorForm, HandsTheWheelToTheEngineWithItsKeyFlags) {
    TTestEditorForm form;
    // Ctrl wins over Shift instead of adding to it: both together give 8, not 12. Alt has no flag
    // of its own and gives 0, as no key does.
    const std::pair<ui::TShiftState, int64_t> cases[] = {
        {ui::ssCtrl | ui::ssShift, 8}, {ui::ssCtrl, 8}, {ui::ssShift, 4}, {ui::ssAlt, 0}, {0, 0}};
    for (const auto& [shift, flags] : cases) {
        SCOPED_TRACE(shift);
        // Drops the calls of the form's creation and of the previous case, so the count of one
        // below belongs to this wheel step.
        Control().ClearLog();
        bool handled = false;
        form.OnMouseWheel(&form, shift, -120, ui::TPoint{15, 25}, handled);
        EXPECT_TRUE(handled);
        const auto calls = CallsOf("CAMAPI_OnMouseWheel");
        ASSERT_EQ(calls.size(), 1u);
        // Comparing the whole list checks the number of arguments too, and that the negative delta
        // keeps its sign.
        EXPECT_EQ(Integers(calls[0]), (std::vector<int64_t>{form.EngineWindowHandle(), flags, -120, 15, 25}));
    }
}

TEST_F(PlotwiseEditorForm, TheEngineWindowFillsTheClientAreaFromItsCorner) {
    TTestEditorForm form;
    // The form's position differs from 0, 0 on purpose of the check: an engine window placed with
    // the form's own left and top would fail below.
    form.SetBounds(10, 20, 300, 200);
    win::TRect bounds{};
    win::GetWindowBounds(form.EngineWindowHandle(), &bounds);
    EXPECT_EQ(bounds.Left, 0);
    EXPECT_EQ(bounds.Top, 0);
    EXPECT_EQ(bounds.Right - bounds.Left, form.ClientWidth());
    EXPECT_EQ(bounds.Bottom - bounds.Top, form.ClientHeight());
}

TEST_F(PlotwiseEditorForm, ArrowKeysAreDroppedAndOtherKeysGoToThePlatformsShortcuts) {
    TTestEditorForm form;
    // 37 to 40 are the virtual key codes of the left, up, right and down arrows. None of them may
    // reach the client, not even as a key stroke.
    for (win::WPARAM arrow = 37; arrow <= 40; ++arrow)
        win::SendMessage(form.Handle(), win::WM_KEYDOWN, arrow, 0);
    EXPECT_TRUE(client->GUI->Calls.empty());
    win::SendMessage(form.Handle(), win::WM_KEYDOWN, 116, 0);
    // From here the client reports the shortcut as complete. The same key was only added before;
    // now it is added and then launched, which gives three entries for two presses.
    client->GUI->CompletesShortcut = win::True;
    win::SendMessage(form.Handle(), win::WM_KEYDOWN, 116, 0);
    const std::vector<std::string> expected = {"AddKeyStroke 116 0 0 0", "AddKeyStroke 116 0 0 0",
                                               "LaunchCurrentHotkey"};
    EXPECT_EQ(client->GUI->Calls, expected);
}

TEST_F(PlotwiseEditorForm, FocusChangesClearTheStatusFieldsAndReachTheEngine) {
    TTestEditorForm form;
    Control().ClearLog();
    win::SendMessage(form.Handle(), win::WM_SETFOCUS, 77, 0);
    win::SendMessage(form.Handle(), win::WM_KILLFOCUS, 78, 0);
    const auto sent = CallsOf("CAMAPI_SendMessage");
    ASSERT_EQ(sent.size(), 2u);
    // 7 and 8 are the numbers of WM_SETFOCUS and WM_KILLFOCUS. The message goes on to the engine's
    // view with its first parameter, the other window's handle, unchanged.
    EXPECT_EQ(Integers(sent[0]), (std::vector<int64_t>{form.EngineViewHandle(), 7, 77}));
    EXPECT_EQ(Integers(sent[1]), (std::vector<int64_t>{form.EngineViewHandle(), 8, 78}));
    // Fields 1 and 2 are blanked once on gaining the focus and once again on losing it.
    const std::vector<std::pair<int32_t, std::string>> cleared = {{1, ""}, {2, ""}, {1, ""}, {2, ""}};
    EXPECT_EQ(client->GUI->StatusBar, cleared);
}

// Installs an idle handler before any form exists, so that a form has something to save on
// activation and to put back later. The inherited TearDown removes it.
class IdleHandlers : public PlotwiseEditorForm {
protected:
    void SetUp() override {
        PlotwiseEditorForm::SetUp();
        ui::Application->OnIdle = [this](ui::TObject*, bool&) { ++otherHandlerRuns; };
    }
    // One idle step: which handler ran, the application's own or the engine's (through a form).
    std::string IdleStep() {
        const int before = otherHandlerRuns;
        // The reset limits the OnIdle count below to this step. It also wipes earlier calls, so a
        // test must read those before it calls IdleStep.
        Control().ClearLog();
        bool done = true;
        if (ui::Application->OnIdle) ui::Application->OnIdle(nullptr, done);
        if (otherHandlerRuns > before) return "application";
        // Exactly one engine call counts as "engine"; no call or several calls give "none".
        return CallsOf("OnIdle").size() == 1 ? "engine" : "none";
    }
    int otherHandlerRuns = 0;
};

TEST_F(IdleHandlers, AnActiveFormGivesIdleTimeToTheEngineUntilItIsDeactivated) {
    TTestEditorForm form;
    form.Activate();
    EXPECT_EQ(IdleStep(), "engine");
    EXPECT_EQ(CallsOf("ActivateWindow").size(), 0u); // cleared by the idle step's log reset
    form.Deactivate();
    EXPECT_EQ(IdleStep(), "application");
}

TEST_F(IdleHandlers, AFormDestroyedWhileActivePutsTheHandlerBack) {
    auto form = std::make_unique<TTestEditorForm>();
    form->Activate();
    // Deactivate is not called here, so the destructor alone has to restore the application's
    // handler.
    form.reset();
    EXPECT_EQ(IdleStep(), "application");
}

TEST_F(IdleHandlers, WithTwoFormsTheHandlerPutBackIsNeverOneOfAFormThatIsGone) {
    auto first = std::make_unique<TTestEditorForm>();
    auto second = std::make_unique<TTestEditorForm>();
    first->Activate();
    second->Activate(); // saves the first form's handler
    // The first form is gone while the second still holds its handler as the saved one. Putting
    // that back on deactivation would call into a destroyed object, so the second must end up with
    // the application's handler instead.
    first.reset();
    EXPECT_EQ(IdleStep(), "engine");
    second->Deactivate();
    EXPECT_EQ(IdleStep(), "application");

    auto third = std::make_unique<TTestEditorForm>();
    third->Activate();
    second->Activate();
    second.reset(); // active, with the third's handler saved
    // The third form is alive and was not deactivated, so its handler is the right one to return
    // to, and idle time still goes to the engine.
    EXPECT_EQ(IdleStep(), "engine");
    third->Deactivate();
    EXPECT_EQ(IdleStep(), "application");
}

TEST_F(PlotwiseEditorForm, ActivationTellsTheEngineWhichWindowWorks) {
    TTestEditorForm form;
    Control().ClearLog();
    form.Activate();
    form.Deactivate();
    ASSERT_EQ(CallsOf("ActivateWindow").size(), 1u);
    ASSERT_EQ(CallsOf("DeactivateWindow").size(), 1u);
    EXPECT_EQ(CallsOf("ActivateWindow")[0].Arguments[0].Integer, form.EngineWindowHandle());
    EXPECT_EQ(CallsOf("DeactivateWindow")[0].Arguments[0].Integer, form.EngineWindowHandle());
}

TEST_F(PlotwiseEditorForm, GivesTheEngineWindowItsOwnProcedureBackBeforeItIsDestroyed) {
    win::HWND engineWindow = 0;
    win::WNDPROC original = 0, whenDestroyed = 0;
    // The reaction runs during the engine's CreateServerWindow call, before the form has put its
    // own procedure in place, so the value read here is the engine's.
    Control().React("CreateServerWindow", [&] {
        engineWindow = DllApi::GetWindowForView(Control().CurrentView());
        original = win::GetWindowLongPtr(engineWindow, win::GWLP_WNDPROC);
    });
    auto form = std::make_unique<TTestEditorForm>();
    ASSERT_EQ(form->EngineWindowHandle(), engineWindow);
    EXPECT_NE(win::GetWindowLongPtr(engineWindow, win::GWLP_WNDPROC), original);

    // A WH_CALLWNDPROC hook sees a sent message before the window's procedure does. It can
    // therefore record which procedure is installed at the moment WM_DESTROY arrives, when the
    // handle is still valid.
    const win::HHOOK hook =
        win::SetWindowsHookEx(win::WH_CALLWNDPROC, [&](int32_t code, win::WPARAM w, win::LPARAM l) {
            const auto* sent = reinterpret_cast<const win::TCwpStruct*>(l);
            if (sent->hwnd == engineWindow && sent->message == win::WM_DESTROY)
                whenDestroyed = win::GetWindowLongPtr(engineWindow, win::GWLP_WNDPROC);
            return win::CallNextHookEx(0, code, w, l);
        });
    form.reset();
    // The hook has to stay until the form is gone, since the engine window is destroyed within
    // that reset.
    win::UnhookWindowsHookEx(hook);
    EXPECT_EQ(CallsOf("DestroyServerWindow").size(), 1u);
    EXPECT_EQ(whenDestroyed, original);
}

TEST_F(PlotwiseEditorForm, MessagesOfTheEngineWindowReachItsOwnProcedure) {
    win::HWND engineWindow = 0;
    Control().React("CreateServerWindow",
                    [&] { engineWindow = DllApi::GetWindowForView(Control().CurrentView()); });
    TTestEditorForm form;
    // The form's procedure sits in front of the engine's. The text can be set and read back if the
    // form passes on the messages it does not handle itself.
    win::SetWindowText(engineWindow, "view 1");
    EXPECT_EQ(win::GetWindowTextString(engineWindow), "view 1");
}

} // namespace
