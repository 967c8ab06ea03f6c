/*
 * Checks message boxes both as shown dialogs and as forms that are built but not shown. For the
 * shown ones the driver is given its answer first, because the call returns only when the box has
 * been closed. The other forms are examined through component names and measured sizes.
 */
#include "host/HostMessageForm.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Screen.h"
#include "platform/ui/driver/UserDriver.h"

#include <gtest/gtest.h>

using namespace host;
using ui::driver::TUserDriver;

namespace {

// Gives null both when no component has the name and when the component found is not a button.
ui::TButton* ButtonOf(ui::TCustomForm& form, const char* name) {
    return dynamic_cast<ui::TButton*>(form.FindComponent(name));
}

} // namespace

TEST(HostMessageForm, ErrorBoxHasTheErrorCaptionAndOneOK) {
    TUserDriver driver;
    driver.answerMessage("Could not open", "OK");
    ShowErrorMessage("Could not open file.");
    EXPECT_TRUE(driver.transcript().Contains("'Kaldera Error'")) << driver.transcript().Text();
    EXPECT_TRUE(driver.failures().empty());
}

TEST(HostMessageForm, AmpersandsShowAsWritten) {
    TUserDriver driver;
    // Filled by the handler while the box is open, as the test has no other access to the form.
    std::string shown;
    driver.answer("THostMessageForm", [&](ui::driver::Form& f) {
        shown = dynamic_cast<ui::TLabel&>(f.find("Message")).DisplayText();
        f.click("OK");
    });
    EXPECT_EQ(HostMessageDlg("Save & Close", "Kaldera Information", ui::mtInformation, {ui::mbOK}), ui::mrOk);
    // Had the ampersand been taken as an accelerator mark, it would be missing from the displayed
    // text.
    EXPECT_EQ(shown, "Save & Close");
}

TEST(HostMessageForm, EnterAndEscapeFollowTheDefaultAndCancelButtons) {
    struct Case {
        ui::TMsgDlgButtons buttons;
        ui::TModalResult onEnter, onEscape;
    };
    // Escape picks Cancel if it is there. With only Yes and No it picks No, and with OK alone both
    // keys give OK.
    const Case cases[] = {
        {{ui::mbYes, ui::mbNo, ui::mbCancel}, ui::mrYes, ui::mrCancel},
        {{ui::mbYes, ui::mbNo}, ui::mrYes, ui::mrNo},
        {{ui::mbOK}, ui::mrOk, ui::mrOk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buttons.Bits());
        TUserDriver driver;
        // Two answers are queued for two boxes: Enter closes the first and Escape the second, so
        // the calls below must keep this order.
        driver.answer("THostMessageForm", [](ui::driver::Form& f) { f.enter(); });
        driver.answer("THostMessageForm", [](ui::driver::Form& f) { f.escape(); });
        EXPECT_EQ(HostMessageDlg("Go on?", "Kaldera", ui::mtConfirmation, c.buttons), c.onEnter);
        EXPECT_EQ(HostMessageDlg("Go on?", "Kaldera", ui::mtConfirmation, c.buttons), c.onEscape);
    }
    // This set has no button for Escape to press, so its flags are read from the unshown form.
    auto form = CreateHostMessageForm("Failed", ui::mtError, {ui::mbAbort, ui::mbRetry, ui::mbIgnore});
    EXPECT_TRUE(ButtonOf(*form, "Retry")->Default());
    for (const char* name : {"Abort", "Retry", "Ignore"})
        EXPECT_FALSE(ButtonOf(*form, name)->Cancel()) << name;
}

TEST(HostMessageForm, FormTakesTheLaidOutSizesAndTableNames) {
    auto form = CreateHostMessageForm("OK", ui::mtWarning, {ui::mbOK, ui::mbYesToAll});
    // Two buttons, the gap between them and a margin at each side: 126 + 5 + 20 = 151. The icon
    // with its short text is narrower, so the buttons decide the width.
    EXPECT_EQ(form->ClientWidth(), 2 * 63 + 5 + 2 * 10);
    // Button, icon, the space between them and both margins: 23 + 32 + 16 + 26 = 97.
    EXPECT_EQ(form->ClientHeight(), 23 + 32 + 16 + 2 * 13);
    // Each half is rounded down by itself. For widths of 800 and 151 this gives 400 - 75 = 325,
    // while halving the difference would give 324.
    EXPECT_EQ(form->Left(), ui::Screen->Width() / 2 - form->Width() / 2);
    ASSERT_NE(form->FindComponent("Image"), nullptr);
    ui::TButton* yesToAll = ButtonOf(*form, "YesToAll");
    // Stops the test here on null, because the lines below dereference the pointer.
    ASSERT_NE(yesToAll, nullptr);
    EXPECT_EQ(yesToAll->Caption(), "YesToAll");
    EXPECT_EQ(yesToAll->ModalResult(), ui::mrYesToAll);
    EXPECT_LT(ButtonOf(*form, "OK")->Left(), yesToAll->Left());

    auto custom = CreateHostMessageForm("Plain", ui::mtCustom, ui::TMsgDlgButtons{});
    EXPECT_EQ(custom->FindComponent("Image"), nullptr);
    // With neither icon nor buttons, only the text and two margins of 10 make up the width.
    EXPECT_EQ(custom->ClientWidth(),
              dynamic_cast<ui::TLabel*>(custom->FindComponent("Message"))->Width() + 20);
}

TEST(HostMessageForm, PositionIsTheCallersWhenGiven) {
    TUserDriver driver;
    win::TPoint seen;
    // Notes where the box stands and then clicks OK, so that the waiting call can return. Both
    // boxes use it.
    auto remember = [&](ui::driver::Form& f) {
        seen = {f.form().Left(), f.form().Top()};
        f.click("OK");
    };
    driver.answer("THostMessageForm", remember);
    HostMessageDlgPosHelp("Here", "Kaldera", ui::mtInformation, {ui::mbOK}, 0, 5, 7, "");
    EXPECT_EQ(seen, (win::TPoint{5, 7}));
    driver.answer("THostMessageForm", remember);
    // Never shown; it supplies the top position that a centred box of the same content has. A y of
    // -1 must lead to that value, while the given x of 5 still applies.
    auto centred = CreateHostMessageForm("Here", ui::mtInformation, {ui::mbOK});
    HostMessageDlgPosHelp("Here", "Kaldera", ui::mtInformation, {ui::mbOK}, 0, 5, -1, "");
    EXPECT_EQ(seen, (win::TPoint{5, centred->Top()}));
}
