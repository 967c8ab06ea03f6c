/*
 * Turns a text script into answers for a driver and checks them against real modal calls. Each
 * top-level entry names a form, message or file dialog, and the indented lines under it are the
 * steps to run when that dialog appears. Loading comes first, then the dialogs are opened in the
 * script's order. Faulty scripts must fail while loading, with the line number in the message.
 */
#include "platform/ui/driver/DriverScript.h"
#include "platform/ui/Button.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Exceptions.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace ui;
using ui::driver::LoadScript;
using ui::driver::TUserDriver;

class TNameDlg : public TForm {
public:
    // The member initializers below have already run when this body starts, so OKBtn exists here.
    TNameDlg() : TForm(nullptr) {
        SetName("NameDlg");
        SetCaption("Layer Name");
        OKBtn->SetDefault(true);
    }
    TEdit* Edit1 = add<TEdit>("Edit1", {8, 8, 100, 21});
    TButton* OKBtn = add<TButton>("OKBtn", {8, 40, 75, 25}, mrOk);
    TButton* CancelBtn = add<TButton>("CancelBtn", {88, 40, 75, 25}, mrCancel);
};

TEST(DriverScript, AnswersFormsBoxesAndFileDialogsInOrder) {
    TUserDriver driver;
    LoadScript(driver, R"(# a session of the host
form "Layer Name"
  type Edit1 "top copper"
  press BkSp
  enter
message "Save changes" No
file TOpenDialog
  choose C:\DATA\top.gbr
form NameDlg
  close
)");
    TNameDlg first;
    // BkSp removes the final "r", and Enter in the edit clicks the default button, which gives
    // mrOk.
    EXPECT_EQ(first.ShowModal(), mrOk);
    EXPECT_EQ(first.Edit1->Text(), "top coppe");
    EXPECT_EQ(MessageDlg("Save changes?", mtConfirmation, mbYesNoCancel, 0), mrNo);
    TOpenDialog open(nullptr);
    EXPECT_TRUE(open.Execute());
    EXPECT_EQ(open.FileName(), "C:\\DATA\\top.gbr");
    TNameDlg second;
    // The close box ends the modal loop with mrCancel, although no button was clicked.
    EXPECT_EQ(second.ShowModal(), mrCancel);
    EXPECT_TRUE(driver.unusedAnswers().empty());
}

TEST(DriverScript, ABadLineFailsNamingItsNumber) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"click OKBtn\n", "line 1: \"click\" outside"},
        {"form A\n  jump OKBtn\n", "line 2: unknown step \"jump\""},
        {"form A\n\n  type Edit1\n", "line 3: \"type\" takes 2"},
        {"form A\n  drag S 1 x\n", "line 2: \"x\" is not a number"},
        {"form \"A\n", "line 1: a quote is not closed"},
        {"file F\n  choose\n", "line 2: unknown file dialog step"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        TUserDriver driver;
        try {
            LoadScript(driver, c.script);
            ADD_FAILURE() << "no failure";
        } catch (const EDriverFailure& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

} // namespace
