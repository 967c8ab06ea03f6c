// The commands around the aperture grid: go to, next undefined, delete unused, filters, the
// row clipboard, the keys and menus, and the shape parameters dialog.
#include "ApertureEngine.h"
#include "camdata/ApertureShapes.h"
#include "dialogs/output/apertures/AperturesExports.h"
#include "platform/ui/PopupMenu.h"

#include <functional>

namespace {

using namespace dialogs;
using ui::driver::Form;
using ui::packs::TAdvStringGrid;

// Grid rows follow the D-code with the heading as row 0: D10 is row 1 and D9999 is row 9990, so a
// row is the D-code less 9. The document counts apertures from 0, so D10 is index 0 there.
class ApertureCommands : public ApertureEditorTest {
protected:
    static void Press(Form& f, ui::WORD key, ui::TShiftState shift = 0) {
        // Keys go to the focused control, so the grid needs the focus before a shortcut is
        // pressed.
        f.focus(kGrid);
        f.press(key, shift);
    }
};

TEST_F(ApertureCommands, GoToHoldsTheDCodeInsideTheTable) {
    // Too small a number and text that is no number both lead to the first row, D10. 1234 lies
    // inside the table and gives 1234 - 9 = 1225.
    const std::pair<const char*, int32_t> cases[] = {{"5", 1}, {"abc", 1}, {"9999", 9990}, {"1234", 1225}};
    Run([&](Form& f) {
        for (auto [typed, row] : cases) {
            SCOPED_TRACE(typed);
            f.type("teGotoEdt", typed);
            f.click("teGotoBtn");
            EXPECT_EQ(Grid(f).Row(), row);
        }
        // Enter in the edit field works like the button and does not close the dialog.
        f.type("teGotoEdt", "20");
        f.enter();
        EXPECT_EQ(Grid(f).Row(), RowOf(20));
        f.type("teGotoEdt", "1234");
        f.click("teGotoBtn");
        f.ok();
    });
    // OK stores the selected row as the current aperture, as an index: 1234 - 10 = 1224.
    EXPECT_EQ(Document().CurrentAperture, 1224);
}

TEST_F(ApertureCommands, NextUndefinedWrapsAndGivesUpWhenNoneIsLeft) {
    Define(15, kShapeUndefined, 0);
    Define(18, kShapeUndefined, 0);
    Run([](Form& f) {
        // The dialog opens on the first undefined aperture, so the first click already moves on to
        // D18 and the second wraps round to D15.
        EXPECT_EQ(Grid(f).Row(), RowOf(15));
        f.click("teNextUndefBtn");
        EXPECT_EQ(Grid(f).Row(), RowOf(18));
        f.click("teNextUndefBtn");
        EXPECT_EQ(Grid(f).Row(), RowOf(15));
        ui::driver::pickInCell(f, kGrid, kShape, RowOf(15), "Round");
        ui::driver::pickInCell(f, kGrid, kShape, RowOf(18), "Round");
        // With both rows given a shape, this search finds nothing and the button disables itself.
        f.click("teNextUndefBtn");
        EXPECT_FALSE(f.find("teNextUndefBtn").Enabled());
        f.cancel();
    });
}

// D11 is the one defined row without a use and is emptied. D12 stays because it is used, although
// it is still undefined.
TEST_F(ApertureCommands, DeleteUnusedClearsEveryUnusedRowAndOkWritesThemAsNoAperture) {
    Define(10, kShapeRound, 100);
    Define(11, kShapeRound, 100);
    Define(12, kShapeUndefined, 0);
    Use(10);
    Use(12);
    Control().SetLogging(false);
    Run([](Form& f) {
        f.click("teDeleteUnusedBtn");
        EXPECT_EQ(Grid(f).Cells(kShape, 1), "Round");
        EXPECT_EQ(Grid(f).Cells(kShape, 2), "");
        EXPECT_EQ(Grid(f).Cells(kSize, 2), "");
        EXPECT_EQ(Grid(f).Cells(kShape, 3), "Undefined");
        f.ok();
    });
    EXPECT_EQ(Aperture(10).Shape, kShapeRound);
    EXPECT_EQ(Aperture(11).Shape, kNoAperture);
    EXPECT_EQ(Aperture(12).Shape, kShapeUndefined);
}

// Nothing here is drawn with these apertures. D30, D31 and D40 are kept as the document's polygon
// apertures and D9500 and D9999 as tools, while D11 has no such role and goes.
TEST_F(ApertureCommands, DeleteUnusedKeepsToolAndPolygonApertures) {
    Document().PolyApertures = {30, 31, 40, 41};
    for (int32_t dcode : {11, 30, 31, 40, 9500, 9999}) Define(dcode, kShapeRound, 100);
    Control().SetLogging(false);
    Run([](Form& f) {
        f.click("teDeleteUnusedBtn");
        f.ok();
    });
    EXPECT_EQ(Aperture(11).Shape, kNoAperture);
    for (int32_t dcode : {30, 31, 40, 9500, 9999}) EXPECT_EQ(Aperture(dcode).Shape, kShapeRound) << dcode;
}

// The selection D60 to D62 holds a custom row in the middle, so the clipboard gets two lines,
// Round and Square. The later pastes all depend on those two lines until the cut replaces them.
TEST_F(ApertureCommands, CopyLeavesCustomRowsOutAndPasteFitsOrDoesNothing) {
    Define(60, kShapeRound, 100);
    Define(61, kShapeCustom, 100);
    Aperture(61).CustomText = "PAD1*1*";
    Define(62, kShapeSquare, 200);
    Use(101);
    ASSERT_EQ(Run([&](Form& f) {
                  TAdvStringGrid& g = Grid(f);
                  ui::driver::clickCell(f, kGrid, kShape, RowOf(62));
                  ui::driver::clickCell(f, kGrid, kShape, RowOf(60), ui::ssShift); // dragged upwards
                  f.clickAt(kGrid, {10, 10}, 0, ui::mbRight);
                  EXPECT_FALSE(driver.OpenPopup() == nullptr);
                  EXPECT_EQ(driver.OpenPopup()->Name(), "teApertPopupMenu");
                  driver.chooseMenu("Copy");
                  // Two lines on the last row do not fit; one row above they do.
                  ui::driver::clickCell(f, kGrid, kShape, 9990);
                  // A paste that would run past the table is dropped as a whole; its first line is
                  // not placed either.
                  Press(f, 'V', ui::ssCtrl);
                  EXPECT_EQ(g.Cells(kShape, 9990), "");
                  ui::driver::clickCell(f, kGrid, kShape, 9989);
                  Press(f, 'V', ui::ssCtrl);
                  EXPECT_EQ(g.Cells(kShape, 9989), "Round");
                  // The grid shows sizes at a tenth of the engine's value, so a diameter of 100
                  // reads 10.000.
                  EXPECT_EQ(g.Cells(kSize, 9989), "10.000:10.000");
                  EXPECT_EQ(g.Cells(kShape, 9990), "Square");
                  // A used row is skipped together with its line.
                  ui::driver::clickCell(f, kGrid, kShape, RowOf(101));
                  // D101 is in use, so the Round line meant for it is lost and not moved down;
                  // Square still lands on D102.
                  Press(f, 'V', ui::ssCtrl);
                  EXPECT_EQ(g.Cells(kShape, RowOf(101)), "");
                  EXPECT_EQ(g.Cells(kShape, RowOf(102)), "Square");
                  // Cut clears an unused custom row without copying it.
                  ui::driver::clickCell(f, kGrid, kShape, RowOf(61));
                  Press(f, 'X', ui::ssCtrl);
                  EXPECT_EQ(g.Cells(kShape, RowOf(61)), "");
                  ui::driver::clickCell(f, kGrid, kShape, RowOf(200));
                  // The cut left the clipboard without lines, so the earlier Round and Square are
                  // not pasted here.
                  Press(f, 'V', ui::ssCtrl);
                  EXPECT_EQ(g.Cells(kShape, RowOf(200)), "");
                  f.ok();
              }),
              1);
    // Row 9989 is D9998, which shows that the pasted line reaches the document with its size.
    EXPECT_EQ(Aperture(9998).Shape, kShapeRound);
    EXPECT_DOUBLE_EQ(Aperture(9998).Diameter, 100);
    EXPECT_EQ(Aperture(9999).Shape, kShapeSquare);
    EXPECT_EQ(Aperture(61).Shape, kNoAperture);
    EXPECT_EQ(Aperture(60).Shape, kShapeRound); // copied, not cut
}

// Row counts include the heading: one used aperture gives 2 rows, and D10, D12, D15 and D16 give
// 5. Under a filter a row number no longer tells the D-code, so row 3 is D15 and row 2 is D12, and
// copy and paste must act on the apertures shown.
TEST_F(ApertureCommands, FiltersShowUsedOrDefinedRowsAndRowCommandsFollowThem) {
    Define(10, kShapeRound, 100);
    Define(12, kShapeUndefined, 0);
    Define(15, kShapeSquare, 100);
    Define(16, kShapeRound, 200);
    Use(10);
    Run([&](Form& f) {
        TAdvStringGrid& g = Grid(f);
        f.click("teDcodeFilterBtn");
        driver.chooseMenu("Used Only...");
        EXPECT_EQ(g.RowCount(), 2);
        EXPECT_FALSE(f.find("teGotoBtn").Enabled());
        EXPECT_FALSE(f.find("teNextUndefBtn").Enabled());
        f.click("teDcodeFilterBtn");
        EXPECT_FALSE(driver.OpenPopup()->Items()->Find("Used Only...")->Enabled());
        driver.chooseMenu("Used or Defined...");
        ASSERT_EQ(g.RowCount(), 5);
        EXPECT_EQ(g.Cells(kDCode, 3), "  15");
        ui::driver::clickCell(f, kGrid, kShape, 3);
        Press(f, 'C', ui::ssCtrl);
        ui::driver::clickCell(f, kGrid, kShape, 2); // D12
        Press(f, 'V', ui::ssCtrl);
        EXPECT_EQ(g.Cells(kShape, 2), "Square");
        f.click("teDcodeFilterBtn");
        driver.chooseMenu("All...");
        // 9990 apertures and the heading. The pasted shape is now found at D12's own row, so it
        // went to the aperture and not to a grid position.
        EXPECT_EQ(g.RowCount(), 9991);
        EXPECT_EQ(g.Cells(kShape, RowOf(12)), "Square");
        EXPECT_TRUE(f.find("teGotoBtn").Enabled());
        EXPECT_FALSE(f.find("teNextUndefBtn").Enabled()); // the undefined one was pasted over
        f.ok();
    });
    EXPECT_EQ(Aperture(12).Shape, kShapeSquare);
}

TEST_F(ApertureCommands, EnterOnTheParametersOfAParametricRowClosesAsOk) {
    Define(20, kShapeRound, 100);
    Define(21, kShapeThermal, 500);
    Aperture(21).InnerDiameter = 300, Aperture(21).SpokeCount = 4;
    // The answer is registered beforehand because the parameters dialog opens during the click on
    // the cell, before the script can go on.
    driver.answer("Aperture Data", [](Form& f) { f.cancel(); });
    // Enter on D20, a round aperture, moves down a row and keeps the dialog open. On D21, a
    // thermal, it closes the dialog with 1, even though the parameters dialog was cancelled.
    EXPECT_EQ(Run([](Form& f) {
                  ui::driver::clickCell(f, kGrid, kParams, RowOf(20));
                  f.enter();
                  EXPECT_FALSE(f.closed());
                  EXPECT_EQ(Grid(f).Row(), RowOf(21));                 // moved on
                  ui::driver::clickCell(f, kGrid, kParams, RowOf(21)); // opens the parameters
                  f.enter();
              }),
              1);
}

TEST_F(ApertureCommands, TheParametersDialogEditsTheCurrentRow) {
    Define(80, kShapeThermal, 500);
    Aperture(80).InnerDiameter = 300, Aperture(80).SpokeAngle = 45, Aperture(80).SpokeCount = 4;
    Aperture(80).SpokeWidth = 100;
    // Index 3 is D13, a different row from the one edited, so the final 70 shows that OK stored
    // the row chosen by the click: 80 - 10 = 70.
    Document().CurrentAperture = 3;
    driver.answer("Aperture Data", [](Form& f) {
        // Widths are shown at a tenth of the engine's value: 100 reads 10.00, and the typed 12 is
        // stored as 120.
        EXPECT_EQ(f.find("SpokeWidthEdt").Text(), "10.00");
        f.type("SpokeWidthEdt", "12");
        f.ok();
    });
    ASSERT_EQ(Run([](Form& f) {
                  ui::driver::clickCell(f, kGrid, kShape, RowOf(80));
                  EXPECT_TRUE(f.find("teModifyParamsBtn").Enabled());
                  f.click("teModifyParamsBtn");
                  // The cell lists spoke angle, count and width, already updated before the outer
                  // dialog is confirmed.
                  EXPECT_EQ(Grid(f).Cells(kParams, RowOf(80)), "45.00,4,12");
                  f.ok();
              }),
              1);
    EXPECT_DOUBLE_EQ(Aperture(80).SpokeWidth, 120);
    EXPECT_EQ(Document().CurrentAperture, 70);
}

} // namespace
