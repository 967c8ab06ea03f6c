/*
 * Checks how dialogs derived from TServerDialog are placed and themed, how message and file
 * dialogs are placed while the class library adjustments are installed, and how a view form passes
 * its keys to the client. The fixture registers a fake client with a main window. The placing
 * tests lay out two monitors and activate a window on the second, so a dialog placed by the
 * primary one would be noticed. CreateServerDialog dresses the controls present at loading; those
 * added later must be dressed as they arrive.
 */
#include "host/ServerDialog.h"
#include "fixtures/FakeClient.h"
#include "host/ClassLibraryAdjustments.h"
#include "host/HostClient.h"
#include "host/HostUtilities.h"
#include "host/ServerViewForm.h"
#include "host/ThemedFlatEdit.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/Panel.h"
#include "platform/ui/driver/DriverForm.h"
#include "platform/ui/driver/UserDriver.h"
#include "platform/ui/packs/ThemedControls.h"
#include "platform/win/Focus.h"
#include "platform/win/Input.h"
#include "platform/win/Messages.h"
#include "platform/win/Monitors.h"
#include "platform/win/VirtualKeys.h"
#include "platform/win/Window.h"
#include "platform/win/WindowStyles.h"

#include <gtest/gtest.h>

using namespace host;

namespace {

class TOptionsDlg : public TServerDialog {
public:
    explicit TOptionsDlg(ui::TComponent* owner) : TServerDialog(owner) {
        SetBounds(0, 0, 301, 201);
        SetPosition(ui::poScreenCenter);
        // The member initialisers have run by now, so GreyLabel exists. The TServerDialog
        // constructor ran before them and could not have seen the label or its colour, which is
        // why the theming has to wait until loading.
        GreyLabel->Font().SetColor(ui::clGrayText);
    }
    ui::TLabel* GreyLabel = add<ui::TLabel>("GreyLabel", {8, 8, 100, 13});
    ui::TLabel* PlainLabel = add<ui::TLabel>("PlainLabel", {8, 30, 100, 13});
    ui::packs::TTeThemeCheckBox* Check = add<ui::packs::TTeThemeCheckBox>("Check", {8, 50, 100, 17});
    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {8, 80, 75, 25}, ui::mrOk);
};

// A dialog that brings its own engine and theme form.
class TOwnThemeDlg : public TServerDialog {
public:
    // Engine and Frame are made after the base constructor has finished, so the base can find them
    // only at a later step.
    explicit TOwnThemeDlg(ui::TComponent* owner) : TServerDialog(owner) {}
    ui::packs::TTeThemeEngine* Engine = new ui::packs::TTeThemeEngine(this); // owned by the dialog
    ui::packs::TTeThemeForm* Frame = new ui::packs::TTeThemeForm(this);      // owned by the dialog
};

// Stands for the dialogs library's flat edit: keeps what the theme sets.
class TFakeFlatEdit : public ui::TWinControl, public IThemedFlatEdit {
public:
    explicit TFakeFlatEdit(ui::TComponent* owner) : ui::TWinControl(owner) {
        // Both dressings change this colour, to window text inside a group box and to blue
        // elsewhere.
        Font().SetColor(ui::clHotLight);
    }
    void SetFrameColor(ui::TColor color) override { Frame = color; }
    void SetBackgroundColor(ui::TColor color) override { Background = color; }
    void SetTransparent(bool transparent) override { Transparent = transparent; }
    // Frame and Transparent start with values that the group box dressing replaces, so an edit
    // that was left alone can be told from a dressed one.
    ui::TColor Frame = 12164479;
    ui::TColor Background = ui::clWindow;
    bool Transparent = true;
};

// Where an edit lies decides its look, so one lies in a group box and one on the dialog itself.
// The empty panel takes controls after loading, one level below the dialog.
class TEditsDlg : public TServerDialog {
public:
    explicit TEditsDlg(ui::TComponent* owner) : TServerDialog(owner) { SetBounds(0, 0, 301, 201); }
    ui::packs::TTeThemeGroupBox* Group = add<ui::packs::TTeThemeGroupBox>("Group", {8, 8, 200, 80});
    TFakeFlatEdit* GroupEdit = Group->add<TFakeFlatEdit>("GroupEdit", {8, 16, 100, 21});
    TFakeFlatEdit* LooseEdit = add<TFakeFlatEdit>("LooseEdit", {8, 100, 100, 21});
    ui::TPanel* Panel = add<ui::TPanel>("Panel", {8, 130, 200, 60});
};

