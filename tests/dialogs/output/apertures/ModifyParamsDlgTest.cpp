// The shape parameters dialog on its own: what it shows per shape, how typed values keep OK
// enabled or not, and the parameter text it gives back.
#include "dialogs/output/apertures/ModifyParamsDlg.h"
#include "fixtures/ScratchFolders.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/driver/UserDriver.h"

#include <functional>

namespace {

using dialogs::RunModifyParamsDialog;
using ui::driver::Form;

// Runs the shape parameters dialog alone, with a shape name, a size text and a parameter text that
// serves as both input and output. The callback retypes values and watches whether OK is enabled,
// and the tests then compare the parameter text. The same edits are reused between shapes, so
// AngleEdt holds a corner radius for one shape and a spoke angle for another. The text changes
// only when the dialog ends with OK.
class ModifyParamsDlg : public ScratchFolders {
protected:
    int32_t Run(const char* shape, const char* size, std::function<void(Form&)> user) {
        driver.answer("Aperture Data", std::move(user));
        return RunModifyParamsDialog(120, 340, shape, size, params, 255);
    }
    static bool Checked(Form& f, const char* box) {
        return static_cast<ui::TCheckBox&>(f.find(box)).Checked();
    }
    // Entering the edit anew selects its text, so the typing replaces it.
    static void Retype(Form& f, const char* edit, const char* text) {
        // The focus has to leave the edit first, since a test may retype the same edit several
        // times in a row.
        f.focus("CancelBtn");
        f.type(edit, text);
    }
    static bool OkEnabled(Form& f) { return f.find("OKBtn").Enabled(); }

    ui::driver::TUserDriver driver;
    std::string params;
};

// The mask 9 is 1 + 8, which ticks UpperLeft and LowerRight; clearing both boxes gives 0. For a
// size of 20:10 half the smaller side is 5, so a radius of 5 is refused and 4.9 accepted.
TEST_F(ModifyParamsDlg, RoundedRectangleShowsItsCornersAndChecksTheRadius) {
    params = "2.50,9";
    ASSERT_EQ(Run("Rectangle Rounded", "20:10",
                  [](Form& f) {
                      EXPECT_EQ(f.form().Left(), 120);
                      EXPECT_EQ(f.form().Top(), 340);
                      EXPECT_EQ(f.find("AngleLbl").Caption(), "Corner Radius:");
                      EXPECT_EQ(f.find("AngleEdt").Text(), "2.50");
                      EXPECT_TRUE(f.find("CornersGrpBox").Visible());
                      EXPECT_FALSE(f.find("SpokeWidthEdt").Visible());
                      EXPECT_TRUE(Checked(f, "UpperLeftChckBox"));
                      EXPECT_FALSE(Checked(f, "UpperRightChckBox"));
                      EXPECT_FALSE(Checked(f, "LowerLeftChckBox"));
                      EXPECT_TRUE(Checked(f, "LowerRightChckBox"));
                      Retype(f, "AngleEdt", "5");
                      EXPECT_FALSE(OkEnabled(f)); // not less than half the smaller side
                      Retype(f, "AngleEdt", "4.9");
                      EXPECT_TRUE(OkEnabled(f));
                      f.click("UpperLeftChckBox");
                      f.click("LowerRightChckBox");
                      f.ok();
                  }),
              1);
    // A typed value comes back as typed: 4.9 is not filled up to 4.90.
    EXPECT_EQ(params, "4.9,0");
}

TEST_F(ModifyParamsDlg, ShowsEachShapesValuesAndGivesThemBackAsShown) {
    struct Case {
        const char *shape, *size, *given;
        bool angleEnabled, spokes, rings, airGap;
        const char* result;
    };
    // Values the user does not touch come back with two decimals, so 45.0 returns as 45.00 and
    // 10.0 as 10.00, while spoke and ring counts stay whole numbers. The air gap edit is visible
    // for the two shapes that take four values. Thermal Square Open shows its angle in a disabled
    // edit.
    const Case cases[] = {
        {"Moire", "100", "5.00,10.00,4,5.00", true, false, true, true, "5.00,10.00,4,5.00"},
        {"Thermal Square Open", "50:30", "45.0,4,10.0", false, true, false, false, "45.00,4,10.00"},
        {"Thermal Rectangle", "60:30", "45.0,2,5.00,3.00", true, true, false, true, "45.00,2,5.00,3.00"},
        {"Octagon", "40", "10.00", true, false, false, false, "10.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        params = c.given;
        ASSERT_EQ(Run(c.shape, c.size,
                      [&](Form& f) {
                          EXPECT_EQ(f.find("AngleEdt").Enabled(), c.angleEnabled);
                          EXPECT_EQ(f.find("SpokesCbx").Visible(), c.spokes);
                          EXPECT_EQ(f.find("NumRingsEdt").Visible(), c.rings);
                          EXPECT_EQ(f.find("AirGapEdt").Visible(), c.airGap);
                          f.ok();
                      }),
                  1);
        EXPECT_EQ(params, c.result);
    }
}

// The limits themselves are allowed, unlike the corner radius limit. In a Thermal of 50:30 a spoke
// gap of 15, half the smaller side, keeps OK enabled, while 15.1 and the negative value disable
// it.
TEST_F(ModifyParamsDlg, GapsMustFitTheAperture) {
    params = "45.0,4,10.0";
    Run("Thermal", "50:30", [](Form& f) {
        Retype(f, "SpokeWidthEdt", "15");
        EXPECT_TRUE(OkEnabled(f));
        Retype(f, "SpokeWidthEdt", "15.1");
        EXPECT_FALSE(OkEnabled(f));
        Retype(f, "SpokeWidthEdt", "-1");
        EXPECT_FALSE(OkEnabled(f));
        f.cancel();
    });
    params = "45.0,4,5.0,5.0";
    // With an air gap of 5 in a 60:30 rectangle, a spoke gap of 10 is accepted and 10.1 is not.
    Run("Thermal Rectangle", "60:30", [](Form& f) {
        Retype(f, "SpokeWidthEdt", "10");
        EXPECT_TRUE(OkEnabled(f));
        Retype(f, "SpokeWidthEdt", "10.1");
        EXPECT_FALSE(OkEnabled(f));
        // The spoke gap is made valid again, so that from here on only the air gap decides whether
        // OK is enabled.
        Retype(f, "SpokeWidthEdt", "10");
        Retype(f, "AirGapEdt", "7.6"); // too large: marks the air gap invalid
        // A valid entry in another edit must not enable OK while the air gap is still wrong; only
        // a valid air gap, 7.5 below, does that.
        Retype(f, "AngleEdt", "30");
        EXPECT_FALSE(OkEnabled(f));
        Retype(f, "AirGapEdt", "x"); // refused like every other value
        EXPECT_FALSE(OkEnabled(f));
        Retype(f, "AirGapEdt", "7.5");
        EXPECT_TRUE(OkEnabled(f));
        f.cancel();
    });
}

// The typed 3 would be a valid corner width for size 40, so it is Cancel alone that keeps it out
// of the text.
TEST_F(ModifyParamsDlg, CancelLeavesTheTextAlone) {
    params = "5.00";
    EXPECT_EQ(Run("Octagon", "40",
                  [](Form& f) {
                      Retype(f, "AngleEdt", "3");
                      f.cancel();
                  }),
              0);
    EXPECT_EQ(params, "5.00");
}

} // namespace
