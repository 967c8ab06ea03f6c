// The aperture table editor as a user works it over the engine stand-in's aperture table:
// what the grid shows, what an edit of a cell changes, and what OK hands back.
#include "ApertureEngine.h"
#include "camdata/ApertureShapes.h"
#include "dialogs/output/apertures/AperturesExports.h"

#include <functional>

namespace {

using namespace dialogs;
using ui::driver::Form;
using ui::packs::TAdvStringGrid;

// Drives the aperture table editor through a scripted user: tests seed the engine's aperture
// table, run the dialog, compare grid cells inside the user's callback and then check the table
// once the dialog has returned. The engine stores 1/10000 inch while the grid shows mils outside
// import mode, so 200 appears as 20.000. An aperture's table index is its D-code less 10 and its
// grid row is one more, since row 0 holds the headings. OK writes the edits back and returns 1;
// Cancel returns 0.
class AperturesDlg : public ApertureEditorTest {};

// D-code 13 is the first aperture with the undefined shape, so the editor opens on row 13 - 9 = 4
// and the goto box reads 13. D-code 14 has a shape but no size, which leaves its size cell empty.
TEST_F(AperturesDlg, ShowsEveryDCodeAndStartsOnTheFirstUndefinedAperture) {
    Define(10, kShapeRound, 200, 200);
    // A primitive drawn with D-code 10 earns it the degree mark in the first column; the unused
    // D-code 11 is padded with blanks only.
    Use(10);
    Define(11, kShapeRectangle, 400, 200, 45);
    Define(12, kShapeThermal, 500, 300);
    // Define sets no spoke fields, so they are seeded here. The width of 100 units becomes the
    // 10.0 mils at the end of "45.0,4,10.0".
    Aperture(12).SpokeAngle = 45, Aperture(12).SpokeCount = 4, Aperture(12).SpokeWidth = 100;
    Define(13, kShapeUndefined, 0, 0);
    Define(14, kShapeRound, 0, 0);
    EXPECT_EQ(Run([](Form& f) {
                  TAdvStringGrid& g = Grid(f);
                  EXPECT_EQ(f.form().Caption(), "Edit Apertures");
                  // One heading row plus a row for each D-code from 10 to 9999: 1 + 9990 = 9991.
                  EXPECT_EQ(g.RowCount(), 9991);
                  EXPECT_EQ(g.Cells(kDCode, 0), "DCode #");
                  EXPECT_EQ(g.Cells(kDCode, 1), " 10°");
                  EXPECT_EQ(g.Cells(kDCode, 2), "  11");
                  EXPECT_EQ(g.Cells(kDCode, 9990), "9999");
                  EXPECT_EQ(g.Cells(kSize, 1), "20.000:20.000"); // mils
                  EXPECT_EQ(g.Cells(kRotation, 2), "45.0");
                  EXPECT_EQ(g.Cells(kRotation, 1), "");
                  EXPECT_EQ(g.Cells(kParams, 3), "45.0,4,10.0");
                  EXPECT_EQ(g.Cells(kShape, 4), "Undefined");
                  EXPECT_EQ(g.Cells(kSize, 5), ""); // a zero size shows nothing
                  EXPECT_EQ(g.Cells(kShape, 6), "");
                  EXPECT_EQ(g.Row(), 4);
                  EXPECT_EQ(f.find("teGotoEdt").Text(), "13");
                  EXPECT_TRUE(f.find("teNextUndefBtn").Enabled());
                  EXPECT_EQ(g.CellHint(kSize, 1), "Aperture Size (Diameter) Units: mils");
                  EXPECT_EQ(g.CellHint(kParams, 3),
                            "Spoke Angle: 45.0\n\rNumber Of Spokes: 4\n\rSpokes Gap: 10.0 mils");
                  EXPECT_EQ(g.CellAlignment(kDCode, 7), ui::packs::gaCenter);
                  f.cancel();
              }),
              0);
    EXPECT_EQ(Document().CurrentAperture, 0); // Cancel writes nothing
}

// CurrentAperture is a zero-based table index, so 1 means D-code 11, which stands on row 2. The
// button for the next undefined aperture is disabled because there is none to go to.
TEST_F(AperturesDlg, WithoutUndefinedAperturesStartsOnTheEnginesCurrentOne) {
    Define(11, kShapeOctagon, 400, 400);
    Document().CurrentAperture = 1;
    Run([](Form& f) {
        EXPECT_EQ(Grid(f).Row(), 2);
        EXPECT_FALSE(f.find("teNextUndefBtn").Enabled());
        EXPECT_TRUE(f.find("teModifyParamsBtn").Enabled());
        f.cancel();
    });
}

TEST_F(AperturesDlg, ANewShapeAdjustsSizeRotationAndParameters) {
    struct Case {
        int32_t dcode, shape;
        double x, y, rotation;
        const char *pick, *size, *rotationText, *params;
    };
    // Donut keeps X as the outer diameter and makes the inner one three quarters of it,
    // 10.000:7.500. Round takes X for both sides and drops the rotation, while Octagon keeps
    // 40.000:20.000 and its 30 degrees. Shapes with parameters get defaults. The empty pick clears
    // only the shape cell: size, rotation and parameters stay on show.
    const Case cases[] = {
        {20, kShapeRectangle, 100, 200, 0, "Donut", "10.000:7.500", "", ""},
        {21, kShapeRectangle, 100, 200, 30, "Round", "10.000:10.000", "", ""},
        {22, kShapeRectangle, 400, 200, 30, "Octagon", "40.000:20.000", "30.0", "5.0"},
        {23, kShapeRectangle, 400, 200, 0, "Rectangle Rounded", "40.000:20.000", "", "5.0,15"},
        {24, kShapeRectangle, 500, 300, 0, "Thermal", "50.000:30.000", "", "45.0,4,10.0"},
        {25, kShapeRound, 1000, 1000, 0, "Moire", "100.000:100.000", "", "5.0,10.0,4,5.0"},
        {26, kShapeOctagon, 400, 400, 30, "", "40.000:40.000", "30.0", "10.00"},
    };
    for (const Case& c : cases) Define(c.dcode, c.shape, c.x, c.y, c.rotation);
    // Define does not touch the corner width, so the value behind "10.00" is set separately: 100
    // units are 10 mils.
    Aperture(26).CornerWidth = 100;
    ASSERT_EQ(Run([&](Form& f) {
                  for (const Case& c : cases) {
                      SCOPED_TRACE(c.pick);
                      const int32_t row = RowOf(c.dcode);
                      ui::driver::pickInCell(f, kGrid, kShape, row, c.pick);
                      EXPECT_EQ(Grid(f).Cells(kShape, row), c.pick);
                      EXPECT_EQ(Grid(f).Cells(kSize, row), c.size);
                      EXPECT_EQ(Grid(f).Cells(kRotation, row), c.rotationText);
                      EXPECT_EQ(Grid(f).Cells(kParams, row), c.params);
                  }
                  f.ok();
              }),
              1);
    EXPECT_EQ(Aperture(20).Shape, kShapeDonut);
    EXPECT_DOUBLE_EQ(Aperture(20).OuterDiameter, 100);
    EXPECT_DOUBLE_EQ(Aperture(20).InnerDiameter, 75);
    EXPECT_DOUBLE_EQ(Aperture(22).CornerWidth, 50);
    EXPECT_DOUBLE_EQ(Aperture(22).Rotation, 30);
    EXPECT_EQ(Aperture(23).Corners, 15);
    EXPECT_EQ(Aperture(26).Shape, kNoAperture); // the empty shape is written as no aperture
}

TEST_F(AperturesDlg, SizeAndRotationTextsAreCheckedAndNormalised) {
    Define(30, kShapeRectangleRounded, 400, 200);
    Aperture(30).CornerRadius = 25, Aperture(30).Corners = 9;
    Define(31, kShapeRectangle, 100, 100);
    Define(32, kShapeCustom, 100, 100);
    Aperture(32).CustomText = "PAD1*1*";
    struct Case {
        int32_t dcode, col;
        const char *typed, *shown;
    };
    // The cases run in order on the same rows, so a refused text brings back what the case before
    // it left: "abc" and "5:x" return to 10.000:10.000, and 1440.1 returns to the 1440.0 just
    // accepted. "5:" uses its one number for both sides, and 0 empties the cell. The custom row
    // shows no size even after 5 is typed.
    const Case cases[] = {
        {31, kSize, "abc", "10.000:10.000"},
        {31, kSize, "5:x", "10.000:10.000"},
        {31, kSize, "5:", "5.000:5.000"},
        {31, kSize, "0", ""},
        {31, kSize, "-5", ""},
        {32, kSize, "5", ""},
        {31, kRotation, "1440", "1440.0"},
        {31, kRotation, "1440.1", "1440.0"},
        {31, kRotation, "-2e2", "-200.0"},
        {30, kSize, "40:20", "40.000:20.000"},
    };
    Run([&](Form& f) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            ui::driver::typeIntoCell(f, kGrid, c.col, RowOf(c.dcode), c.typed);
            EXPECT_EQ(Grid(f).Cells(c.col, RowOf(c.dcode)), c.shown);
        }
        // Entering a size works out the corner radius anew, even when 40:20 is what the row
        // already had: the seeded 25 units, or 2.5 mils, become 5.0.
        EXPECT_EQ(Grid(f).Cells(kParams, RowOf(30)), "5.0,9"); // the corner mask stays
        f.ok();
    });
    EXPECT_DOUBLE_EQ(Aperture(30).CornerRadius, 50);
    EXPECT_DOUBLE_EQ(Aperture(31).Width, 0); // an emptied size leaves no size
    EXPECT_DOUBLE_EQ(Aperture(31).Rotation, -200);
}

