/*
 * Checks how the driver answers modal forms, message boxes, file dialogs and popup menus in place
 * of a user. Answers are queued before the dialog opens; showing it picks the matching answer,
 * whose steps act on the controls and must close it. Steps that a user couldn't do throw
 * EDriverFailure, and the driver also records failures and a transcript that the tests read
 * afterwards. The last test acts on two open forms directly, without a modal loop.
 */
#include "platform/ui/Button.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Exceptions.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/Panel.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/driver/UserDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace ui;
using ui::driver::Form;
using ui::driver::TUserDriver;

// OK is enabled only while the edit holds digits, checked on every change.
class TNumberDlg : public TForm {
public:
    // The class name stays fixed while the name can be given, so answers can be matched by class,
    // name or caption separately.
    explicit TNumberDlg(std::string name = "NumberDlg") : TForm(nullptr) {
        SetName(std::move(name));
        SetCaption("Enter &Number");
        OKBtn->SetDefault(true);
        Edit1->OnChange = [this](TObject*) {
            const std::string& t = Edit1->Text();
            // The empty check is needed because all_of returns true for an empty range, which
            // would enable OK with no number typed.
            OKBtn->SetEnabled(!t.empty() && std::all_of(t.begin(), t.end(), ::isdigit));
            States.push_back(OKBtn->Enabled());
        };
    }
    std::vector<bool> States;
    TPanel* Panel1 = add<TPanel>("Panel1", {0, 0, 200, 40});
    // Members are initialized in the order of declaration, so this must stay below Panel1, whose
    // pointer it uses. Being inside the panel also lets a hidden or disabled panel block the edit.
    TEdit* Edit1 = Panel1->add<TEdit>("Edit1", {8, 8, 100, 21});
    TButton* OKBtn = add<TButton>("OKBtn", {8, 64, 75, 25}, mrOk);
    TButton* CancelBtn = add<TButton>("CancelBtn", {88, 64, 75, 25}, mrCancel);
};

TEST(Driver, TypingRunsTheValidationOfEveryKey) {
    TUserDriver driver;
    TNumberDlg dlg;
    driver.answer("TNumberDlg", [](Form& f) {
        f.type("Edit1", "12a");
        // The "a" has disabled OK, so the click is refused. The failure is caught here, which lets
        // the answer go on and repair the text.
        EXPECT_THROW(f.click("OKBtn"), EDriverFailure);
        f.press("BkSp");
        f.ok();
    });
    EXPECT_EQ(dlg.ShowModal(), mrOk);
    EXPECT_EQ(dlg.Edit1->Text(), "12");
    // One entry for each change: "1", "12", "12a", then "12" again after BkSp.
    EXPECT_EQ(dlg.States, (std::vector<bool>{true, true, false, true}));
    // The transcript names a form by class, name and caption, and keeps the "&" in the caption.
    EXPECT_EQ(driver.transcript().Lines().front(), "show TNumberDlg NumberDlg 'Enter &Number'");
    EXPECT_TRUE(driver.transcript().Contains("type Edit1 \"12a\""));
    EXPECT_TRUE(driver.transcript().Contains("close TNumberDlg NumberDlg 'Enter &Number' result 1"));
}

TEST(Driver, AnswersMatchByClassNameOrCaptionInOrderOnce) {
    TUserDriver driver;
    std::vector<std::string> used;
    // Matches the caption "Enter &Number" with its "&" left out.
    driver.answer("Enter Number", [&](Form& f) {
        used.push_back("caption");
        f.cancel();
    });
    // Matches the name NumberDlg regardless of case. The first dialog fits this answer too, but
    // the earlier one is taken first.
    driver.answer("numberdlg", [&](Form& f) {
        used.push_back("name");
        f.cancel();
    });
    driver.answer("Unused", [](Form& f) { f.cancel(); });
    // An answer is used up by one dialog, so the second round has to fall through to the next
    // match.
    for (int i = 0; i < 2; ++i) {
        TNumberDlg dlg;
        dlg.ShowModal();
    }
    EXPECT_EQ(used, (std::vector<std::string>{"caption", "name"}));
    EXPECT_EQ(driver.unusedAnswers(), std::vector<std::string>{"Unused"});
}

