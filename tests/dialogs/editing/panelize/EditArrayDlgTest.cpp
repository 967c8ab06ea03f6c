// The edit array dialog as the engine runs it; the engine keeps the array it is handed.
#include "PanelizeFixture.h"
#include "dialogs/editing/panelize/PanelizeExports.h"

#include <gtest/gtest.h>

namespace dialogs {
namespace {

using ui::driver::Form;

class EditArrayDialog : public PanelizeTest {
protected:
    camvyro::TEngineEditArray& Array() { return Document().EditArray; }
    // The extents are in thousandths of an inch: a width of 1200 shows as 1.200 in the dialog.
    void Image(int32_t width, int32_t height) { Array().Extents = {0, 0, width, height}; }
    void Counts(int32_t columns, int32_t rows) { Array().Columns = columns, Array().Rows = rows; }
};

TEST_F(EditArrayDialog, ASingleCopyKeepsOkDisabledUntilACountAboveOne) {
    Counts(1, 1);
    // Space 1 is the gap mode, so no distance has to be filled in and the counts alone decide
    // about OK.
    WriteSetting("Array", "Space", "1");
    driver.answer("TEditArrayDlg", [](Form& f) {
        EXPECT_EQ(f.form().Caption(), "Edit Array");
        EXPECT_EQ(f.find("ColNumEdt").Text(), "1");
        // A single copy is no array, so 1 by 1 is refused until one of the counts rises.
        EXPECT_FALSE(f.find("OKBtn").Enabled());
        f.type("ColNumEdt", "2");
        EXPECT_TRUE(f.find("OKBtn").Enabled());
        f.ok();
    });
    EXPECT_EQ(QUILLON_RunEditArrayDialog(), 1);
    EXPECT_EQ(Array().Columns, 2);
}

// With one column the X distance is reset to 0.0 and OK is allowed. With one row a Y distance of 0
// does no harm, but with two rows the same 0 disables OK. The X distance of 0.4 stays and is only
// shown as 0.400.
TEST_F(EditArrayDialog, InDistanceModeASingleColumnOrRowNeedsNoDistance) {
    struct Case {
        const char* name;
        int32_t columns, rows;
        const char *xDistance, *yDistance; // typed first
        const char *countField, *count;    // then this count
        bool okEnabled;
        const char* xShown;
    } cases[] = {
        {"one column", 3, 4, "0.3", "0.5", "ColNumEdt", "1", true, "0.0"},
        {"one row", 3, 3, "0.4", "0", "RowNumEdt", "1", true, "0.400"},
        {"two rows without a Y distance", 3, 3, "0.4", "0", "RowNumEdt", "2", false, "0.400"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again for each case, so every dialog opens with more than one column and row.
        Counts(c.columns, c.rows);
        driver.answer("TEditArrayDlg", [&c](Form& f) {
            // Nothing has been stored in [Array], and the dialog then opens in distance mode, with
            // the gap fields disabled.
            EXPECT_TRUE(f.find("XDistanceEdt").Enabled());
            EXPECT_FALSE(f.find("XGapEdt").Enabled());
            f.type("XDistanceEdt", c.xDistance);
            f.type("YDistanceEdt", c.yDistance);
            f.type(c.countField, c.count);
            EXPECT_EQ(f.find("OKBtn").Enabled(), c.okEnabled);
            EXPECT_EQ(f.find("XDistanceEdt").Text(), c.xShown);
            f.cancel();
        });
        EXPECT_EQ(QUILLON_RunEditArrayDialog(), 0);
    }
}

TEST_F(EditArrayDialog, GapModeStepsAreTheImageAndTheGap) {
    Image(1200, 800);
    Counts(2, 3);
    WriteSetting("Array", "Space", "1");
    driver.answer("TEditArrayDlg", [](Form& f) {
        EXPECT_EQ(f.find("XImgSizeEdt").Text(), "1.200");
        // No gap was stored, so this is the dialog's own default.
        EXPECT_EQ(f.find("XGapEdt").Text(), "0.100");
        f.click("StepRepeatChk");
        f.ok();
    });
    EXPECT_EQ(QUILLON_RunEditArrayDialog(), 1);
    // Each step is the image size plus the gap: 1.200 + 0.100 = 1.3 across and 0.800 + 0.100 = 0.9
    // down. The text begins with the columns and rows.
    EXPECT_EQ(Array().StepText, "2,3,1.300000,0.900000");
    // XStep and YStep hold the same steps in millionths, so 1.3 becomes 1300000.
    EXPECT_EQ(Array().XStep, 1300000);
    EXPECT_EQ(Array().YStep, 900000);
    EXPECT_EQ(Array().SpacingMode, 1);
    EXPECT_EQ(Array().UseStepRepeat, 1);
    EXPECT_EQ(Setting("Array", "ColGap"), "0.100");
    EXPECT_EQ(Setting("Array", "Space"), "1");
}

TEST_F(EditArrayDialog, ModifyingAnArrayStartsFromItAndLeavesTheSettingsAlone) {
    Counts(2, 2);
    // In this mode the fields are filled from the texts in the array itself, not from the settings
    // file.
    Array().ModifyMode = 1;
    Array().XDistance = "-0.5";
    Array().YDistance = "0.7";
    Array().XGap = "0.2";
    Array().YGap = "0.2";
    driver.answer("TEditArrayDlg", [](Form& f) {
        EXPECT_EQ(f.form().Caption(), "Modify Step & Repeat...");
        EXPECT_FALSE(f.find("StepRepeatChk").Visible());
        EXPECT_EQ(f.find("XDistanceEdt").Text(), "-0.5");
        f.ok();
    });
    EXPECT_EQ(QUILLON_RunEditArrayDialog(), 1);
    // A negative distance is taken as it is.
    EXPECT_EQ(Array().StepText, "2,2,-0.500000,0.700000");
    // The step is the distance alone, -0.5 in millionths; the gaps of 0.2 do not enter into it.
    EXPECT_EQ(Array().XStep, -500000);
    // OK in modify mode stores nothing in [Array], although the array itself was changed.
    EXPECT_EQ(Setting("Array", "Space"), "none");
}

// 65 inches pass and 66 do not. 1652 mm are about 65.04 inches and are refused, while 300 mm are
// under 12 inches and pass, though 300 would be far too much if it were read as inches.
TEST_F(EditArrayDialog, AnImageSizeIsCheckedInTheDocumentsUnits) {
    Counts(2, 2);
    struct Case {
        int32_t units;
        const char* size;
        bool ok;
    } cases[] = {{0, "66", false}, {0, "65", true}, {1, "300", true}, {1, "1652", false}, {3, "300", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.units) + ": " + c.size);
        Document().Units = c.units;
        WriteSetting("Array", "Space", "1"); // gap mode: the image sizes can be typed
        driver.answer("TEditArrayDlg", [&c](Form& f) {
            f.type("XImgSizeEdt", c.size);
            // The size is checked as it is typed; the field has not been left yet.
            EXPECT_EQ(f.find("OKBtn").Enabled(), c.ok);
            f.cancel();
        });
        EXPECT_EQ(QUILLON_RunEditArrayDialog(), 0);
    }
}

TEST_F(EditArrayDialog, CancelHandsNothingBack) {
    Counts(2, 2);
    driver.answer("TEditArrayDlg", [](Form& f) {
        f.type("XDistanceEdt", "1");
        f.cancel();
    });
    EXPECT_EQ(QUILLON_RunEditArrayDialog(), 0);
    // The step text is filled only on OK, so an empty one shows that the engine's array was not
    // written.
    EXPECT_EQ(Array().StepText, "");
    EXPECT_EQ(Setting("Array", "ColGap"), "none");
}

TEST_F(EditArrayDialog, ThePreviewOutlinesTheArray) {
    Image(1000, 1000);
    Counts(2, 2);
    WriteSetting("Array", "Space", "1");
    // With an image of 1 inch, a gap of 0.5 gives the pitch of 1.5 used below.
    WriteSetting("Array", "ColGap", "0.5");
    WriteSetting("Array", "RowGap", "0.5");
    driver.answer("TEditArrayDlg", [](Form& f) {
        f.click("PreviewBtn");
        EXPECT_EQ(f.find("PreviewBtn").Text(), "&Close Preview...");
        EXPECT_EQ(f.form().ClientWidth(), 593);
        // 2 x 2 copies of 1 inch at a pitch of 1.5: 2.5 x 2.5 inches in 340 x 345, scale 136,
        // the outline from (0, 3); the copies of a row start 204 pixels apart.
        const gdi::Raster& raster = TSampleView::RasterOf(f.find("PreviewImg"));
        // Row 3 is the top line of the outline. Column 150 lies between the two copies, so the red
        // seen there belongs to the outline and not to a copy.
        EXPECT_EQ(raster.Pixel(150, 3), 0x0000FFu);
        // The first copy is 136 pixels wide and covers columns 0 to 135; the second starts at 1.5
        // x 136 = 204. Column 150 is in the gap and shows the background.
        EXPECT_EQ(raster.Pixel(150, 100), 0x000000u);
        EXPECT_EQ(raster.Pixel(204, 100), 0x00FFFFu);
        // The last column of the first copy.
        EXPECT_EQ(raster.Pixel(135, 100), 0x00FFFFu);
        // The same button closes the preview again, and the form returns to its narrow width.
        f.click("PreviewBtn");
        EXPECT_EQ(f.form().ClientWidth(), 232);
        f.cancel();
    });
    EXPECT_EQ(QUILLON_RunEditArrayDialog(), 0);
}

} // namespace
} // namespace dialogs
