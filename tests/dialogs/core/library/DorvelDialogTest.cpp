// The run protocol: shown only when its controls could be set, read back only on OK, and the
// flag helpers that move byte flags between data and controls.
#include "dialogs/core/library/DorvelDialog.h"
#include "dialogs/core/library/FlagControls.h"
#include "platform/ui/Button.h"
#include "platform/ui/driver/UserDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace dialogs {
namespace {

using ui::driver::Form;

// A dialog whose two hooks return what the test asks for and count their calls, so the test can
// see which steps of the run were reached.
class TProtocolDlg : public TDorvelDialog {
public:
    TProtocolDlg(bool setState, bool getState) : setStateResult(setState), getStateResult(getState) {
        // Makes Escape act as this button. The button already exists here, because member
        // initialisers run before the constructor's body.
        CancelBtn->SetCancel(true);
    }
    bool SetState_AllControls() override {
        ++setStateCalls;
        return setStateResult;
    }
    bool GetState_AllControls() override {
        ++getStateCalls;
        return getStateResult;
    }
    int setStateCalls = 0;
    int getStateCalls = 0;

private:
    bool setStateResult;
    bool getStateResult;
    ui::TButton* OKBtn = add<ui::TButton>("OKBtn", {8, 8, 75, 25}, ui::mrOk);
    ui::TButton* CancelBtn = add<ui::TButton>("CancelBtn", {88, 8, 75, 25}, ui::mrCancel);
};

// The result is true only if the controls could be set, the user chose OK and the values could be
// stored. A failure at one step keeps the later ones from running: when setting fails nothing is
// shown, and when the user cancels nothing is read back.
TEST(DorvelDialog, RunsSetShowAndGetInThatOrder) {
    struct Case {
        const char* name;
        bool setState;
        bool getState;
        std::function<void(Form&)> user; // empty: the dialog must not be shown
        bool result;
        int getStateCalls;
    };
    const Case cases[] = {
        {"nothing to show", false, true, {}, false, 0},
        {"close box", true, true, [](Form& f) { f.closeBox(); }, false, 0},
        {"cancel", true, true, [](Form& f) { f.click("CancelBtn"); }, false, 0},
        {"escape", true, true, [](Form& f) { f.escape(); }, false, 0},
        {"ok, stored", true, true, [](Form& f) { f.click("OKBtn"); }, true, 1},
        {"ok, not stored", true, false, [](Form& f) { f.ok(); }, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new driver and dialog for each case keep the call counts and the transcript from
        // carrying over.
        ui::driver::TUserDriver driver;
        // An empty function converts to false, so the case that must not be shown registers no
        // answer, and the transcript check below expects no show entry.
        if (c.user) driver.answer("TProtocolDlg", c.user);
        TProtocolDlg dialog(c.setState, c.getState);
        EXPECT_EQ(dialog.RunDialog(), c.result);
        EXPECT_EQ(dialog.setStateCalls, 1);
        EXPECT_EQ(dialog.getStateCalls, c.getStateCalls);
        EXPECT_TRUE(driver.failures().empty());
        EXPECT_EQ(driver.transcript().Contains("show TProtocolDlg"), bool(c.user));
    }
}

TEST(FlagControls, MoveByteFlagsAndReadAGrayedBoxAsZero) {
    // The helpers work on the controls directly, so this dialog is never run.
    TDorvelDialog dialog;
    ui::TCheckBox* box = dialog.add<ui::TCheckBox>("Box", {0, 0, 100, 17});
    ui::TRadioButton* first = dialog.add<ui::TRadioButton>("First", {0, 20, 100, 17});
    ui::TRadioButton* second = dialog.add<ui::TRadioButton>("Second", {0, 40, 100, 17});
    struct Case {
        uint8_t flag;
        ui::TCheckBoxState state;
    };
    // Any nonzero flag counts as set: 7 ticks the box just as 1 does.
    for (const Case c : {Case{1, ui::cbChecked}, Case{0, ui::cbUnchecked}, Case{7, ui::cbChecked}}) {
        SetCheckBoxChecked(box, c.flag);
        EXPECT_EQ(box->State(), c.state);
    }
    // Starting from 9, a value the helper never stores here, proves that the grayed box really
    // writes 0 and does not leave the flag alone.
    uint8_t flag = 9;
    box->SetState(ui::cbGrayed);
    GetCheckBoxChecked(box, flag);
    EXPECT_EQ(flag, 0);
    box->SetState(ui::cbChecked);
    GetCheckBoxChecked(box, flag);
    EXPECT_EQ(flag, 1);

    // Reading both buttons of the group shows that the one left unchosen stores 0 and the chosen
    // one stores 1, whatever the flag held before.
    SetRadioChecked(second, true);
    GetRadioChecked(first, flag);
    EXPECT_EQ(flag, 0);
    GetRadioChecked(second, flag);
    EXPECT_EQ(flag, 1);
}

} // namespace
} // namespace dialogs
