// The draw-to-flash options as the engine asks for them; they reach it through the settings file.
#include "PanelizeFixture.h"
#include "dialogs/core/controls/XPComboBox.h"
#include "dialogs/editing/panelize/PanelizeExports.h"

#include <gtest/gtest.h>

namespace dialogs {
namespace {

using ui::driver::Form;

// The argument of the export picks the mode: 0 for auto-detect, which uses the section
// [Draw2Flash], and 1 for the selective mode, whose size goes to [Draw2FlashSel].
class Draw2FlashDialog : public PanelizeTest {};

TEST_F(Draw2FlashDialog, AutoDetectHidesTheSizeAndWritesOnlyItsSection) {
    NameLayer(12, "pads");
    driver.answer("TDraw2FlashDlg", [](Form& f) {
        EXPECT_EQ(f.form().Caption(), "Draw Flash (Auto-Detect)");
        EXPECT_FALSE(f.find("ShapeSizeEdt").Visible());
        EXPECT_FALSE(f.find("UseDCodeChk").Visible());
        auto& shapes = dynamic_cast<TXPComboBox&>(f.find("ShapeCbx"));
        EXPECT_EQ(shapes.Items().Count(), 26);
        EXPECT_EQ(shapes.Text(), "Rectangle");
        EXPECT_EQ(f.find("ToleranceEdt").Text(), "0.002");
        EXPECT_EQ(f.find("OverUnderSizeEdt").Text(), "0.000");
        f.select("LayerCbx", "L12: pads");
        f.ok();
    });
    EXPECT_EQ(QUILLON_RunDraw2FlashDialog(0), 1);
    // Only the number of "L12: pads" is stored, not the list text.
    EXPECT_EQ(Setting("Draw2Flash", "Layer"), "12");
    EXPECT_EQ(Setting("Draw2Flash", "Shape"), "Rectangle");
    EXPECT_EQ(Setting("Draw2Flash", "Tol"), "0.002");
    // The fallback "none" shows that auto-detect leaves the section of the selective mode alone.
    EXPECT_EQ(Setting("Draw2FlashSel", "Layer"), "none");
}

// The bounds are a hundred times finer than the stored sizes: 50000 by 25000 is offered as
// 0.0500:0.0250 and stored as 500 and 250. Units 1 and 3 both convert the typed size from
// millimetres, so 1 becomes 393.7 and is stored as 394.
TEST_F(Draw2FlashDialog, SelectiveModeOffersTheSelectionsSize) {
    struct Case {
        int32_t units;
        std::array<double, 4> bounds;
        const char* typed; // nullptr: as offered
        const char *shown, *x, *y;
    } cases[] = {
        {0, {0, 50000, 25000, 0}, nullptr, "0.0500:0.0250", "500", "250"},
        // Sizes round to the nearest engine unit: 0.0029 x 10000 is 28.99..., 1 mm 393.7.
        {0, {0, 0, 0, 0}, "0.0029:0.0029", "0.0029:0.0029", "29", "29"},
        {1, {0, 0, 0, 0}, "1:1", "1:1", "394", "394"},
        {3, {0, 0, 0, 0}, "1:1", "1:1", "394", "394"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        Document().Units = c.units;
        Document().SelectionBounds = c.bounds;
        driver.answer("TDraw2FlashDlg", [&c](Form& f) {
            EXPECT_EQ(f.form().Caption(), "Draw Flash (Selective)");
            f.select("LayerCbx", "New Layer");
            // Typing replaces the offer. In the first case nothing is typed, so the size made from
            // the selection bounds is the one stored.
            if (c.typed) f.type("ShapeSizeEdt", c.typed);
            EXPECT_EQ(f.find("ShapeSizeEdt").Text(), c.shown);
            f.enter(); // the size as it stands, not tidied by leaving it
        });
        EXPECT_EQ(QUILLON_RunDraw2FlashDialog(1), 1);
        EXPECT_EQ(Setting("Draw2FlashSel", "X"), c.x);
        EXPECT_EQ(Setting("Draw2FlashSel", "Y"), c.y);
        // A new layer has no number yet and is stored as -1.
        EXPECT_EQ(Setting("Draw2FlashSel", "Layer"), "-1");
        // The selective mode writes the layer to the auto-detect section as well, although
        // auto-detect does not do the reverse.
        EXPECT_EQ(Setting("Draw2Flash", "Layer"), "-1");
    }
}

// A donut's second size is three quarters of the first, so 0.1:0.2 becomes 0.1000:0.0750 and the
// typed 0.2 is dropped. A square repeats its first size, a rectangle keeps both, and a zero size
// empties the field.
TEST_F(Draw2FlashDialog, LeavingTheSizeShapesItForTheShape) {
    struct Case {
        const char *shape, *typed, *shown;
    } cases[] = {{"Donut", "0.1:0.2", "0.1000:0.0750"},
                 {"Square", "0.1:0.2", "0.1000:0.1000"},
                 {"Rectangle", "0.1:0.2", "0.1000:0.2000"},
                 {"Rectangle", "0:0.2", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.shape) + " " + c.typed);
        driver.answer("TDraw2FlashDlg", [&c](Form& f) {
            f.select("ShapeCbx", c.shape);
            f.type("ShapeSizeEdt", c.typed);
            // Moving the focus is what triggers the rewriting; the comparison would otherwise see
            // the text as typed.
            f.focus("ToleranceEdt");
            EXPECT_EQ(f.find("ShapeSizeEdt").Text(), c.shown);
            f.cancel();
        });
        // Mode 1 is needed here because auto-detect hides the size field.
        EXPECT_EQ(QUILLON_RunDraw2FlashDialog(1), 0);
    }
}

TEST_F(Draw2FlashDialog, AnExistingDCodeMustBeChosen) {
    // Without apertures only the empty item is there to choose.
    WriteSetting("Draw2Flash", "Dcode", "77");
    driver.answerMessage("Please Select A Dcode Value before proceeding.", "OK");
    driver.answer("TDraw2FlashDlg", [](Form& f) {
        f.click("UseDCodeRB");
        EXPECT_TRUE(f.find("DCodeCbx").Enabled());
        EXPECT_FALSE(f.find("ShapeCbx").Enabled());
        f.ok();
    });
    // The refused OK ends the run with 0, the same answer as Cancel.
    EXPECT_EQ(QUILLON_RunDraw2FlashDialog(0), 0);
    EXPECT_EQ(Setting("Draw2Flash", "Dcode"), "77");

    DefineRound(15, 300);
    driver.answer("TDraw2FlashDlg", [](Form& f) {
        f.click("UseDCodeRB");
        // The stored 77 matches no aperture, yet the only one defined is already chosen without
        // the user selecting it.
        EXPECT_EQ(f.find("DCodeCbx").Text(), "D15    Round    0.0300 : 0.0300");
        f.ok();
    });
    EXPECT_EQ(QUILLON_RunDraw2FlashDialog(0), 1);
    EXPECT_EQ(Setting("Draw2Flash", "Dcode"), "15");
    EXPECT_EQ(Setting("Draw2Flash", "Use"), "1");
}

TEST_F(Draw2FlashDialog, AnInvalidToleranceOrSizeKeepsOkDisabled) {
    driver.answer("TDraw2FlashDlg", [](Form& f) {
        f.type("ToleranceEdt", "-1");
        EXPECT_FALSE(f.find("OKBtn").Enabled());
        f.type("OverUnderSizeEdt", "-0.002");
        // A negative over/under size is allowed; OK stays disabled because the tolerance is still
        // -1.
        EXPECT_FALSE(f.find("OKBtn").Enabled());
        f.type("ToleranceEdt", "0.004");
        // Correcting the tolerance alone is enough, so -0.002 was never the obstacle.
        EXPECT_TRUE(f.find("OKBtn").Enabled());
        f.cancel();
    });
    EXPECT_EQ(QUILLON_RunDraw2FlashDialog(0), 0);
}

} // namespace
} // namespace dialogs
