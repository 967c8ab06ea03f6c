/*
 * Drives forms with key and help messages and compares the help requests that come out. The
 * fixture installs a fake client, writes the id files that map keys such as Dlg_Sheet1 to help
 * numbers, and removes them afterwards. F1 goes to the focused control and asks for a topic when
 * an id is found, while title-bar help names its control in the message and asks for a popup.
 * Requests gather in one shared list, so it is cleared before each step whose requests are
 * compared.
 */
#include "host/FormWithHelp.h"
#include "fixtures/FakeClient.h"
#include "host/HostClient.h"
#include "host/HostModule.h"
#include "platform/ui/Edit.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Panel.h"
#include "platform/ui/packs/ThemedControls.h"
#include "platform/win/Help.h"
#include "platform/win/Messages.h"
#include "platform/win/Paths.h"
#include "platform/win/Window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace host;

namespace {

// Edit1 sits in Panel1, which gives title-bar help a parent to fall back on. The name ends in a 2
// that the key without it lacks, so Dlg_OptionsDlg2_Edit1 and Dlg_OptionsDlg_Edit1 can be told
// apart.
class TOptionsDlg : public TFormWithHelp {
public:
    explicit TOptionsDlg(ui::TComponent* owner) : TFormWithHelp(owner) { SetName("OptionsDlg2"); }
    // Must stay above Edit1: members are initialised in the order of declaration, and Edit1 is
    // created through this pointer.
    ui::TPanel* Panel1 = add<ui::TPanel>("Panel1", {8, 8, 200, 100});
    ui::TEdit* Edit1 = Panel1->add<ui::TEdit>("Edit1", {4, 4, 80, 21});
};

class TSheetForm : public TFormWithHelp {
public:
    explicit TSheetForm(ui::TComponent* owner) : TFormWithHelp(owner) {
        SetName("Form1");
        // Both controls exist here, because member initialisers run before the constructor body.
        Sheet1->SetPageControl(Pages);
    }
    ui::TPageControl* Pages = add<ui::TPageControl>("Pages", {0, 0, 300, 200});
    ui::TTabSheet* Sheet1 = Pages->add<ui::TTabSheet>("Sheet1", {0, 0, 290, 170});
    ui::TEdit* Edit1 = Sheet1->add<ui::TEdit>("Edit1", {4, 4, 80, 21});
};

class TThemedTabsForm : public TFormWithHelp {
public:
    explicit TThemedTabsForm(ui::TComponent* owner) : TFormWithHelp(owner) {
        SetName("Form2");
        Page1->SetPageControl(Tabs);
        // The F1 case for this form expects the id of the active page, so the page is made active
        // explicitly.
        Tabs->SetActivePage(Page1);
    }
    ui::packs::TKsCustomTabControl* Tabs = add<ui::packs::TKsCustomTabControl>("Tabs", {0, 0, 300, 200});
    ui::packs::TKsCustomTabSheet* Page1 = Tabs->add<ui::packs::TKsCustomTabSheet>("Page1", {0, 0, 290, 170});
};

class FormHelp : public ::testing::Test {
protected:
    void SetUp() override {
        // Marks requests made for the application window, which the tables expect as 77, as
        // against those made for the form's own handle.
        Client->ApplicationWindow = 77;
        SetClient(Client.get());
        win::ClearHelpRequests();
    }
    void TearDown() override {
        // The client slot holds no reference, so it is emptied before the fixture releases the
        // fake; otherwise a later test could find a dangling pointer.
        SetClient(nullptr);
        for (const std::string& file : Written_) std::filesystem::remove(file);
    }
    void WriteIds(const std::string& helpFile, const std::string& lines) {
        std::string idFile = HelpIdFileName(helpFile);
        // Opening an output stream does not create folders, and a failed open would go unnoticed
        // here.
        std::filesystem::create_directories(std::filesystem::path(win::ResolvePath(idFile)).parent_path());
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before the help code reads it. Writing again replaces the old text.
        std::ofstream(win::ResolvePath(idFile), std::ios::binary) << lines;
        // A path can be listed several times, since the cases rewrite the same files. Removing a
        // file that is already gone just returns false.
        Written_.push_back(win::ResolvePath(idFile));
    }
    static void PressF1(ui::TWinControl& control) {
        win::SendMessage(control.Handle(), win::WM_KEYDOWN, kHelpKey, 0);
    }
    // The message carries the address of a local, which works because SendMessage returns only
    // after the message has been handled.
    static void TitleBarHelp(TFormWithHelp& form, ui::TWinControl& control) {
        THelpInfo info;
        info.iContextType = HELPINFO_WINDOW;
        info.hItemHandle = control.Handle();
        info.MousePos = {40, 50};
        win::SendMessage(form.Handle(), win::WM_HELP, 0, reinterpret_cast<win::LPARAM>(&info));
    }

    win::TInterfacePtr<host::testing::TFakeClient> Client =
        win::CreateInterfaced<host::testing::TFakeClient>();

private:
    std::vector<std::string> Written_;
};

} // namespace

