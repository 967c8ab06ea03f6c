// The animation speed: the list, [Animate] "Speed" and the caller's variable.
#include "dialogs/editing/status/StatusExports.h"
#include "fixtures/ScratchFolders.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Exceptions.h"
#include "platform/ui/driver/UserDriver.h"
#include "platform/win/PrivateProfile.h"

#include <string>

namespace {

using ui::driver::Form;

// Drives the animation speed dialog through its export and follows one value between the INI key,
// the list and the caller's variable. A test may seed the key first, then queues the user's
// script, calls the export, and reads the key and the variable back. The key reads as "absent"
// when nothing was stored, and the variable starts at a number that is not an expected result, so
// both show whether the dialog wrote them.
class AnimateDlg : public ScratchFolders {
protected:
    static std::string Speed() { return win::ReadProfileString("CAMVyro.INI", "Animate", "Speed", "absent"); }
    // The cast is not checked at run time, so the name has to stay that of a combo box.
    static ui::TComboBox& SpeedList(Form& f) {
        return static_cast<ui::TComboBox&>(f.find("teRdrawSpeedCbx"));
    }
    ui::driver::TUserDriver driver;
};

TEST_F(AnimateDlg, ShowsTheStoredSpeedAndStoresAndHandsBackTheChoice) {
    win::WriteProfileString("CAMVyro.INI", "Animate", "Speed", "250");
    driver.answer("Animate Viewing", [](Form& f) {
        ui::TComboBox& list = SpeedList(f);
        EXPECT_EQ(list.Text(), "250");
        ASSERT_EQ(list.Items().Count(), 15);
        // Items sort as text, not as numbers: "1000" stands before "150" because '0' sorts before
        // '5', and "750" ends up last, after "1500". An index therefore says nothing about how
        // large a speed is.
        EXPECT_EQ(list.Items().Strings(2), "1000");
        EXPECT_EQ(list.Items().Strings(3), "150"); // text order
        EXPECT_EQ(list.Items().Strings(14), "750");
        f.select("teRdrawSpeedCbx", "1500");
        f.ok();
    });
    int32_t speed = -1;
    EXPECT_EQ(QUILLON_RunAnimateDialog(&speed), 1);
    EXPECT_EQ(speed, 1500);
    EXPECT_EQ(Speed(), "1500");
}

// A null pointer is allowed: the export still answers 1 and the choice goes to the INI file.
TEST_F(AnimateDlg, WithoutAVariableTheChoiceIsOnlyStored) {
    driver.answer("Animate Viewing", [](Form& f) {
        f.select("teRdrawSpeedCbx", "750");
        f.ok();
    });
    EXPECT_EQ(QUILLON_RunAnimateDialog(nullptr), 1);
    EXPECT_EQ(Speed(), "750");
}

TEST_F(AnimateDlg, WhatItsDialogRaisesIsShownAndTheExportAnswersFailure) {
    driver.answer("Animate Viewing", [](Form& f) {
        f.select("teRdrawSpeedCbx", "750");
        // Thrown from inside the running dialog, after a choice was made but before OK, so neither
        // the key nor the variable may have changed.
        throw ui::EStringListError("List index out of bounds (15)");
    });
    // The message box opens before the export returns, so its answer has to be queued ahead of the
    // call, like the dialog's own.
    driver.answerMessage("List index out of bounds (15)", "OK");
    int32_t speed = -1;
    EXPECT_EQ(QUILLON_RunAnimateDialog(&speed), 0);
    EXPECT_EQ(speed, -1);
    EXPECT_EQ(Speed(), "absent");
    // An answer left over would mean that the message was never shown.
    EXPECT_TRUE(driver.unusedAnswers().empty());
}

TEST_F(AnimateDlg, ASpeedThatIsNoItemShowsNothingAndOkGivesZero) {
    driver.answer("Animate Viewing", [](Form& f) {
        EXPECT_EQ(SpeedList(f).Text(), ""); // the default 0 is no item
        f.ok();
    });
    int32_t speed = -1;
    EXPECT_EQ(QUILLON_RunAnimateDialog(&speed), 1);
    EXPECT_EQ(speed, 0);
    EXPECT_EQ(Speed(), "0");
}

TEST_F(AnimateDlg, CancelLeavesTheSpeedAndTheSetting) {
    win::WriteProfileString("CAMVyro.INI", "Animate", "Speed", "50");
    driver.answer("Animate Viewing", [](Form& f) {
        f.select("teRdrawSpeedCbx", "10");
        f.cancel();
    });
    int32_t speed = 77;
    EXPECT_EQ(QUILLON_RunAnimateDialog(&speed), 0);
    // The variable keeps the caller's 77, not the stored 50 or the 10 that was picked and then
    // cancelled.
    EXPECT_EQ(speed, 77);
    EXPECT_EQ(Speed(), "50");
}

} // namespace