// Makes a bare visible window that belongs to no form. The caller must destroy the handle it gets.
win::HWND TopLevelWindow(win::TRect bounds) {
    win::TCreateParams params;
    params.Style = win::WS_OVERLAPPEDWINDOW | win::WS_VISIBLE;
    params.Bounds = bounds;
    return win::CreateWindowEx(params);
}

class ServerForms : public ::testing::Test {
protected:
    void SetUp() override {
        Client->MainWindow = TopLevelWindow(win::Bounds(0, 0, 640, 480));
        SetClient(Client.get());
    }
    void TearDown() override {
        // The client is withdrawn before its main window goes. Monitors and input state are set
        // through free functions and would otherwise carry over into the next test.
        SetClient(nullptr);
        win::DestroyWindow(Client->MainWindow);
        win::ResetMonitors();
        win::ResetInputState();
    }
    win::TInterfacePtr<host::testing::TFakeClient> Client =
        win::CreateInterfaced<host::testing::TFakeClient>();
};

} // namespace

TEST_F(ServerForms, DialogIsCentredOnTheActiveMonitorAndStaysThereWhenShown) {
    // Each monitor is given by its full area and its work area. The second begins at x = 1920, is
    // 1280 wide and is not the primary one.
    win::SetMonitors({{win::Rect(0, 0, 1920, 1080), win::Rect(0, 0, 1920, 1040), win::MONITORINFOF_PRIMARY},
                      {win::Rect(1920, 0, 3200, 1024), win::Rect(1920, 0, 3200, 1024), 0}});
    win::HWND active = TopLevelWindow(win::Bounds(2000, 100, 400, 300));
    win::SetActiveWindow(active);
    auto dialog = CreateServerDialog<TOptionsDlg>(nullptr);
    // The odd size makes the rounding count: (1920 + 3200 - 301) / 2 is 2409 in whole numbers,
    // while taking half the width from the middle, 2560 - 150, would give 2410.
    EXPECT_EQ(dialog->Left(), (1920 + 3200 - 301) / 2);
    EXPECT_EQ(dialog->Top(), (0 + 1024 - 201) / 2);
    // Showing a form with poScreenCenter could place it a second time, so the position is checked
    // again afterwards.
    dialog->Show();
    EXPECT_EQ(dialog->Left(), (1920 + 3200 - 301) / 2);

    win::HWND window = dialog->Handle();
    // The window owner is the client's main window although the component owner passed in was
    // null; the two kinds of owner are independent.
    EXPECT_EQ(win::GetWindow(window, win::GW_OWNER), Client->MainWindow);
    EXPECT_NE(win::GetWindowLong(window, win::GWL_EXSTYLE) & win::WS_EX_CONTEXTHELP, 0);
    win::DestroyWindow(active);
}

TEST_F(ServerForms, GreyLabelsAreThemedAtLoading) {
    auto dialog = CreateServerDialog<TOptionsDlg>(nullptr);
    // The grey colour is what marks a label for theming. The ordinary label keeps its font.
    EXPECT_EQ(dialog->GreyLabel->Font().Color(), ui::cl3DDkShadow);
    EXPECT_EQ(dialog->GreyLabel->Font().Name(), "Arial");
    EXPECT_EQ(dialog->PlainLabel->Font().Name(), "MS Sans Serif");

    // Windows shows the help button only on a window without minimise and maximise buttons, so
    // those two icons must be absent.
    EXPECT_EQ(dialog->GetBorderIcons(), ui::biSystemMenu | ui::biHelp);
}

TEST_F(ServerForms, FlatEditsAreDressedByWhereTheyLie) {
    auto dialog = CreateServerDialog<TEditsDlg>(nullptr);
    EXPECT_EQ(dialog->GroupEdit->Frame, ui::clBtnShadow);
    EXPECT_EQ(dialog->GroupEdit->Background, ui::clWindow);
    EXPECT_EQ(dialog->GroupEdit->Font().Color(), ui::clWindowText);
    EXPECT_FALSE(dialog->GroupEdit->Transparent);

    // Outside a group box an edit gets just the blue font; frame and transparency keep their
    // starting values.
    EXPECT_EQ(dialog->LooseEdit->Frame, 12164479);
    EXPECT_EQ(dialog->LooseEdit->Font().Color(), ui::clBlue);
    EXPECT_TRUE(dialog->LooseEdit->Transparent);
}

