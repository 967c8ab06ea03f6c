// The modify / change dialog as a user works it, against the engine stand-in.
#include "camdata/ApertureShapes.h"
#include "camdata/QuillonUtils.h"
#include "camdata/SettingsFile.h"
#include "dialogs/editing/modify/ModifyExports.h"
#include "dialogs/editing/modify/ModifyTexts.h"
#include "fixtures/DialogEngineTest.h"
#include "platform/ui/driver/UserDriver.h"
#include "platform/win/PrivateProfile.h"

#include <gtest/gtest.h>

namespace dialogs {
namespace {

using ui::driver::Form;

class ModifyDialog : public DialogUserTest {
protected:
    void SetUp() override {
        DialogUserTest::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so without this check
        // the lines below would go on to use a document that may not have been set up.
        if (HasFatalFailure()) return;
        Document().Layers[1].Name = "Top";
        Document().Layers[2].Name = "Bottom";
        // D-codes are the aperture index plus 10. The 500 engine units appear in the list text as
        // 0.0500.
        Round(2, 500); // D12
    }
    // Sets the diameter and both extents alike, so a reader of any of the three finds the same
    // size.
    void Round(size_t index, double diameter) {
        camvyro::TEngineAperture& a = Document().Apertures[index];
        a.Shape = kShapeRound;
        a.Diameter = a.XExtent = a.YExtent = diameter;
    }
    static std::string Setting(const char* key) {
        return win::ReadProfileString("CAMVyro.INI", "Modify", key, "none");
    }
    // Runs the dialog with the user's actions; answers the export's result and its two values.
    struct TRun {
        int32_t Result, DCode, Layer;
    };
    // Presses OK after the given actions, so act must leave the dialog open.
    TRun Run(std::function<void(Form&)> act) {
        driver.answer("TModifyDlg", [act](Form& f) {
            act(f);
            f.ok();
        });
        // Both values start at -5, which is neither a choice nor the 0 that stands for "not
        // chosen", so a value left alone can be recognised.
        TRun run{0, -5, -5};
        run.Result = QUILLON_RunModifyDialog(&run.DCode, &run.Layer);
        return run;
    }
};

TEST_F(ModifyDialog, AnExistingDCodeAndLayerAreHandedBack) {
    const TRun run = Run([](Form& f) {
        EXPECT_EQ(f.form().Caption(), "Modify / Change");
        EXPECT_EQ(f.find("LayerCbx").Text(), "");
        f.select("DCodeCbx", "D12    Round    0.0500 : 0.0500");
    });
    EXPECT_EQ(run.Result, 1);
    EXPECT_EQ(run.DCode, 12);
    // When the dialog succeeds, the part that was not chosen is written as 0 rather than left at
    // -5.
    EXPECT_EQ(run.Layer, 0);
    EXPECT_EQ(Setting("CreateDcode"), "0");

    const TRun layer = Run([](Form& f) { f.select("LayerCbx", "L2: Bottom"); });
    EXPECT_EQ(layer.Result, 1);
    // The D12 chosen in the first run does not carry over into the second.
    EXPECT_EQ(layer.DCode, 0);
    EXPECT_EQ(layer.Layer, 2);
}

TEST_F(ModifyDialog, NothingChosenTellsTheUserAndWritesNothingBack) {
    // The message comes up while Run presses OK, so its answer has to be queued beforehand.
    driver.answerMessage("No New Modifications have been Made,\nthus Nothing will be done!", "OK");
    const TRun run = Run([](Form&) {});
    EXPECT_EQ(run.Result, 0);
    // With a result of 0 neither value is touched, unlike the 0 written for a single part that was
    // not chosen.
    EXPECT_EQ(run.DCode, -5);
    EXPECT_EQ(run.Layer, -5);
    // The choice is stored all the same.
    EXPECT_EQ(Setting("CreateDcode"), "0");
}

// A round or square shape takes its second size from the first. A donut's second size becomes
// three quarters of the first: 0.05 gives 0.0375. Rectangles keep both sizes, and a zero size
// empties the field.
TEST_F(ModifyDialog, TheSizeIsRewrittenByTheChosenShape) {
    struct Case {
        const char* shape;
        const char* typed;
        const char* shown;
    } cases[] = {{"Round", "0.05", "0.0500:0.0500"},
                 {"Donut", "0.05", "0.0500:0.0375"},
                 {"Rectangle Rounded", "0.05:0.02", "0.0500:0.0200"},
                 {"Square", "0.05:0.02", "0.0500:0.0500"},
                 {"Rectangle", "0.05:0.02", "0.0500:0.0200"},
                 {"Oblong", "0:0.02", ""}};
    for (const Case& c : cases) {
        Run([&c](Form& f) {
            f.click("UseDcodeChckBox");
            f.select("ShapeCbx", c.shape);
            f.type("SizeEdt", c.typed);
            // The text is rewritten when the field is left, so the focus has to move before the
            // text is compared.
            f.focus("LayerCbx");
            EXPECT_EQ(f.find("SizeEdt").Text(), c.shown) << c.shape;
            // Gives the OK in Run a chosen layer, even in the case where the size came out empty.
            f.select("LayerCbx", "L1: Top");
        });
    }
}

TEST_F(ModifyDialog, ANewShapeFindsOrCreatesItsDCodeAndMakesItCurrent) {
    const TRun run = Run([](Form& f) {
        f.click("UseDcodeChckBox");
        EXPECT_FALSE(f.find("DCodeCbx").Enabled());
        EXPECT_TRUE(f.find("ShapeCbx").Enabled());
        f.select("ShapeCbx", "Polygon");
        f.type("SizeEdt", "0.08");
    });
    ASSERT_EQ(run.Result, 1);
    // A D-code below 10 would make the index below negative, and the cast to size_t would turn it
    // into a huge one.
    ASSERT_GE(run.DCode, 10);
    const camvyro::TEngineAperture& made = Document().Apertures[size_t(run.DCode - 10)];
    // The list text "Polygon" stands for the shape constant kShapePoex.
    EXPECT_EQ(made.Shape, kShapePoex);
    // CurrentAperture holds the index, not the D-code, hence the 10 taken off.
    EXPECT_EQ(Document().CurrentAperture, run.DCode - 10);
    EXPECT_EQ(Setting("CreateDcode"), "1");
    EXPECT_EQ(Setting("Shape"), "Polygon");
    EXPECT_EQ(run.Layer, 0);
}

TEST_F(ModifyDialog, ANewLayerTakesTheFirstFreeNumber) {
    // SetUp has named layers 1 and 2, so with 3 to 7 taken the first free number is 8.
    for (int32_t n = 3; n <= 7; ++n) Document().Layers[size_t(n)].Name = "L";
    const TRun run = Run([](Form& f) { f.select("LayerCbx", "New Layer"); });
    EXPECT_EQ(run.Result, 1);
    EXPECT_EQ(run.Layer, 8);
    EXPECT_EQ(Document().Layers[8].Name, "Layer8");
    EXPECT_EQ(Document().Layers[8].FileName, "Layer8");
    EXPECT_EQ(Document().CurrentLayer, 8);
}

TEST_F(ModifyDialog, NoFreeLayerCreatesNoLayer) {
    // Names every remaining layer up to 500, so that no number is left for a new one.
    for (size_t n = 3; n <= 500; ++n) Document().Layers[n].Name = "L";
    const TRun run = Run([](Form& f) {
        f.select("DCodeCbx", "D12    Round    0.0500 : 0.0500");
        f.select("LayerCbx", "New Layer");
    });
    // The chosen D-code is enough for OK to succeed; the layer that could not be made is handed
    // back as 0.
    EXPECT_EQ(run.Result, 1);
    EXPECT_EQ(run.DCode, 12);
    EXPECT_EQ(run.Layer, 0);
    // Layer 0 must not be named in place of a free one.
    EXPECT_EQ(Document().Layers[0].Name, "");
}

// Numbers below 10 are no D-codes and give 0, as do texts without a number. All digits count here,
// so D10000 gives 10000, while DCodeFromListText of the pattern dialog gives 1000 for it.
TEST(ModifyTexts, DCodeNumbersAreReadFromTheListTexts) {
    struct Case {
        const char* text;
        int32_t dcode;
    } cases[] = {{"D12    Round    0.0500 : 0.0500", 12},
                 {"D123    Round", 123},
                 {"D1234    Round", 1234},
                 {"D10000    Round", 10000},
                 {"D9    Round", 0},
                 {"Dx    Round", 0},
                 {"", 0}};
    for (const Case& c : cases) EXPECT_EQ(DCodeFromItemText(c.text), c.dcode) << c.text;
}

TEST(ModifyTexts, ListTextsShowCustomNamesRotationsAndDocumentUnits) {
    TApertureRecord custom;
    custom.Shape = kShapeCustom;
    custom.CustomName = "PAD1*1,1,0.05,0,0*";
    // The first argument is the aperture index, so 0 shows as D10. Of the custom name only the
    // part before the first '*' is shown.
    EXPECT_EQ(DCodeItemText(0, custom, 10000.0), "D10    Custom    PAD1");
    TApertureRecord rect;
    rect.Shape = kShapeRectangle;
    rect.Width = 3937;
    rect.Height = 1968.5;
    rect.XExtent = 3937, rect.YExtent = 1968.5;
    rect.Rotation = 45;
    // The last argument is the number of engine units in one display unit: 3937 units at 393.7 to
    // the millimetre show as 10.0000, and 1968.5 as 5.0000. The rotation follows as a third
    // number.
    EXPECT_EQ(DCodeItemText(5, rect, kUnitsPerMillimetre), "D15    Rectangle    10.0000 : 5.0000 : 45.0");
}

} // namespace
} // namespace dialogs