// Both tables write the id files of this program's help, so they run in one test.
TEST_F(FormHelp, KeysAreTriedInTheirOrder) {
    {
        SCOPED_TRACE("F1 in a tab sheet: the sheet, then the form, then the platform popup");
        // A temporary form supplies each file name and is gone before the form under test is
        // created.
        const std::string controlFile = TSheetForm(nullptr).GetControlHelpFile();
        const std::string moduleFile = TSheetForm(nullptr).GetModuleHelpFile();
        EXPECT_EQ(controlFile.substr(controlFile.size() - 7), "wth.hlp");
        struct Case {
            const char* controlIds;
            const char* moduleIds;
            std::vector<win::THelpRequest> expected;
        };
        const std::string platformHelp = HostFolder() + "Help\\vyromaster.hlp";
        // Each row takes away one more source. With both ids the sheet's 5 wins over the form's 7;
        // without the sheet's line the form's 7 is found in the module file; with neither, the
        // platform help gets a position request and then a popup request.
        const Case cases[] = {
            {"Dlg_Sheet1=5\n", "Dlg_Form1=7\n", {{77, controlFile, win::HELP_CONTEXT, 5}}},
            {"", "Dlg_Form1=7\n", {{77, moduleFile, win::HELP_CONTEXT, 7}}},
            {"",
             "",
             {{0, platformHelp, win::HELP_SETPOPUP_POS, 0}, {0, platformHelp, win::HELP_CONTEXTPOPUP, 1}}},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.controlIds + std::string("|") + c.moduleIds);
            WriteIds(controlFile, c.controlIds);
            WriteIds(moduleFile, c.moduleIds);
            win::ClearHelpRequests();
            TSheetForm form(nullptr);
            form.Show();
            form.Edit1->SetFocus();
            PressF1(*form.Edit1);
            std::vector<win::THelpRequest> expected = c.expected;
            // A window of 0 in the table stands for the form's handle, which is known only once
            // this round's form exists.
            for (win::THelpRequest& request : expected)
                if (request.Window == 0) request.Window = form.Handle();
            EXPECT_EQ(win::GetHelpRequests(), expected);
        }
    }
    {
        SCOPED_TRACE("F1 on a themed tab control: its active page");
        const std::string controlFile = TThemedTabsForm(nullptr).GetControlHelpFile();
        // Both ids are present, so getting 4 shows that the active page is preferred to the tab
        // control, whose id is 3.
        WriteIds(controlFile, "Dlg_Tabs=3\nDlg_Page1=4\n");
        win::ClearHelpRequests();
        TThemedTabsForm form(nullptr);
        form.Show();
        form.Tabs->SetFocus();
        PressF1(*form.Tabs);
        EXPECT_EQ(win::GetHelpRequests(),
                  (std::vector<win::THelpRequest>{{77, controlFile, win::HELP_CONTEXT, 4}}));
    }
    {
        SCOPED_TRACE("title-bar help: owner and class keys of the control, then of its parent");
        const std::string controlFile = TOptionsDlg(nullptr).GetControlHelpFile();
        // Listed from the first key tried to the last. The key at index k carries id k + 1, so the
        // requested id tells which key matched.
        const char* keys[] = {"Dlg_OptionsDlg2_Edit1=1\n", "Dlg_OptionsDlg_Edit1=2\n",
                              "Dlg_OptionsDlg2_Panel1=3\n", "Dlg_OptionsDlg_Panel1=4\n"};
        // Each round drops one more key from the front. With first = 2 the ids 3 and 4 remain and
        // 3 is expected; with first = 4 only the unrelated line is left, and the popup is still
        // requested, with id 0.
        for (int first = 0; first <= 4; ++first) {
            SCOPED_TRACE(first);
            std::string ids = "Other=9\n";
            for (int k = first; k < 4; ++k) ids += keys[k];
            WriteIds(controlFile, ids);
            win::ClearHelpRequests();
            TOptionsDlg dialog(nullptr);
            dialog.Show();
            TitleBarHelp(dialog, *dialog.Edit1);
            uintptr_t expectedId = first < 4 ? uintptr_t(first + 1) : 0;
            // The position must be set before the popup is asked for. It travels in one number, x
            // in the low 16 bits and y above them: 40 + 50 * 65536 = 3276840.
            EXPECT_EQ(win::GetHelpRequests(),
                      (std::vector<win::THelpRequest>{
                          {dialog.Handle(), controlFile, win::HELP_SETPOPUP_POS, 40 | (50 << 16)},
                          {dialog.Handle(), controlFile, win::HELP_CONTEXTPOPUP, expectedId}}));
        }
        EXPECT_EQ(Client->GUI->StatusBar.back().first, -1); // the popup resets the status bar first
    }
}

TEST_F(FormHelp, HelpRequestAfterF1IsIgnoredOnceAndNothingRunsWithHelpOff) {
    TOptionsDlg dialog(nullptr);
    dialog.Show();
    dialog.Edit1->SetFocus();
    PressF1(*dialog.Edit1);
    // Drops what F1 itself asked for, so the next check concerns the help message alone.
    win::ClearHelpRequests();
    TitleBarHelp(dialog, *dialog.Edit1);
    EXPECT_TRUE(win::GetHelpRequests().empty());
    TitleBarHelp(dialog, *dialog.Edit1);
    // The position and the popup are back, so the skip was used up by a single message.
    EXPECT_EQ(win::GetHelpRequests().size(), 2u);

    // The two requests from above are still in the list and would spoil the check for an empty
    // one.
    win::ClearHelpRequests();
    dialog.SetHelpEnabled(false);
    PressF1(*dialog.Edit1);
    TitleBarHelp(dialog, *dialog.Edit1);
    EXPECT_TRUE(win::GetHelpRequests().empty());
}
