/*
 * Tests forms as dialogs and as windows: the modal loop and its endings, the order of show and
 * close events, focus and tab order, placement on a monitor and docking in a foreign window. Modal
 * tests queue an answer with the driver before ShowModal, and the answer then runs inside the loop
 * and has to end it. Monitors and docking are tested without a driver, on simulated monitors and
 * plain windows that the tests create and clear away themselves.
 */
#include "platform/ui/Form.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Exceptions.h"
#include "platform/ui/Screen.h"
#include "platform/ui/driver/UserDriver.h"
#include "platform/win/Monitors.h"
#include "platform/win/Window.h"
#include "platform/win/WindowStyles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace ui;
using ui::driver::TUserDriver;

// A small dialog declared as the system declares its dialogs.
class TAskDlg : public TForm {
public:
    TAskDlg() : TForm(nullptr) {
        SetName("AskDlg");
        SetCaption("&Ask");
        OKBtn->SetDefault(true);
        // Makes Escape click this button, as the default button is clicked by Enter.
        CancelBtn->SetCancel(true);
    }
    TEdit* Edit1 = add<TEdit>("Edit1", {8, 8, 100, 21});
    TEdit* Edit2 = add<TEdit>("Edit2", {8, 36, 100, 21});
    TButton* OKBtn = add<TButton>("OKBtn", {8, 64, 75, 25}, mrOk);
    TButton* CancelBtn = add<TButton>("CancelBtn", {88, 64, 75, 25}, mrCancel);
    TButton* OtherBtn = add<TButton>("OtherBtn", {168, 64, 75, 25});
};