TEST_F(AperturesDlg, AnEditMakesTheRowCurrentExceptInImportMode) {
    for (uint8_t importMode : {0, 1}) {
        SCOPED_TRACE(int(importMode));
        // Both passes share one document. The first leaves the current aperture at 30 and D-code
        // 40 defined, so both are reset before the dialog runs again.
        Document().CurrentAperture = 5;
        Aperture(40) = {};
        ASSERT_EQ(Run(
                      [](Form& f) {
                          EXPECT_EQ(Grid(f).Cells(kDCode, 1), "  10");
                          ui::driver::pickInCell(f, kGrid, kShape, RowOf(40), "Round");
                          // The typed 25 is read in the grid's unit: 25 mils are stored as 250,
                          // and in import mode 25 inches as 250000.
                          ui::driver::typeIntoCell(f, kGrid, kSize, RowOf(40), "25");
                          ui::driver::clickCell(f, kGrid, kShape, RowOf(41)); // an empty row
                          f.ok();
                      },
                      importMode),
                  1);
        EXPECT_EQ(Aperture(40).Shape, kShapeRound);
        // Import mode shows inches.
        EXPECT_DOUBLE_EQ(Aperture(40).Diameter, importMode ? 250000 : 250);
        // D-code 40 has index 40 - 10 = 30. The later click on the empty row of D-code 41 does not
        // make 31 current, and import mode leaves the 5 set before the run.
        EXPECT_EQ(Document().CurrentAperture, importMode ? 5 : 30);
    }
}

// The cell shows a block name only up to its first "*", but OK stores the full text again, so
// picking PAD2 writes "PAD2*2*". The size cell of a custom row cannot be edited; after the pick it
// shows 10.000:10.000, the size seeded on D-code 51, which names the same block.
TEST_F(AperturesDlg, ACustomRowTakesTheSizeOfTheBlockItNames) {
    Define(50, kShapeCustom, 300, 200);
    Aperture(50).CustomText = "PAD1*1*";
    Define(51, kShapeCustom, 100, 100);
    Aperture(51).CustomText = "PAD2*2*";
    Document().Blocks = {"PAD1*1*", "PAD2*2*"};
    Run([](Form& f) {
        TAdvStringGrid& g = Grid(f);
        EXPECT_EQ(g.Cells(kParams, RowOf(50)), "PAD1");
        EXPECT_FALSE(g.CanEdit(kSize, RowOf(50)));
        ui::driver::pickInCell(f, kGrid, kParams, RowOf(50), "PAD2");
        EXPECT_EQ(g.Cells(kSize, RowOf(50)), "10.000:10.000");
        f.ok();
    });
    EXPECT_EQ(Aperture(50).CustomText, "PAD2*2*");
}

} // namespace
