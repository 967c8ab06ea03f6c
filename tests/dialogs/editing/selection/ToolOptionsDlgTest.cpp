// The spread, join-polylines and trim-silkscreen options as a user works them: what is shown
// from the settings file, the unit conversions handed back and the checks that disable OK.
#include "SelectionFixture.h"
#include "dialogs/editing/selection/SelectionExports.h"

#include <gtest/gtest.h>

namespace {

using ui::driver::Form;

// Plays a user in three option dialogs through their exported functions and compares what comes
// back with the document's units and the settings file. The script for the user has to be queued
// on the driver before the export is called, because the form opens and closes inside that call.
// Output variables start at values such as 99 or 9 that a confirmed dialog is not expected to
// give, so a variable left alone can be told from one written. Settings last from one pass of a
// loop to the next, which is why some loops put a flag back at their end.
class ToolOptions : public SelectionTest {
protected:
    void Metric(bool metric) { Document().Units = metric ? 1 : 0; }
};

// The typed size is per side, so the result is twice that: 0.002 in. on both sides is 0.004 in.,
// or 40 ten-thousandths. In millimetres 0.0508 / 25.4 is again 0.002 in., so the three cases meet
// at the same 40.
TEST_F(ToolOptions, SpreadHandsBackTheGrowthAcrossBothSidesInTenThousandthsOfAnInch) {
    struct Case {
        int32_t units;
        const char* typed;
        const char* label;
    } cases[] = {{0, "0.002", "Size(in.): (per side)\n(Use (-) value for Reduction)"},
                 {1, "0.0508", "Size(mm.): (per side)\n(Use (-) value for Reduction)"},
                 // Every other code shows millimetres too, and takes them as such.
                 {3, "0.0508", "Size(mm.): (per side)\n(Use (-) value for Reduction)"}};
    for (const Case& c : cases) {
        Document().Units = c.units;
        driver.answer("TSpreadDlg", [&c](Form& f) {
            EXPECT_EQ(f.form().Caption(), "Spread/Reduce Size");
            EXPECT_EQ(f.find("SizeLbl").Text(), c.label);
            f.type("SpreadEdt", c.typed);
            f.ok();
        });
        int32_t layer = 99, remove = 99;
        double size = 0;
        ASSERT_EQ(QUILLON_RunSpreadDialog(&layer, &remove, &size), 1);
        EXPECT_NEAR(size, 40.0, 1e-9) << c.typed;
        // Nothing was picked or clicked, so these are the defaults: layer 0, and the delete flag
        // on.
        EXPECT_EQ(layer, 0);
        EXPECT_EQ(remove, 1);
        // The setting keeps the text as typed, in the document's units; the conversion touches the
        // returned number alone.
        EXPECT_EQ(Settings().ReadString("Spread", "Size", ""), c.typed);
    }
}

TEST_F(ToolOptions, SpreadTakesTheLayerPickedAndTheDeleteFlag) {
    // The list item is made of the number and the name, so this name is what lets the script find
    // "L7: Top".
    Document().Layers[7].Name = "Top";
    struct Case {
        const char* item;
        int32_t layer;
    } cases[] = {{"New Layer", -1}, {"L7: Top", 7}};
    for (const Case& c : cases) {
        driver.answer("TSpreadDlg", [&c](Form& f) {
            f.select("LayerCbx", c.item);
            f.click("DeleteOldObjChckBox");
            f.ok();
        });
        int32_t layer = 99, remove = 99;
        double size = 99;
        ASSERT_EQ(QUILLON_RunSpreadDialog(&layer, &remove, &size), 1);
        EXPECT_EQ(layer, c.layer) << c.item;
        EXPECT_EQ(size, 0); // the stored "0.000", shown and not changed
        EXPECT_EQ(remove, 0);
        EXPECT_EQ(Settings().ReadInteger("Spread", "Delete", -1), 0);
        // The click turned the stored 1 into 0 and OK saved it. Without putting 1 back, the second
        // pass would open with the box clear, its click would set it, and the flag would come back
        // as 1.
        Settings().WriteInteger("Spread", "Delete", 1);
    }
}

TEST_F(ToolOptions, SpreadCannotConfirmAZeroOrInvalidSizeAndCancelWritesNothing) {
    driver.answer("TSpreadDlg", [](Form& f) {
        // OK starts enabled although the size shown is zero, which is how the test above can
        // confirm it untouched. A zero typed by the user is what disables it.
        EXPECT_TRUE(f.find("OKBtn").Enabled());
        f.type("SpreadEdt", "0");
        EXPECT_FALSE(f.find("OKBtn").Enabled());
        // The backspace removes the single character typed before, so that the next text is judged
        // by itself and not as a longer one such as "0x".
        f.press("BkSp");
        f.type("SpreadEdt", "x");
        EXPECT_FALSE(f.find("OKBtn").Enabled());
        f.press("BkSp");
        f.type("SpreadEdt", "-0.01");
        EXPECT_TRUE(f.find("OKBtn").Enabled());
        f.cancel();
    });
    int32_t layer = 99, remove = 99;
    double size = 99;
    EXPECT_EQ(QUILLON_RunSpreadDialog(&layer, &remove, &size), 0);
    EXPECT_EQ(layer, 99);
    EXPECT_EQ(size, 99);
    // The fallback "(none)" comes back when the key is missing, so this shows that the cancelled
    // dialog never wrote the size.
    EXPECT_EQ(Settings().ReadString("Spread", "Size", "(none)"), "(none)");
}

// "0.005" is an item of the list and stays selected. "0.003" is not, so the list falls back to its
// first item, "0.0001".
TEST_F(ToolOptions, PolylineSelectsTheStoredToleranceOrTheFirstItem) {
    struct Case {
        const char* stored;
        const char* shown;
    } cases[] = {{"0.005", "0.005"}, {"0.003", "0.0001"}};
    for (const Case& c : cases) {
        Settings().WriteString("PolyPRO", "Tol", c.stored);
        driver.answer("TPolylineProDlg", [&c](Form& f) {
            EXPECT_EQ(f.find("ToleranceCbx").Text(), c.shown);
            f.ok();
        });
        int32_t join = 9, display = 9, fill = 9, layer = 9;
        double tolerance = 0;
        ASSERT_EQ(QUILLON_RunPolyProDialog(&join, &display, &fill, &layer, &tolerance), 1);
        // In this inch document the tolerance comes back times a million: "0.005" gives 5000, and
        // the fallback "0.0001" gives 100.
        EXPECT_NEAR(tolerance, std::stod(c.shown) * 1e6, 1e-6) << c.stored;
        // OK saves the item shown, so a stored "0.003" is replaced by "0.0001" even though the
        // user changed nothing.
        EXPECT_EQ(Settings().ReadString("PolyPRO", "Tol", ""), c.shown);
    }
}

TEST_F(ToolOptions, PolylineInAMetricDocumentHandsBackInchesAndAnEmptyLayer) {
    Metric(true);
    Document().Layers[1].Name = "Top";
    driver.answer("TPolylineProDlg", [](Form& f) {
        EXPECT_EQ(f.form().Caption(), "Join & Fix Polylines");
        f.select("ToleranceCbx", "0.010");
        f.click("FuzzyRadioBtn");
        f.click("DisplayErrChckBox");
        f.click("FillChckBox");
        f.ok();
    });
    int32_t join = 9, display = 9, fill = 9, layer = 9;
    double tolerance = 0;
    ASSERT_EQ(QUILLON_RunPolyProDialog(&join, &display, &fill, &layer, &tolerance), 1);
    // The chosen 0.010 is read as millimetres: 0.010 / 25.4 is about 0.0003937 in., handed back as
    // about 393.7 millionths.
    EXPECT_NEAR(tolerance, 0.010 / 25.4 * 1e6, 1e-9);
    // One click moved each of these from its default: the fuzzy choice turns join off, the error
    // display goes from on to off, and the fill goes from off to on.
    EXPECT_EQ(join, 0);
    EXPECT_EQ(display, 0);
    EXPECT_EQ(fill, 1);
    // Layer 1 was given a name above and counts as taken, so the layer handed back is the next
    // one, 2.
    EXPECT_EQ(layer, 2);
    EXPECT_EQ(Settings().ReadInteger("PolyPRO", "Join", -1), 0);
    EXPECT_EQ(Settings().ReadInteger("PolyPRO", "Fcb", -1), 1);
}

TEST_F(ToolOptions, PolylineKeepsOkDisabledWhileTheToleranceIsInvalid) {
    driver.answer("TPolylineProDlg", [](Form& f) {
        f.type("ToleranceCbx", "a");
        EXPECT_FALSE(f.find("OKBtn").Enabled());
        f.cancel();
    });
    int32_t join = 9, display = 9, fill = 9, layer = 9;
    double tolerance = 9;
    EXPECT_EQ(QUILLON_RunPolyProDialog(&join, &display, &fill, &layer, &tolerance), 0);
    // A cancelled dialog leaves the caller's variables as they were, here the 9 they started with.
    EXPECT_EQ(join, 9);
    EXPECT_EQ(tolerance, 9);
}

TEST_F(ToolOptions, TrimSilkscreenConvertsBothLengthsAndStoresTheTexts) {
    // Every units code but inches (0) is metric.
    for (int32_t units : {1, 3}) {
        SCOPED_TRACE(units);
        Document().Units = units;
        driver.answer("TTrimSilkscreenDlg", [](Form& f) {
            // The stored length is shown as the same text whatever the units are; it is converted
            // on the way out, not on the way in.
            EXPECT_EQ(f.find("LengthEdt").Text(), "0.015");
            f.type("ClearanceEdt", "0.254");
            f.click("Copy2NewLayerChckBox");
            f.ok();
        });
        double clearance = 0, length = 0;
        int32_t copy = 9;
        ASSERT_EQ(QUILLON_RunTrimSilkscreenDialog(&clearance, &length, &copy), 1);
        // 0.254 mm / 25.4 is 0.01 in., or 10000 millionths. The untouched length 0.015 goes the
        // same way and gives about 590.55.
        EXPECT_NEAR(clearance, 10000, 1e-6);
        EXPECT_NEAR(length, 0.015 / 25.4 * 1e6, 1e-6);
        EXPECT_EQ(copy, 1);
        EXPECT_EQ(Settings().ReadString("TrimSilk", "Clear", ""), "0.254");
        EXPECT_EQ(Settings().ReadInteger("TrimSilk", "Copy", -1), 1);
        // The box has to be clear again for the next pass, or its click would untick it and the
        // copy flag would come back as 0.
        Settings().WriteInteger("TrimSilk", "Copy", 0);
    }
}

// OK depends on both fields at once: a good length does not enable it while the clearance is still
// "x", and mending the clearance does.
TEST_F(ToolOptions, TrimSilkscreenKeepsOkDisabledWhileEitherLengthIsInvalid) {
    driver.answer("TTrimSilkscreenDlg", [](Form& f) {
        f.type("ClearanceEdt", "x");
        EXPECT_FALSE(f.find("OKBtn").Enabled());
        f.type("LengthEdt", "0.02");
        EXPECT_FALSE(f.find("OKBtn").Enabled());
        f.type("ClearanceEdt", "0.01");
        EXPECT_TRUE(f.find("OKBtn").Enabled());
        f.cancel();
    });
    double clearance = 9, length = 9;
    int32_t copy = 9;
    EXPECT_EQ(QUILLON_RunTrimSilkscreenDialog(&clearance, &length, &copy), 0);
    EXPECT_EQ(clearance, 9);
    EXPECT_EQ(Settings().ReadString("TrimSilk", "Clear", "(none)"), "(none)");
}

} // namespace