TEST(Form, ShowModalWithoutADriverFailsAtOnceNamingTheForm) {
    TAskDlg dlg;
    try {
        dlg.ShowModal();
        FAIL() << "ShowModal returned";
    } catch (const EDriverFailure& e) {
        EXPECT_NE(std::string(e.what()).find("TAskDlg AskDlg '&Ask'"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(dlg.Visible());
    // A failed ShowModal must also clear the modal flag, so that the form isn't left in a
    // half-modal state.
    EXPECT_EQ(dlg.FormState() & fsModal, 0u);
}

TEST(Form, EndingsOfTheModalLoop) {
    struct Case {
        const char* name;
        void (*act)(driver::Form&);
        TModalResult result;
    };
    const Case cases[] = {
        {"OK", [](driver::Form& f) { f.ok(); }, mrOk},
        {"Cancel", [](driver::Form& f) { f.cancel(); }, mrCancel},
        {"Enter on an edit clicks the default", [](driver::Form& f) { f.enter(); }, mrOk},
        {"Escape clicks the cancel button", [](driver::Form& f) { f.escape(); }, mrCancel},
        {"close box gives 2", [](driver::Form& f) { f.closeBox(); }, mrCancel},
        {"Enter on a focused button clicks it",
         [](driver::Form& f) {
             f.focus("OtherBtn");
             f.form().SetModalResult(mrNone);
             // Gives the focused button a result that differs from the default button's mrOk, so
             // mrRetry proves which of the two Enter clicked.
             static_cast<TAskDlg&>(f.form()).OtherBtn->SetModalResult(mrRetry);
             f.enter();
         },
         mrRetry},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TUserDriver driver;
        TAskDlg dlg;
        driver.answer("TAskDlg", c.act);
        EXPECT_EQ(dlg.ShowModal(), c.result);
        EXPECT_FALSE(dlg.Visible());
    }
}

TEST(Form, EventsOfShowingCloseQueryAndClosing) {
    TUserDriver driver;
    TAskDlg dlg;
    std::vector<std::string> log;
    bool allow = false;
    dlg.OnShow = [&](TObject*) { log.push_back("show"); };
    dlg.OnActivate = [&](TObject*) { log.push_back("activate"); };
    dlg.OnCloseQuery = [&](TObject*, bool& can) {
        log.push_back("query");
        can = allow;
    };
    dlg.OnClose = [&](TObject*, TCloseAction&) { log.push_back("close"); };
    dlg.OnDeactivate = [&](TObject*) { log.push_back("deactivate"); };
    dlg.OnHide = [&](TObject*) { log.push_back("hide"); };
    driver.answer("Ask", [&](driver::Form& f) {
        // OnCloseQuery refuses this first attempt: the result goes back to mrNone and the loop
        // keeps running.
        f.ok();
        EXPECT_FALSE(f.closed());
        EXPECT_EQ(f.form().ModalResult(), mrNone);
        allow = true;
        f.ok();
    });
    EXPECT_EQ(dlg.ShowModal(), mrOk);
    // Two queries but one close, as the refused attempt never reaches OnClose. Deactivation comes
    // before hiding.
    EXPECT_EQ(
        log, (std::vector<std::string>{"show", "activate", "query", "query", "close", "deactivate", "hide"}));
}

TEST(Form, TabMovesAlongTheTabStops) {
    TUserDriver driver;
    TAskDlg dlg;
    // Moves Edit2 ahead of Edit1, so the expected order differs from the order in which the
    // controls were added.
    dlg.Edit2->SetTabOrder(0);
    std::vector<std::string> focused;
    driver.answer("AskDlg", [&](driver::Form& f) {
        for (int i = 0; i < 5; ++i) {
            // The focus is recorded before Tab is pressed, so the first entry is the control that
            // had the focus when the form was shown.
            focused.push_back(Screen->FocusedControl()->Name());
            f.press("Tab");
        }
        f.press("Shift+Tab"); // wrapped to Edit2 and back again
        focused.push_back(Screen->FocusedControl()->Name());
        f.cancel();
    });
    dlg.ShowModal();
    EXPECT_EQ(focused,
              (std::vector<std::string>{"Edit2", "Edit1", "OKBtn", "CancelBtn", "OtherBtn", "OtherBtn"}));
}

TEST(Form, EnterAndExitFollowTheFocus) {
    TUserDriver driver;
    TAskDlg dlg;
    std::vector<std::string> log;
    dlg.Edit1->OnExit = [&](TObject*) { log.push_back("exit Edit1"); };
    dlg.Edit2->OnEnter = [&](TObject*) { log.push_back("enter Edit2"); };
    driver.answer("AskDlg", [&](driver::Form& f) {
        // Edit1 has the focus from the start as first in the tab order, so this click makes it
        // exit before Edit2 is entered.
        f.click("Edit2");
        f.cancel();
    });
    dlg.ShowModal();
    EXPECT_EQ(log, (std::vector<std::string>{"exit Edit1", "enter Edit2"}));
}

TEST(Form, ScreenCentrePlacesTheFormOnItsMonitor) {
    win::SetMonitors({{win::Rect(0, 0, 1920, 1080), win::Rect(0, 0, 1920, 1040), win::MONITORINFOF_PRIMARY},
                      {win::Rect(1920, 0, 3200, 1024), win::Rect(1920, 0, 3200, 1024), 0}});
    TForm form(nullptr);
    // The left edge of 2000 puts the form on the second monitor, which starts at 1920.
    form.SetBounds(2000, 10, 300, 200);
    form.SetPosition(poScreenCenter);
    form.Show();
    // Centred on the second monitor: 1920 + (1280 - 300) / 2 = 2410 across and (1024 - 200) / 2 =
    // 412 down.
    EXPECT_EQ(form.BoundsRect(), win::Bounds(2410, 412, 300, 200));
    form.Hide();
    // The monitor layout is shared by the process and must not reach other tests.
    win::ResetMonitors();
}

TEST(Form, AnExceptionInAHandlerShowsAnErrorBoxAndGoesOn) {
    TUserDriver driver;
    TAskDlg dlg;
    Application->SetTitle("Plotwise");
    // The message has no full stop; the error box adds one and takes the application's title as
    // its caption.
    dlg.OtherBtn->OnClick = [](TObject*) { throw Exception("Layer 3 is locked"); };
    driver.answer("AskDlg", [](driver::Form& f) {
        f.click("OtherBtn");
        f.cancel();
    });
    // Answers the error box that opens during the click. The dialog's own loop survives the
    // exception, so the cancel step still runs.
    driver.answerMessage("Layer 3 is locked.", "OK");
    EXPECT_EQ(dlg.ShowModal(), mrCancel);
    EXPECT_TRUE(driver.transcript().Contains("message 'Plotwise' \"Layer 3 is locked.\" [OK]"));
}

TEST(Form, FocusingAHiddenControlIsRefused) {
    TAskDlg dlg;
    dlg.Edit1->Hide();
    // A hidden control can't take the focus, so this throws at once, even though the form itself
    // isn't shown yet.
    EXPECT_THROW(dlg.SetActiveControl(dlg.Edit1), EInvalidOperation);
    EXPECT_NO_THROW(dlg.SetActiveControl(dlg.Edit2));
    EXPECT_EQ(dlg.ActiveControl(), dlg.Edit2);
}

} // namespace

namespace {

using namespace ui;

// Counts its window's making and destruction, as a form that tells an engine of them does.
class DockedForm : public TForm {
public:
    using TForm::TForm;
    std::vector<std::string> Log;

protected:
    void CreateWnd() override {
        TForm::CreateWnd();
        // Logged after the inherited call, because the window whose parent is read exists only
        // from then on.
        Log.push_back("create " + std::to_string(win::GetParent(Handle())));
    }
    void DestroyWnd() override {
        // Logged before the inherited call, while the window still exists.
        Log.push_back("destroy");
        TForm::DestroyWnd();
    }
};

TEST(Form, AFormDockedInAPlatformWindowMovesBetweenHolders) {
    // Makes a bare platform window to serve as the parent; the caller has to destroy it.
    auto holder = [] {
        win::TCreateParams params;
        params.ClassName = "Holder";
        params.Style = win::WS_VISIBLE;
        params.Bounds = win::Bounds(0, 0, 400, 300);
        return win::CreateWindowEx(params);
    };
    win::HWND first = holder(), second = holder();
    {
        DockedForm form(nullptr);
        form.SetBorderStyle(bsNone);
        form.SetParentWindow(first);
        form.HandleNeeded();
        win::HWND window = form.Handle();
        // Moving to another holder keeps the same window, so nothing is added to the log.
        form.SetParentWindow(second);
        EXPECT_EQ(form.Handle(), window);
        EXPECT_EQ(win::GetParent(window), second);
        // Without a holder the window is destroyed, and docking again afterwards has to create a
        // new one.
        form.SetParentWindow(0);
        EXPECT_FALSE(form.HandleAllocated());
        form.SetParentWindow(first);
        form.HandleNeeded();
        EXPECT_EQ(form.Log, (std::vector<std::string>{"create " + std::to_string(first), "destroy",
                                                      "create " + std::to_string(first)}));
    } // freeing destroys the window without DestroyWnd
    // The block above frees the form first, so the holders are destroyed with no form left inside
    // them.
    win::DestroyWindow(first);
    win::DestroyWindow(second);
}

} // namespace