TEST_F(ServerForms, ControlsAddedAfterLoadingAreThemedAtAnyDepth) {
    auto dialog = CreateServerDialog<TEditsDlg>(nullptr);
    auto* label = dialog->Panel->add<ui::TLabel>("LateLabel", {4, 4, 80, 13});
    auto* grey = new ui::TLabel(dialog.get()); // owned by the dialog
    // The grey is set before SetParent, so the label already carries its mark when it joins the
    // panel.
    grey->Font().SetColor(ui::clGrayText);
    grey->SetParent(dialog->Panel);
    auto* check = dialog->Group->add<ui::packs::TTeThemeCheckBox>("LateCheck", {8, 40, 100, 17});
    auto* edit = dialog->Group->add<TFakeFlatEdit>("LateEdit", {8, 60, 100, 21});

    EXPECT_EQ(label->Font().Name(), "MS Sans Serif");
    EXPECT_EQ(grey->Font().Color(), ui::cl3DDkShadow);
    EXPECT_EQ(grey->Font().Name(), "Arial");
    // The check box was asked for with a height of 17 and becomes 19, just like one that was there
    // at loading.
    EXPECT_EQ(check->Height(), 19);
    EXPECT_EQ(check->ThemeEngine(), dialog->ThemeEngine());
    EXPECT_FALSE(edit->Transparent);
}

TEST_F(ServerForms, MessageBoxesAreCentredOnTheActiveMonitorWhileTheAdjustmentsHold) {
    win::SetMonitors({{win::Rect(0, 0, 1920, 1080), win::Rect(0, 0, 1920, 1040), win::MONITORINFOF_PRIMARY},
                      {win::Rect(1920, 0, 3200, 1024), win::Rect(1920, 0, 3200, 1024), 0}});
    win::HWND active = TopLevelWindow(win::Bounds(2000, 100, 400, 300));
    win::SetActiveWindow(active);
    ui::driver::TUserDriver driver;
    win::TRect shown{};
    // ShowMessage does not return until its box is closed, so the bounds have to be taken in this
    // answer, before the click on OK ends the box.
    auto answer = [&](ui::driver::Form& f) {
        shown = f.form().BoundsRect();
        f.click("OK");
    };
    driver.answer("TMessageForm", answer);
    InstallClassLibraryAdjustments();
    ui::ShowMessage("Done");
    RemoveClassLibraryAdjustments();
    EXPECT_EQ(shown.Left, (1920 + 3200 - shown.Width()) / 2);
    EXPECT_EQ(shown.Top, (0 + 1024 - shown.Height()) / 2);

    driver.answer("TMessageForm", answer);
    ui::ShowMessage("Done");
    // The lambda writes to the same variable, so shown now holds the second box. Its right edge
    // lies left of 1920, on the primary monitor, although the active window is still on the other
    // one.
    EXPECT_LT(shown.Right, 1920); // back to the class library's own placing
    win::DestroyWindow(active);
}

TEST_F(ServerForms, OpenDialogsArePlacedOnTheMonitorActiveWhenTheyStarted) {
    win::SetMonitors({{win::Rect(0, 0, 1920, 1080), win::Rect(0, 0, 1920, 1040), win::MONITORINFOF_PRIMARY},
                      {win::Rect(1920, 0, 3200, 1024), win::Rect(1920, 0, 3200, 1024), 0}});
    win::HWND active = TopLevelWindow(win::Bounds(2000, 100, 400, 300));
    win::SetActiveWindow(active);
    ui::driver::TUserDriver driver;
    win::TRect shown{};
    // The answer must be registered before Execute, which waits for the dialog to close, and under
    // the same title that the dialog is given below.
    driver.answerFile("Open Gerber", [&](ui::driver::FileDialog& d) {
        win::GetWindowRect(d.dialog().Handle(), &shown);
        d.cancel();
    });
    ui::TOpenDialog open(nullptr);
    open.SetTitle("Open Gerber");
    InstallClassLibraryAdjustments();
    open.Execute();
    RemoveClassLibraryAdjustments();
    // Horizontally the file dialog is centred, but only a third of the spare height is left above
    // it, not half as with the other dialogs.
    EXPECT_EQ(shown,
              win::Bounds((1920 + 3200 - ui::kFileDialogWidth) / 2, (0 + 1024 - ui::kFileDialogHeight) / 3,
                          ui::kFileDialogWidth, ui::kFileDialogHeight));
    // Closing must give activity back to the earlier window and leave no handle in the component.
    EXPECT_EQ(win::GetActiveWindow(), active);
    EXPECT_EQ(open.Handle(), 0);
    win::DestroyWindow(active);
}

