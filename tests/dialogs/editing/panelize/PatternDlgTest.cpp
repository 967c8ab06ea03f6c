// The fill pattern dialog as its creators run it, against the engine stand-in.
#include "dialogs/editing/panelize/PatternDlg.h"
#include "PanelizeFixture.h"
#include "camdata/TransferDirection.h"

#include <gtest/gtest.h>

namespace dialogs {
namespace {

using ui::driver::Form;

// Run plays the user and keeps the dialog afterwards, so a test can read its D-code, type, image
// and distances after it has closed. Besides these the tests look at the engine's apertures and at
// the section of the mode, [Venting] or [Pour].
class PatternDialog : public PanelizeTest {
protected:
    // Runs the dialog on a list read from the engine as it is now.
    bool Run(int32_t mode, std::function<void(Form&)> act) {
        driver.answer("TPatternDlg", std::move(act));
        TCAMApertureList list;
        // The list is filled here, so a test has to define its apertures before it calls Run.
        list.Transfer(kEngineFills);
        // In tests that call Run in a loop, the new dialog is created before the assignment
        // destroys the one from the previous pass.
        dialog = CreateDorvelDialog<TPatternDlg>(mode, list, document);
        return dialog->RunDialog();
    }
    std::unique_ptr<TPatternDlg> dialog;
};

TEST_F(PatternDialog, VentingStartsAsAGridOfRoundFlashes) {
    const bool ok = Run(kPatternVenting, [](Form& f) {
        EXPECT_EQ(f.form().Caption(), "Edit Pattern - Venting...");
        EXPECT_EQ(f.find("ShapeCbx").Text(), "Round");
        EXPECT_EQ(f.find("SizeEdt").Text(), "0.1250:0.1250");
        EXPECT_EQ(f.find("XDistanceEdt").Text(), "0.250");
        EXPECT_EQ(f.find("YDistanceEdt").Text(), "0.250");
        // A pattern of flashes is shown on the four tiles, a solid one on the single large
        // picture, so only one of the two is visible at a time.
        EXPECT_FALSE(TSampleView::Visible(f.find("PatternImg")));
        for (const char* tile : {"PatternImg1", "PatternImg2", "PatternImg3", "PatternImg4"}) {
            SCOPED_TRACE(tile);
            EXPECT_TRUE(TSampleView::Visible(f.find(tile)));
            // A flash half the pitch across fills the middle half of its tile.
            auto [first, last] = TSampleView::RedSpan(f.find(tile));
            // The red run from 13 to 39 is 27 pixels long. One pixel either way is allowed at each
            // end.
            EXPECT_NEAR(first, 13, 1);
            EXPECT_NEAR(last, 39, 1);
        }
        EXPECT_TRUE(f.find("ShapeCbx").Enabled());
        EXPECT_FALSE(f.find("DCodeCbx").Enabled());
        f.ok();
    });
    // This has to stop the test on failure: a refused dialog has D-code 0, and Aperture(0) would
    // index with -10 cast to size_t.
    ASSERT_TRUE(ok);
    // The shape and size found (or made) the aperture.
    EXPECT_EQ(Aperture(dialog->DCode()).Shape, 7);
    EXPECT_EQ(Aperture(dialog->DCode()).XExtent, 0.125);
    // Type 1 is the vector fill; the raster fill is stored as 0, as the copper pour test shows.
    EXPECT_EQ(dialog->Type(), 1);
    EXPECT_EQ(dialog->Image(), 1);
    EXPECT_EQ(dialog->XDistance(), 0.25);
    EXPECT_EQ(Setting("Venting", "X"), "0.250");
    EXPECT_EQ(Setting("Venting", "Size"), "0.1250:0.1250");
    // The D-code is stored even though the user worked with a shape and a size, so the number is
    // that of the aperture found or made for them.
    EXPECT_EQ(Setting("Venting", "Dcode"), std::to_string(dialog->DCode()));
}

TEST_F(PatternDialog, CopperPourStartsAsARasterFillWithEverythingBelowDisabled) {
    const bool ok = Run(kPatternPour, [](Form& f) {
        EXPECT_EQ(f.form().Caption(), "Edit Pattern - Copper Pour...");
        EXPECT_TRUE(TSampleView::Visible(f.find("PatternImg")));
        // Every pixel of the 106 by 106 picture is red, which means a solid fill without gaps.
        EXPECT_EQ(TSampleView::RedPixels(f.find("PatternImg")), 106 * 106);
        // A raster fill needs neither an image nor a flash, so the groups and the controls inside
        // them are all disabled.
        for (const char* name : {"ImageGrp", "SolidRB", "ShapeRB", "ShapeGrp", "UseDCodeChk", "DCodeCbx",
                                 "ShapeCbx", "SizeEdt", "DistanceGrp", "XDistanceEdt", "YDistanceEdt"})
            EXPECT_FALSE(f.find(name).Enabled()) << name;
        f.ok();
    });
    ASSERT_TRUE(ok);
    // Raster fill takes a "Poex" aperture of size 0 and keeps the distances as they were.
    EXPECT_EQ(Aperture(dialog->DCode()).Shape, 5);
    EXPECT_EQ(Setting("Pour", "Type"), "0");
    // The distances are stored although their fields were disabled throughout.
    EXPECT_EQ(Setting("Pour", "X"), "0.030");
    EXPECT_EQ(Setting("Pour", "Y"), "0.030");
}

TEST_F(PatternDialog, SwitchingTypeImageAndDCodeUseFollowsTheEnablingRules) {
    Run(kPatternPour, [](Form& f) {
        // Leaving the raster fill opens the shape controls, while the distances also depend on the
        // image chosen below.
        f.click("VectorRB");
        EXPECT_TRUE(f.find("ShapeGrp").Enabled());
        EXPECT_TRUE(f.find("ShapeCbx").Enabled());
        EXPECT_FALSE(f.find("XDistanceEdt").Enabled()); // still a solid image
        f.click("ShapeRB");
        // Distances count only between separate flashes, so they open with the shape image and
        // close again with the solid one.
        EXPECT_TRUE(f.find("XDistanceEdt").Enabled());
        EXPECT_FALSE(TSampleView::Visible(f.find("PatternImg")));
        // The D-code list and the pair of shape and size exclude each other: ticking the box
        // enables the one and disables the other.
        f.click("UseDCodeChk");
        EXPECT_TRUE(f.find("DCodeCbx").Enabled());
        EXPECT_FALSE(f.find("ShapeCbx").Enabled());
        EXPECT_FALSE(f.find("SizeEdt").Enabled());
        f.click("SolidRB");
        EXPECT_FALSE(f.find("XDistanceEdt").Enabled());
        // Going back to a solid image closes the distances but keeps the choice of the D-code.
        EXPECT_TRUE(f.find("DCodeCbx").Enabled());
        f.cancel();
    });
    EXPECT_EQ(Setting("Pour", "Type"), "none");
}

// The flash is 0.125 across, so a spacing of 0.1 is too small and 0.25 is enough. Each case falls
// short in one direction only, which ties the warning to that axis.
TEST_F(PatternDialog, ASpacingSmallerThanTheFlashIsRefused) {
    DefineRound(10, 1250);
    struct Case {
        const char *x, *y, *warning;
    } cases[] = {{"0.1", "0.25", "X Spacing is less"}, {"0.25", "0.1", "Y Spacing is less"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning);
        // With Use 1 and D-code 10 stored, the dialog opens on the seeded aperture and the user
        // only types the distances.
        WriteSetting("Venting", "Use", "1");
        WriteSetting("Venting", "Dcode", "10");
        driver.answerMessage(c.warning, "OK");
        const bool ok = Run(kPatternVenting, [&c](Form& f) {
            EXPECT_EQ(f.find("DCodeCbx").Text(), "D10    Round    0.1250 : 0.1250");
            f.type("XDistanceEdt", c.x);
            f.type("YDistanceEdt", c.y);
            f.ok();
        });
        EXPECT_FALSE(ok);
        // The distances are checked before anything is stored, so a refused OK leaves the section
        // empty.
        EXPECT_EQ(Setting("Venting", "X"), "none");
    }
}

TEST_F(PatternDialog, AnInvalidDistanceKeepsOkDisabled) {
    Run(kPatternVenting, [](Form& f) {
        f.type("XDistanceEdt", "1a");
        EXPECT_FALSE(f.find("OKBtn").Enabled());
        f.type("YDistanceEdt", "0.5");
        // A valid Y distance does not release OK while the X distance is still "1a"; both fields
        // are checked together.
        EXPECT_FALSE(f.find("OKBtn").Enabled());
        f.type("XDistanceEdt", "0.5");
        EXPECT_TRUE(f.find("OKBtn").Enabled());
        f.cancel();
    });
}

// Round and octagon have a single size, so the typed 0.08 is replaced by 0.05. A rectangle keeps
// both, and a zero size empties the field.
TEST_F(PatternDialog, LeavingTheSizeTidiesItForTheShape) {
    struct Case {
        const char *shape, *typed, *shown;
    } cases[] = {{"Round", "0.05:0.08", "0.0500:0.0500"},
                 {"Octagon", "0.05:0.08", "0.0500:0.0500"},
                 {"Rectangle", "0.05:0.08", "0.0500:0.0800"},
                 {"Rectangle", "0:0.08", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.shape) + " " + c.typed);
        Run(kPatternVenting, [&c](Form& f) {
            f.select("ShapeCbx", c.shape);
            f.type("SizeEdt", c.typed);
            // The text is tidied when the field loses the focus, so this has to come before the
            // comparison.
            f.focus("XDistanceEdt");
            EXPECT_EQ(f.find("SizeEdt").Text(), c.shown);
            f.cancel();
        });
    }
}

TEST_F(PatternDialog, TheDCodeListShowsEachApertureInTheDisplayUnit) {
    DefineRound(11, 500);
    camvyro::TEngineAperture& rotated = Aperture(12);
    rotated.Shape = 9;
    rotated.XExtent = rotated.Width = 1000;
    rotated.YExtent = rotated.Height = 200;
    rotated.Rotation = 45;
    WriteSetting("Venting", "Use", "1");
    WriteSetting("Venting", "Dcode", "12");
    const bool ok = Run(kPatternVenting, [](Form& f) {
        auto& combo = dynamic_cast<TXPComboBox&>(f.find("DCodeCbx"));
        // One empty item and the two defined apertures; undefined ones are not listed.
        ASSERT_EQ(combo.Items().Count(), 3);
        EXPECT_EQ(combo.Items()[0], "");
        EXPECT_EQ(combo.Items()[1], "D11    Round    0.0500 : 0.0500");
        // 1000 by 200 engine units show as 0.1000 : 0.0200. The rotation is added for D12 but not
        // for D11, which has none.
        EXPECT_EQ(combo.Items()[2], "D12    Rectangle    0.1000 : 0.0200 : 45.0");
        // The stored D-code 12 is selected when the dialog opens.
        EXPECT_EQ(combo.Text(), combo.Items()[2]);
        f.select("DCodeCbx", "D11    Round    0.0500 : 0.0500");
        f.ok();
    });
    ASSERT_TRUE(ok);
    // The result follows the later choice, not the stored D-code.
    EXPECT_EQ(dialog->DCode(), 11);
}

TEST_F(PatternDialog, WithoutAperturesNoDCodeCanBeUsed) {
    driver.answerMessage("Cannot Determine Dcode to use for Pattern.", "OK");
    const bool ok = Run(kPatternVenting, [](Form& f) {
        auto& combo = dynamic_cast<TXPComboBox&>(f.find("DCodeCbx"));
        // Only the empty item is left, so ticking the box below gives OK no D-code to take.
        EXPECT_EQ(combo.Items().Count(), 1);
        f.click("UseDCodeChk");
        f.ok();
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(dialog->DCode(), 0);
    // Even the ticked box is not stored when OK is refused.
    EXPECT_EQ(Setting("Venting", "Use"), "none");
}

TEST_F(PatternDialog, AnEngineThatMakesNoApertureGivesNoDCode) {
    // The engine answers no aperture index for a document it does not know.
    document = 999;
    driver.answerMessage("Cannot Determine Dcode to use for Pattern.", "OK");
    const bool ok = Run(kPatternVenting, [](Form& f) { f.ok(); });
    EXPECT_FALSE(ok);
    EXPECT_EQ(Setting("Venting", "Dcode"), "none");
}

// At most four digits are read, so D10000 gives 1000. A number below 10 gives 0: D9 does, and so
// does D1x, where reading stops after the 1. The D may stand anywhere in the text, as in "x D55
// y".
TEST(PatternDCodeText, ReadsTheDigitsAfterTheFirstD) {
    struct Case {
        const char* text;
        int32_t dcode;
    } cases[] = {{"D10    Round", 10},
                 {"D123    Round", 123},
                 {"D1234    Round", 1234},
                 {"D9999", 9999},
                 {"D10000", 1000},
                 {"D9    Round", 0},
                 {"Round", 0},
                 {"", 0},
                 {"x D55 y", 55},
                 {"D1x", 0}};
    for (const Case& c : cases) EXPECT_EQ(DCodeFromListText(c.text), c.dcode) << c.text;
}

} // namespace
} // namespace dialogs
