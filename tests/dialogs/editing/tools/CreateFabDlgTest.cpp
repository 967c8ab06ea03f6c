// The fabrication drawing options over the engine stand-in: the board size shown, where the
// sheet goes and when the user is warned.
#include "ToolsDialogTest.h"
#include "dialogs/editing/tools/ToolsExports.h"

#include <functional>

namespace {

using ui::driver::Form;

// The cases are written in mils, while primitive paths hold micro-inches.
constexpr double kMicroInchPerMil = 1000;

// A test draws an image into the document, runs the dialog through its exported function and
// checks the BuildFab section. The sheet's rectangle is stored there in mils, and a run returns 1
// when accepted and 0 when given up or refused.
class CreateFabDlg : public ToolsDialogTest {
protected:
    // A primitive drawn from one corner to the other, in mils.
    int32_t AddLine(double x1, double y1, double x2, double y2, int32_t dcode = 10) {
        camvyro::TEnginePrimitive p;
        p.DCode = dcode;
        p.Path = {{x1 * kMicroInchPerMil, y1 * kMicroInchPerMil},
                  {x2 * kMicroInchPerMil, y2 * kMicroInchPerMil}};
        return Control().AddPrimitive(document, p);
    }
    int32_t Run(std::function<void(Form&)> user) {
        driver.answer("TCreateFabDlg", std::move(user));
        return QUILLON_RunCreateFabDialog();
    }
    static void Ok(Form& f) { f.ok(); }
    // Joins the four stored edges in the order left, top, right, bottom, so that one comparison
    // covers the whole sheet.
    std::string Rect() const {
        return Stored("BuildFab", "RectLeft") + "," + Stored("BuildFab", "RectTop") + "," +
               Stored("BuildFab", "RectRight") + "," + Stored("BuildFab", "RectBottom");
    }
};

TEST_F(CreateFabDlg, ShowsTheOutlineLessItsLineWidthInTheDocumentsUnits) {
    // The corners are 2000 by 1500 mils apart. Less the 10 mil line that leaves 1990 by 1490,
    // shown as 1.990 by 1.490 inches, or 50.546 by 37.846 mm after multiplying by 25.4.
    Document().OutlineHead = AddLine(1000, 500, 3000, 2000, 12);
    // Slot 0 belongs to D10, so D12 is slot 2. The extent counts tenths of a mil.
    Document().Apertures[2].XExtent = 100; // D12: 10 mils
    struct Case {
        int32_t units;
        const char *x, *y;
    } cases[] = {{0, "1.990", "1.490"}, {1, "50.546", "37.846"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        Document().Units = c.units;
        ASSERT_EQ(Run([&c](Form& f) {
                      EXPECT_EQ(f.form().Caption(), "Create NC Drawing");
                      EXPECT_EQ(f.find("XDimEdt").Text(), c.x);
                      EXPECT_EQ(f.find("YDimEdt").Text(), c.y);
                      EXPECT_TRUE(Checked(f, "ASizeRadioBtn"));
                      f.type("CompanyEdt", "Acme");
                      f.ok();
                  }),
                  1);
        EXPECT_EQ(Stored("BuildFab", "PCBWidth"), c.x);
        EXPECT_EQ(Stored("BuildFab", "PCBHeight"), c.y);
        EXPECT_EQ(Stored("BuildFab", "Company"), "Acme");
        EXPECT_EQ(Stored("BuildFab", "Size"), "0");
    }
}

// The sheet reaches 3000 mils further to the right of the image's centre than to the left. In the
// first case the centre is x 2500: 5250 to the left gives -2750 and 8250 to the right gives 10750.
// The E sheet around x 100000 takes 21500 and 24500.
TEST_F(CreateFabDlg, CentresTheSheetOnTheImageWithRoomForTheTitle) {
    struct Case {
        const char* name;
        int32_t size;
        double x1, y1, x2, y2;
        const char* rect;
    } cases[] = {
        {"A at the origin", 0, 0, 0, 5000, 4000, "-2750,-2000,10750,7000"},
        {"A around (20000, 10000)", 0, 18000, 9000, 22000, 11000, "14750,5000,28250,15000"},
        {"E at x 100000", 4, 99000, 0, 101000, 1000, "78500,-16000,124500,18000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous line has to go, or it would stretch the image and shift its centre.
        Document().Primitives.clear();
        Document().PrimitiveAt.clear();
        AddLine(c.x1, c.y1, c.x2, c.y2);
        // The size is preset in the settings file, 0 for A and 4 for E, so the script only has to
        // press OK.
        dialogs::SettingsFile().WriteInteger("BuildFab", "Size", c.size);
        ASSERT_EQ(Run(Ok), 1);
        EXPECT_EQ(Rect(), c.rect);
    }
    EXPECT_TRUE(driver.failures().empty());
}

TEST_F(CreateFabDlg, AnImageAsWideAsTheSheetAsksBeforeItGoesOn) {
    // 10500 is the A sheet's 13500 less the extra 3000 on the right. An image of exactly that
    // width already raises the question.
    AddLine(0, 0, 10500, 1000);
    driver.answerMessage("The PCB Image is Larger than the Fab Drawing you Selected.", "No");
    ASSERT_EQ(Run([](Form& f) {
                  f.type("PhoneNoEdt", "555");
                  f.ok();
              }),
              0);
    // The title data is kept; the sheet is not.
    EXPECT_EQ(Stored("BuildFab", "PN"), "555");
    EXPECT_EQ(Stored("BuildFab", "RectLeft"), "(none)");

    driver.answerMessage("The PCB Image is Larger than the Fab Drawing you Selected.", "Yes");
    ASSERT_EQ(Run(Ok), 1);
    // The image's centre is x 5250, so the sheet starts at 0, flush with the image, and ends at
    // 13500.
    EXPECT_EQ(Rect(), "0,-3500,13500,5500");
}

TEST_F(CreateFabDlg, ASheetBeyondTheExtentsIsRefused) {
    // The image is centred on x 110000, which would put the E sheet's right edge at 134500. The E
    // case above, ending at 124500, is still accepted.
    AddLine(109000, 0, 111000, 1000);
    dialogs::SettingsFile().WriteInteger("BuildFab", "Size", 4);
    driver.answerMessage("will not properly fit\nwithin the extents.", "OK");
    ASSERT_EQ(Run(Ok), 0);
    EXPECT_EQ(Stored("BuildFab", "RectRight"), "(none)");
    EXPECT_EQ(Stored("BuildFab", "Size"), "4");
    // Shows that the message really came up. The result 0 alone could also come from a run that
    // ended for another reason.
    EXPECT_TRUE(driver.unusedAnswers().empty());
}

} // namespace
