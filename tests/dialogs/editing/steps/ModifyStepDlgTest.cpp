// The step the selected objects move to: preselected on the current step, refused when it
// is the current step again.
#include "StepsFixture.h"

#include <gtest/gtest.h>

extern "C" int32_t QUILLON_RunModifyStepDialog(int32_t CurrentStep, int32_t* NewStep);

namespace {

using ui::driver::Form;

class ModifyStepDlg : public StepsTest {
protected:
    int32_t newStep = -1;
};

TEST_F(ModifyStepDlg, TheCurrentStepAgainIsRefused) {
    driver.answer("New Step for Objects", [](Form& f) {
        EXPECT_EQ(f.find("StepCbx").Text(), "S2: panel");
        f.ok();
    });
    driver.answerMessage("Identical Step Selected!\n\nPlease Try Again.", "OK");
    EXPECT_EQ(QUILLON_RunModifyStepDialog(2, &newStep), 0);
    EXPECT_EQ(newStep, -1);
}

TEST_F(ModifyStepDlg, AnotherStepIsHandedBack) {
    driver.answer("New Step for Objects", [](Form& f) {
        f.select("StepCbx", "S4: coupon");
        f.ok();
    });
    ASSERT_EQ(QUILLON_RunModifyStepDialog(2, &newStep), 1);
    EXPECT_EQ(newStep, 4);
}

// A current step that is not listed preselects nothing, and OK waits for a choice rather than
// moving the objects to step 0.
TEST_F(ModifyStepDlg, AnUnlistedCurrentStepWaitsForAChoice) {
    driver.answer("New Step for Objects", [](Form& f) {
        EXPECT_EQ(f.find("StepCbx").Text(), "");
        EXPECT_FALSE(f.find("OKBtn").Enabled());
        f.select("StepCbx", "S1: pcb");
        f.ok();
    });
    ASSERT_EQ(QUILLON_RunModifyStepDialog(3, &newStep), 1);
    EXPECT_EQ(newStep, 1);
}

TEST_F(ModifyStepDlg, CancelHandsNothingBack) {
    driver.answer("New Step for Objects", [](Form& f) {
        f.select("StepCbx", "S1: pcb");
        f.cancel();
    });
    EXPECT_EQ(QUILLON_RunModifyStepDialog(2, &newStep), 0);
    EXPECT_EQ(newStep, -1);
}

} // namespace
