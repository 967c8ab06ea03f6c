// The step and repeat panel calculator as the engine runs it.
#include "PanelizeFixture.h"
#include "dialogs/editing/panelize/PanelizeExports.h"
#include "dialogs/editing/panelize/VentingDlg.h"

#include <gtest/gtest.h>

#include <array>

namespace dialogs {
namespace {

using ui::driver::Form;

// The out-arguments, each seeded with a value the dialog never gives, to see what it wrote.
struct TStepRepeatAnswer {
    // Sheet, border and offsets come back in millionths of an inch, while ImageX and ImageY come
    // back in the document's units: 4.5 for an image 4500 mils wide, 25.4 for 1000 mils in a
    // metric document.
    double ImageX = -7, ImageY = -7, SheetX = -7, SheetY = -7, BorderX = -7, BorderY = -7;
    int32_t OffsetX = -7, OffsetY = -7, Columns = -7, Rows = -7;
    char StepText[256] = "untouched";
    int32_t Step = -7, Odb = -7, Vent = -7, VentType = -7, VentImage = -7, VentDCode = -7;
    double VentX = -7, VentY = -7;
    std::array<int32_t, kLayerFlagCount> Flags;
    TStepRepeatAnswer() { Flags.fill(-7); }

    // Runs the dialog for an image from 0,0 to x2,y2 in mils, so the arguments are also the
    // image's width and height. It returns 1 when the answers were handed back and 0 when the
    // dialog was cancelled or refused them. A value still at -7, or "untouched" in StepText, was
    // not written.
    int32_t Run(int32_t x2, int32_t y2) {
        return QUILLON_RunStepRepeatDialog(0, 0, x2, y2, &ImageX, &ImageY, &SheetX, &SheetY, &BorderX,
                                           &BorderY, &OffsetX, &OffsetY, &Columns, &Rows, StepText, &Step,
                                           &Odb, &Vent, &VentType, &VentImage, &VentDCode, &VentX, &VentY,
                                           Flags.data());
    }
};

// Settings a test doesn't write keep the dialog's defaults, and the expected numbers rest on them:
// a sheet of 18 x 24 inches, a border of 1 inch on each side, counts worked out from the sheet,
// and centring on.
class StepRepeatDialog : public PanelizeTest {
protected:
    // Counts given by hand: the dialog sizes the sheet.
    void GiveCounts() { WriteSetting("Panelize", "Auto", "0"); }
    // The gap is in the document's units. It must be written before Run, because the dialog fills
    // its fields from the settings as it opens.
    void Gaps(const char* gap) {
        WriteSetting("Panelize", "GapX", gap);
        WriteSetting("Panelize", "GapY", gap);
    }
};

// With a border of 1, the width left is 18 - 2 = 16. Each copy but the last is followed by a gap,
// so the count is (16 + 0.5) / (4.5 + 0.5) = 3.3, cut to 3; down the sheet it is (22 + 0.5) / 6 =
// 3.75, also cut to 3.
TEST_F(StepRepeatDialog, CountsTheCopiesThatFitAndCentresThemAtOk) {
    Gaps("0.5");
    driver.answer("TStepRepeatDlg", [](Form& f) {
        EXPECT_EQ(f.form().Caption(), "Step & Repeat");
        EXPECT_EQ(f.find("XImgSizeEdt").Text(), "4.500");
        EXPECT_EQ(f.find("YImgSizeEdt").Text(), "5.500");
        EXPECT_EQ(f.find("XOffsetEdt").Text(), "5.000");
        EXPECT_EQ(f.find("YOffsetEdt").Text(), "6.000");
        EXPECT_EQ(f.find("XCountEdt").Text(), "3");
        EXPECT_EQ(f.find("YCountEdt").Text(), "3");
        EXPECT_EQ(f.find("TotalEdt").Text(), "9");
        // While the sheet decides the count and the gap decides the offset, both fields show
        // results and can't be typed into.
        EXPECT_FALSE(f.find("XCountEdt").Enabled());
        EXPECT_FALSE(f.find("XOffsetEdt").Enabled());
        EXPECT_TRUE(f.find("OKBtn").Enabled());
        f.ok();
    });
    TStepRepeatAnswer a;
    ASSERT_EQ(a.Run(4500, 5500), 1);
    EXPECT_EQ(std::string(a.StepText), "3,3,5.000000,6.000000");
    EXPECT_EQ(a.OffsetX, 5000000);
    EXPECT_EQ(a.OffsetY, 6000000);
    EXPECT_DOUBLE_EQ(a.SheetX, 18e6);
    EXPECT_DOUBLE_EQ(a.SheetY, 24e6);
    // Three copies and two gaps take 3 x 4.5 + 2 x 0.5 = 14.5 of the 18 inches, and half of the
    // remaining 3.5 is 1.75. Down the sheet 17.5 of 24 is used, which leaves 3.25 on each side.
    EXPECT_DOUBLE_EQ(a.BorderX, 1.75e6);
    EXPECT_DOUBLE_EQ(a.BorderY, 3.25e6);
    EXPECT_DOUBLE_EQ(a.ImageX, 4.5);
    EXPECT_EQ(a.Columns, 3);
    EXPECT_EQ(a.Rows, 3);
    EXPECT_EQ(a.Vent, 0);
    // The centred border replaces the stored one, so the next run starts from 1.75 and not from 1.
    EXPECT_EQ(Setting("Panelize", "BorderX"), "1.75");
    EXPECT_EQ(Setting("Panelize", "Auto"), "1");
    EXPECT_EQ(Setting("Panelize", "Space"), "1");
}

// Without border or gap and with an image 1 inch wide, the sheet width is itself the ratio.
// Falling short of 3 by 0.0000003 is forgiven as rounding noise, but by 0.0000006 is not, so the
// two cases enclose the tolerance.
TEST_F(StepRepeatDialog, ARatioJustBelowAWholeCountStillCountsIt) {
    WriteSetting("Panelize", "BorderX", "0");
    Gaps("0");
    struct Case {
        const char *sheet, *columns;
    } cases[] = {{"2.9999997", "3"}, {"2.9999994", "2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheet);
        driver.answer("TStepRepeatDlg", [&c](Form& f) {
            f.type("XSheetSizeEdt", c.sheet);
            EXPECT_EQ(f.find("XCountEdt").Text(), c.columns);
            f.cancel();
        });
        TStepRepeatAnswer a;
        EXPECT_EQ(a.Run(1000, 1000), 0);
    }
}

// Here the sum runs the other way: two copies of 4, one gap of 0.3 and two borders of 1 make a
// sheet 10.3 wide, and 2 x 5 + 0.3 + 2 gives 12.3 for its height. With centring off the border
// stays at 1 inch.
TEST_F(StepRepeatDialog, GivenCountsSizeTheSheet) {
    GiveCounts();
    WriteSetting("Panelize", "Center", "0");
    Gaps("0.3");
    driver.answer("TStepRepeatDlg", [](Form& f) {
        f.type("XCountEdt", "2");
        f.type("YCountEdt", "2");
        EXPECT_EQ(f.find("XOffsetEdt").Text(), "4.300");
        EXPECT_EQ(f.find("XSheetSizeEdt").Text(), "10.300");
        EXPECT_EQ(f.find("YSheetSizeEdt").Text(), "12.300");
        EXPECT_EQ(f.find("TotalEdt").Text(), "4");
        f.ok();
    });
    TStepRepeatAnswer a;
    ASSERT_EQ(a.Run(4000, 5000), 1);
    EXPECT_DOUBLE_EQ(a.SheetX, 10.3e6);
    EXPECT_DOUBLE_EQ(a.BorderX, 1e6);
    EXPECT_EQ(std::string(a.StepText), "2,2,4.300000,5.300000");
    EXPECT_EQ(a.OffsetX, 4300000);
}

// An image of width 0 with no gap gives an X offset of 0. That matters only with more than one
// column, since a single column is never stepped across: 1 x 3 passes and 3 x 1 is refused. A
// single copy passes too, with an empty step text because there is nothing to repeat.
TEST_F(StepRepeatDialog, AnOffsetOfZeroIsRefusedOnlyWhereCopiesFollowOneAnother) {
    GiveCounts();
    Gaps("0");
    struct Case {
        const char *columns, *rows;
        int32_t imageY;
        int32_t result;
        const char* message;
        const char* stepText;
    } cases[] = {
        {"1", "1", 0, 1, nullptr, ""},
        {"1", "3", 5000, 1, nullptr, "1,3,0.000000,5.000000"},
        {"3", "1", 5000, 0, "The X Offset is Invalid!", "untouched"},
        {"0", "0", 5000, 0, "Nothing to Do!", "untouched"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.columns) + " x " + c.rows);
        // Only the refused cases expect a message. A refusal returns 0 and leaves the step text as
        // the caller had it.
        if (c.message) driver.answerMessage(c.message, "OK");
        driver.answer("TStepRepeatDlg", [&c](Form& f) {
            f.type("XCountEdt", c.columns);
            f.type("YCountEdt", c.rows);
            f.ok();
        });
        TStepRepeatAnswer a;
        EXPECT_EQ(a.Run(0, c.imageY), c.result);
        EXPECT_EQ(std::string(a.StepText), c.stepText);
        if (c.result == 1) {
            EXPECT_EQ(a.OffsetX, 0);
        }
    }
}

// Units 1 and 3 both work in millimetres here. The image of 1000 mils shows as 25.4, and (254 - 2
// x 25.4) / 25.4 = 8 copies fit each way. The sheet goes back as 254 / 25.4 = 10 inches, or 10e6
// millionths.
TEST_F(StepRepeatDialog, EveryDocumentNotInInchesIsHandedBackInInches) {
    Gaps("0");
    for (int32_t units : {1, 3}) {
        SCOPED_TRACE(units);
        Document().Units = units;
        // Written anew in each round, because OK stores the dialog's values and the second round
        // must not start from those of the first.
        WriteSetting("Panelize", "SheetX", "254");
        WriteSetting("Panelize", "SheetY", "254");
        WriteSetting("Panelize", "BorderX", "25.4");
        WriteSetting("Panelize", "BorderY", "25.4");
        WriteSetting("Panelize", "Center", "0");
        driver.answer("TStepRepeatDlg", [](Form& f) {
            EXPECT_EQ(f.find("XImgSizeEdt").Text(), "25.400");
            EXPECT_EQ(f.find("XCountEdt").Text(), "8");
            f.ok();
        });
        TStepRepeatAnswer a;
        ASSERT_EQ(a.Run(1000, 1000), 1);
        EXPECT_DOUBLE_EQ(a.ImageX, 25.4);
        EXPECT_DOUBLE_EQ(a.SheetX, 10e6);
        EXPECT_DOUBLE_EQ(a.BorderX, 1e6);
        // 25.4 mm comes back a hair below an inch: the millionths are rounded, not truncated.
        EXPECT_EQ(a.OffsetX, 1000000);
        EXPECT_EQ(std::string(a.StepText), "8,8,1.000000,1.000000");
    }
}

// The limit is converted to the document's units: 65 x 25.4 = 1651 mm is still accepted and 1652
// is not. The bound itself is allowed, while a size of 0 is not.
TEST_F(StepRepeatDialog, TheSheetMustHaveASizeOfAtMost65InchesInTheDocumentsUnits) {
    // With the default border of 1 inch on both sides a sheet of 0.5 would have no room left, and
    // OK would then depend on more than the sheet's size.
    WriteSetting("Panelize", "BorderY", "0");
    Gaps("0");
    struct Case {
        int32_t units;
        const char* sheet;
        bool ok;
    } cases[] = {{0, "0", false},  {0, "66", false},  {0, "0.5", true},   {0, "65", true},
                 {1, "300", true}, {1, "1651", true}, {1, "1652", false}, {3, "300", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.units) + ": " + c.sheet);
        Document().Units = c.units;
        driver.answer("TStepRepeatDlg", [&c](Form& f) {
            f.type("YSheetSizeEdt", c.sheet);
            EXPECT_EQ(f.find("OKBtn").Enabled(), c.ok);
            f.cancel();
        });
        TStepRepeatAnswer a;
        EXPECT_EQ(a.Run(100, 100), 0);
    }
    // "none" stands for a key that was never stored: typing a size and then cancelling leaves the
    // settings alone.
    EXPECT_EQ(Setting("Panelize", "SheetY"), "none");
}

// The pitch is 1 + 0.0125 = 1.0125. Cut to the three decimals the fields display, it would be
// wrong by 0.0005 a step, and the twentieth column, 19 steps along, would lie 0.0095 inch out of
// place.
TEST_F(StepRepeatDialog, StepsKeepSixDecimalsSoThePitchDoesNotDrift) {
    GiveCounts();
    WriteSetting("Panelize", "Center", "0");
    Gaps("0.0125");
    driver.answer("TStepRepeatDlg", [](Form& f) {
        f.type("XCountEdt", "20");
        f.type("YCountEdt", "2");
        f.ok();
    });
    TStepRepeatAnswer a;
    ASSERT_EQ(a.Run(1000, 1000), 1);
    EXPECT_EQ(std::string(a.StepText), "20,2,1.012500,1.012500");
    EXPECT_EQ(a.OffsetX, 1012500);
}

// With Space at 0 the offset is typed and the gap follows from it: 6 - 4.5 = 1.5. Switching to the
// gap mode keeps that derived gap, so the offset handed back is still 6 inches, and both the new
// gap and the new mode are stored.
TEST_F(StepRepeatDialog, TheOffsetModeDerivesTheGap) {
    WriteSetting("Panelize", "Space", "0");
    Gaps("0.5");
    driver.answer("TStepRepeatDlg", [](Form& f) {
        EXPECT_TRUE(f.find("XOffsetEdt").Enabled());
        EXPECT_FALSE(f.find("XGapEdt").Enabled());
        f.type("XOffsetEdt", "6");
        EXPECT_EQ(f.find("XGapEdt").Text(), "1.500");
        f.click("GapRB");
        EXPECT_TRUE(f.find("XGapEdt").Enabled());
        f.ok();
    });
    TStepRepeatAnswer a;
    ASSERT_EQ(a.Run(4500, 5500), 1);
    EXPECT_EQ(a.OffsetX, 6000000);
    EXPECT_EQ(Setting("Panelize", "GapX"), "1.5");
    EXPECT_EQ(Setting("Panelize", "Space"), "1");
}

// The preview uses one scale for both axes, the smaller of 343 / 18 = 19.06 and 398 / 24 = 16.58,
// so that the whole sheet fits. The form widens from 258 to 625 to show it and shrinks back when
// it is closed.
TEST_F(StepRepeatDialog, ThePreviewShowsTheSheetAndItsCopies) {
    Gaps("0.5");
    driver.answer("TStepRepeatDlg", [](Form& f) {
        f.click("PreviewBtn");
        EXPECT_EQ(f.find("PreviewBtn").Text(), "&Close Preview...");
        EXPECT_EQ(f.form().ClientWidth(), 625);
        const gdi::Raster& raster = TSampleView::RasterOf(f.find("PreviewImg"));
        // Sheet 18 x 24 in 343 x 398: scale 16.58, so the sheet is 298 x 398, 22 pixels in from the left.
        EXPECT_EQ(raster.Pixel(22, 200), 0x0000FFu);
        // The last column of the sheet: 22 + 298 - 1 = 319.
        EXPECT_EQ(raster.Pixel(319, 200), 0x0000FFu);
        EXPECT_EQ(raster.Pixel(21, 200), 0x000000u);
        // The bottom left copy starts at the centred border, 1.75 x 16.58 in from the sheet's edge,
        // and its top lies 3.25 + 5.5 above the sheet's bottom.
        EXPECT_EQ(raster.Pixel(51, 300), 0x00FFFFu);
        // Rows count downwards from the top, so 8.75 x 16.58 = 145.1 above the bottom is 398 -
        // 145.1 = 252.9, cut to row 252. Column 60 lies well inside the copy, which starts at 51,
        // so this pixel belongs to its top edge.
        EXPECT_EQ(raster.Pixel(60, 252), 0x00FFFFu);
        f.click("PreviewBtn");
        EXPECT_EQ(f.find("PreviewBtn").Text(), "&Show Preview...");
        EXPECT_EQ(f.form().ClientWidth(), 258);
        f.cancel();
    });
    TStepRepeatAnswer a;
    EXPECT_EQ(a.Run(4500, 5500), 0);
    EXPECT_EQ(Setting("Panelize", "SheetX"), "none");
}

// Vent at 1 turns venting on without the venting dialog being opened. Of the named layers only the
// first counts as copper for venting: "Vent Border" is left out by its name although its type is
// Top, and the silk layer by its type.
TEST_F(StepRepeatDialog, VentingTakesTheVentingDialogOrElseTheStoredPattern) {
    NameLayer(1, "top", "Top");
    NameLayer(2, "Vent Border", "Top");
    NameLayer(3, "silk", "Top Silk");
    WriteSetting("Panelize", "Vent", "1");
    // Not confirmed in this run: the stored pattern and every copper layer.
    driver.answer("TStepRepeatDlg", [](Form& f) { f.ok(); });
    TStepRepeatAnswer a;
    ASSERT_EQ(a.Run(4500, 5500), 1);
    EXPECT_EQ(a.Vent, 1);
    EXPECT_EQ(a.VentType, 1);
    EXPECT_EQ(a.VentImage, 1);
    EXPECT_EQ(Aperture(a.VentDCode).XExtent, 0.125);
    // The vent steps are in mils, so 250 is a pitch of 0.25 inch, unlike the copy offsets, which
    // are in millionths.
    EXPECT_EQ(a.VentX, 250);
    EXPECT_EQ((std::array{a.Flags[0], a.Flags[1], a.Flags[2], a.Flags[3]}), (std::array{0, 1, 0, 0}));

    // Confirmed: what the venting dialog handed back, layers deselected there included.
    driver.answer("TStepRepeatDlg", [](Form& f) {
        f.click("VentingBtn");
        f.ok();
    });
    // This dialog opens inside the click on VentingBtn, so it is answered before the outer form
    // gets its OK. Flag 1 then tells the two paths apart: the stored pattern would set it, the
    // emptied selection leaves it 0.
    driver.answer("TVentingDlg", [](Form& f) {
        dynamic_cast<ui::TListBox&>(f.find("LayersLBox")).ClearSelection();
        f.ok();
    });
    TStepRepeatAnswer b;
    ASSERT_EQ(b.Run(4500, 5500), 1);
    EXPECT_EQ(b.Flags[1], 0);
    EXPECT_EQ(b.VentX, 250);
}

} // namespace
} // namespace dialogs