TEST_F(ServerForms, ViewFormHandsItsKeysToThePlatform) {
    TServerViewForm form(nullptr);
    form.Show();
    win::HWND window = form.Handle();
    // Windows sends this message to ask which keys a control wants for itself; keys not claimed
    // may be used up by dialog navigation before the form sees them.
    EXPECT_EQ(win::SendMessage(window, win::WM_GETDLGCODE, 0, 0), 7);

    win::THeldKeys ctrl({win::VK_CONTROL});
    win::SendMessage(window, win::WM_KEYDOWN, 'A', 0);
    // The setting changes between the two keys, so the hotkey is launched after B but not after A.
    // Ordinary and system key messages must both reach AddKeyStroke.
    Client->GUI->CompletesShortcut = win::True;
    win::SendMessage(window, win::WM_SYSKEYDOWN, 'B', 0);
    EXPECT_EQ(Client->GUI->Calls,
              (std::vector<std::string>{"AddKeyStroke 65 0 0 -1", "AddKeyStroke 66 0 0 -1",
                                        "LaunchCurrentHotkey"}));
}

TEST_F(ServerForms, DialogIsDressedByItsThemeEngineAndThemeForm) {
    auto dialog = CreateServerDialog<TOptionsDlg>(nullptr);
    ui::packs::TTeThemeEngine* engine = dialog->ThemeEngine();
    ASSERT_NE(engine, nullptr);
    // The dialog brought no engine, so one was made for it with the dialog as owner, which also
    // frees it.
    EXPECT_EQ(engine->Owner(), dialog.get());
    EXPECT_TRUE(engine->IsLoaded());
    // The cast gives null for another theme class, and the assertion then ends the test before xp
    // is used.
    auto* xp = dynamic_cast<ui::packs::TTeThemeXP*>(engine->Theme());
    ASSERT_NE(xp, nullptr);
    EXPECT_TRUE(xp->NativeXPDrawing);
    ui::packs::TTeThemeForm* frame = dialog->ThemeForm();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsLoaded());
    EXPECT_EQ(frame->ThemeEngine(), engine);
    EXPECT_EQ(frame->BorderIcons, ui::biSystemMenu | ui::biHelp);
    EXPECT_TRUE(frame->Magnetic);
    EXPECT_EQ(frame->MagneticValue, 20);
    EXPECT_TRUE(frame->CanResize); // made here for a sizeable dialog

    EXPECT_EQ(dialog->Check->ThemeEngine(), engine);
    EXPECT_EQ(dialog->Check->Height(), 19);
    EXPECT_EQ(dialog->OKBtn->ThemeEngine(), engine);

    auto own = CreateServerDialog<TOwnThemeDlg>(nullptr);
    // An engine and theme form brought by the dialog are taken as they are; no second pair takes
    // their place.
    EXPECT_EQ(own->ThemeEngine(), own->Engine);
    EXPECT_EQ(own->ThemeForm(), own->Frame);
    EXPECT_FALSE(own->Frame->CanResize); // a theme form of the dialog's own keeps its setting
}

TEST(HostUtilities, WindowsVersionAndTextEquality) {
    struct Case {
        uint32_t major, minor;
        bool xp;
    };
    // The minor number matters only when the major one is 5: 5.1 counts and 5.0 does not, while
    // 6.0 passes and 4.9 fails.
    const Case cases[] = {{5, 0, false}, {5, 1, true}, {6, 0, true}, {4, 9, false}};
    for (const Case& c : cases)
        EXPECT_EQ(IsWindowsXPOrLater(c.major, c.minor), c.xp) << c.major << "." << c.minor;
    // Case is ignored, but a trailing blank makes the texts differ.
    EXPECT_TRUE(EqualText("pcb", "PCB"));
    EXPECT_FALSE(EqualText("pcb", "PCB "));
}