TEST(Driver, ClicksOnHiddenOrDisabledControlsAreRefused) {
    struct Case {
        const char* name;
        void (*prepare)(TNumberDlg&);
        const char* target;
        const char* reason;
    };
    // The last two cases act on the panel and click the edit inside it, proving that a parent's
    // state counts as well as the control's own.
    const Case cases[] = {
        {"disabled", [](TNumberDlg& d) { d.OKBtn->SetEnabled(false); }, "OKBtn", "disabled"},
        {"hidden", [](TNumberDlg& d) { d.OKBtn->Hide(); }, "OKBtn", "hidden"},
        {"parent disabled", [](TNumberDlg& d) { d.Panel1->SetEnabled(false); }, "Edit1", "disabled"},
        {"parent hidden", [](TNumberDlg& d) { d.Panel1->Hide(); }, "Edit1", "hidden"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TUserDriver driver;
        TNumberDlg dlg;
        c.prepare(dlg);
        std::string failure;
        // Catches the failure inside the answer so that cancel can still close the form; otherwise
        // it would leave the answer with the form open.
        driver.answer("NumberDlg", [&](Form& f) {
            try {
                f.click(c.target);
            } catch (const EDriverFailure& e) {
                failure = e.what();
            }
            f.cancel();
        });
        EXPECT_EQ(dlg.ShowModal(), mrCancel);
        EXPECT_NE(failure.find(c.reason), std::string::npos) << failure;
        // The driver keeps a failure on record even when the answer has caught it.
        EXPECT_EQ(driver.failures().size(), 1u);
    }
}

TEST(Driver, FailuresOfAnswersNameTheForm) {
    struct Case {
        const char* name;
        std::vector<std::string> answers;
        const char* message;
    };
    // In the first case no queued answer fits the form. In the second the answer fits but returns
    // after typing, without closing the form.
    const Case cases[] = {
        {"no answer", {"OtherDlg"}, "No answer for the modal form TNumberDlg NumberDlg 'Enter &Number'"},
        {"left open", {"NumberDlg"}, "still open"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TUserDriver driver;
        for (const std::string& a : c.answers) driver.answer(a, [](Form& f) { f.type("Edit1", "1"); });
        TNumberDlg dlg;
        try {
            dlg.ShowModal();
            ADD_FAILURE() << "ShowModal returned";
        } catch (const EDriverFailure& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        // The exception leaves ShowModal, yet the form must not stay on the screen.
        EXPECT_FALSE(dlg.Visible());
        EXPECT_FALSE(driver.failures().empty());
    }
}

TEST(Driver, StepsAfterTheFormClosedFail) {
    TUserDriver driver;
    TNumberDlg dlg;
    // Cancel closes the form in the middle of the answer, so the handle outlives the visible form
    // and must refuse further steps.
    driver.answer("NumberDlg", [](Form& f) {
        f.cancel();
        EXPECT_TRUE(f.closed());
        EXPECT_THROW(f.type("Edit1", "1"), EDriverFailure);
    });
    EXPECT_EQ(dlg.ShowModal(), mrCancel);
}

TEST(Driver, MessageBoxesAreAnsweredAndRecorded) {
    TUserDriver driver;
    // A part of the message text is enough to match, and the second argument names the button to
    // click.
    driver.answerMessage("Delete layer", "No");
    // A message box can also be answered like a form; here it is found by its caption, Confirm.
    driver.answer("Confirm", [](Form& f) { f.click("Yes"); });
    EXPECT_EQ(MessageDlg("Delete layer Top?", mtConfirmation, mbYesNoCancel, 0), mrNo);
    EXPECT_EQ(MessageDlg("Save & close?", mtConfirmation, {mbYes, mbNo}, 0), mrYes);
    EXPECT_EQ(driver.transcript().Lines()[0], "message 'Confirm' \"Delete layer Top?\" [Yes No Cancel]");
    EXPECT_TRUE(driver.transcript().Contains("click No"));
}

TEST(Driver, MessageBoxDefaultAndCancelButtons) {
    struct Case {
        TMsgDlgButtons buttons;
        const char* defaultButton;
        const char* cancelButton;
    };
    // Yes, Retry or OK is the default here. Cancel is the cancel button if present, else No; with
    // Abort, Retry and Ignore there is none, hence the null pointer.
    const Case cases[] = {
        {mbYesNoCancel, "Yes", "Cancel"},
        {{mbYes, mbNo}, "Yes", "No"},
        {mbAbortRetryIgnore, "Retry", nullptr},
        {mbOKCancel, "OK", "Cancel"},
    };
    for (const Case& c : cases) {
        auto box = CreateMessageDialog("Text", mtWarning, c.buttons);
        for (int32_t i = 0; i < box->ComponentCount(); ++i)
            if (auto* b = dynamic_cast<TButton*>(box->Components(i))) {
                SCOPED_TRACE(b->Name());
                EXPECT_EQ(b->Default(), b->Name() == c.defaultButton);
                // The pointer is tested first because comparing a string with a null pointer is
                // undefined.
                EXPECT_EQ(b->Cancel(), c.cancelButton && b->Name() == c.cancelButton);
            }
        EXPECT_EQ(box->Caption(), "Warning");
    }
}

TEST(Driver, PopupMenusOpenOnRightClickAndTheirItemsAreChosen) {
    TUserDriver driver;
    TForm form(nullptr);
    auto* panel = form.add<TPanel>("Panel1", {10, 10, 100, 50});
    // The form owns the menu and frees it, so the test has no delete for it.
    auto* menu = new TPopupMenu(&form);
    menu->SetName("LayerMenu");
    std::vector<std::string> chosen;
    menu->AddItem("&Hide", [&](TObject*) { chosen.push_back("hide"); });
    menu->AddItem("-");
    // AddItem returns the new item, which is disabled right here so that choosing it can be
    // refused later.
    menu->AddItem("&Delete", [&](TObject*) { chosen.push_back("delete"); })->SetEnabled(false);
    panel->SetPopupMenu(menu);
    form.Show();
    Form f = driver.on(form);
    f.rightClick("Panel1");
    EXPECT_EQ(menu->PopupComponent(), panel);
    f.chooseMenu("Hide");
    // Choosing "Hide" closed the menu, so it is opened again for the refused choices.
    f.rightClick("Panel1");
    EXPECT_THROW(f.chooseMenu("Delete"), EDriverFailure);
    EXPECT_THROW(f.chooseMenu("-"), EDriverFailure);
    f.click("Panel1");
    EXPECT_THROW(f.chooseMenu("Hide"), EDriverFailure); // the click closed the menu
    EXPECT_EQ(chosen, std::vector<std::string>{"hide"});
    EXPECT_TRUE(driver.transcript().Contains("popup LayerMenu at"));
    form.Hide();
}

TEST(Driver, FileDialogsAreAnswered) {
    TUserDriver driver;
    TOpenDialog open(nullptr);
    open.SetTitle("Open Gerber");
    open.SetFilter("Gerber (*.gbr)|*.gbr|All Files (*.*)|*.*");
    open.SetInitialDir("C:\\DATA");
    open.SetDefaultExt("gbr");
    // Matched by the dialog's title, while the next answer is matched by class name.
    driver.answerFile("Open Gerber", [](driver::FileDialog& d) {
        d.setFilterIndex(2);
        // The bare name is completed from the initial directory and the default extension, giving
        // C:\DATA\top.gbr.
        d.choose("top");
    });
    driver.answerFile("TOpenDialog", [](driver::FileDialog& d) { d.cancel(); });
    EXPECT_TRUE(open.Execute());
    EXPECT_EQ(open.FileName(), "C:\\DATA\\top.gbr");
    EXPECT_EQ(open.FilterIndex(), 2);
    EXPECT_FALSE(open.Execute());
    // Both answers are used up, so a third run has nothing to answer it and fails.
    EXPECT_THROW(open.Execute(), EDriverFailure);

    TOpenDialog mustExist(nullptr);
    mustExist.SetOptions(Option(ofFileMustExist));
    // The answer itself matches; it is the missing file that ofFileMustExist refuses, and the
    // failure comes out of Execute.
    driver.answerFile("TOpenDialog", [](driver::FileDialog& d) { d.choose("/no/such/file.gbr"); });
    EXPECT_THROW(mustExist.Execute(), EDriverFailure);
}

} // namespace

namespace {

using namespace ui;

TEST(Driver, ActingOnAFormBehindBringsItForward) {
    TUserDriver driver;
    TForm back(nullptr), front(nullptr);
    auto* edit = back.add<TEdit>("Edit1", {0, 0, 80, 21});
    // Both forms have an "Edit1", so the check on the back form's edit also proves that names are
    // looked up on the form given to the driver.
    front.add<TEdit>("Edit1", {0, 0, 80, 21});
    back.Show();
    // Shown last, this form is in front, and the typing below has to activate the other one first.
    front.Show();
    driver.on(back).type("Edit1", "abc");
    EXPECT_EQ(edit->Text(), "abc");
    EXPECT_TRUE(back.Active());
    front.Hide();
    back.Hide();
}

} // namespace
