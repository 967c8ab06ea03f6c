// The tool table as a user works it over the engine stand-in's tools: what it shows, the
// D-code it makes for a new tool, the checks and clears, the table files and what OK writes.
#include "NCEngine.h"
#include "dialogs/output/nc/NCExports.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/driver/StringGridActions.h"
#include "platform/ui/driver/UserDriver.h"

#include <functional>

namespace {

using ui::driver::FileDialog;
using ui::driver::Form;

// The tests drive the tool table's grid cell by cell, then check the document and the engine's
// call log. Run queues the user's part and opens the dialog in one step, so answers to messages
// and file dialogs have to be queued before it. Grid row n holds tool n, row 0 the headings. Edits
// stay in the grid until OK writes them. Cells show inches or millimetres after the document's
// units, while the document keeps sizes in ten-thousandths of an inch.
constexpr const char* kGrid = "MillTableGrid";
// Grid columns from left to right. They start at 1 because column 0 holds the tool number.
enum : int32_t { kSize = 1, kComp, kFeed, kSpeed, kZAxis, kPlated, kDCode, kComments };

// Starts every test with one complete tool; further tools, apertures and primitives are added by
// the tests that need them.
class ToolTableDlg : public NCEngineTest {
protected:
    void SetUp() override {
        NCEngineTest::SetUp();
        // Tool 1 refers to D9500, a round aperture of its size.
        camvyro::TEngineTool& t = SeedTool(1, 320, 9500, 350, 100);
        t.Feed = 10, t.Speed = 20000, t.Comments = "Via";
        // D9500 sits at index 9490, its number less 10. Shape 7 is the one the grid shows as
        // Round, and both extents match the tool's size of 320.
        auto& aperture = Document().Apertures[9490];
        aperture.Shape = 7, aperture.XExtent = aperture.YExtent = 320;
    }
    // Returns what the dialog call returns, 1 after OK and 0 after Cancel. The user's part has run
    // by then, so it may capture the test's locals by reference.
    int32_t Run(std::function<void(Form&)> user, uint8_t kind = 1) {
        driver.answer("Tool Table", std::move(user));
        return QUILLON_RunToolTableDialog(document, kind);
    }
    static ui::packs::TAdvStringGrid& Grid(Form& f) { return ui::driver::findGrid(f, kGrid); }
    // The state comes back through the last argument. It starts at false, so a row for which the
    // grid reports nothing counts as not plated.
    static bool Plated(Form& f, int32_t row) {
        bool checked = false;
        Grid(f).GetCheckBoxState(kPlated, row, checked);
        return checked;
    }

    ui::driver::TUserDriver driver;
};

// The same stored 320 reads 0.0320 in inches and, times 25.4, 0.8128 in millimetres, both in the
// size column and in the D-code's text. Feed and speed read the same in either unit.
TEST_F(ToolTableDlg, ShowsTheToolsInTheDocumentsUnits) {
    struct Case {
        int32_t units;
        const char* sizeHeading;
        const char* size;
        const char* dcode;
    };
    const Case cases[] = {{0, "Size (Inch)", "0.0320", "9500  Round  0.0320 : 0.0320"},
                          {1, "Size (mm.)", "0.8128", "9500  Round  0.8128 : 0.8128"}};
    // One unplated tool beside the plated tool 1 lets both hints be checked.
    Document().Tools[2].Plate = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        Document().Units = c.units;
        EXPECT_EQ(Run([&c](Form& f) {
                      auto& g = Grid(f);
                      EXPECT_EQ(f.form().Caption(), "Tool Table");
                      EXPECT_EQ(g.Cells(kSize, 0), c.sizeHeading);
                      EXPECT_EQ(g.Cells(0, 1), " 1");
                      EXPECT_EQ(g.Cells(kSize, 1), c.size);
                      EXPECT_EQ(g.Cells(kFeed, 1), "10.0");
                      EXPECT_EQ(g.Cells(kSpeed, 1), "20000.0");
                      EXPECT_EQ(g.Cells(kDCode, 1), c.dcode);
                      EXPECT_EQ(g.Cells(kComments, 1), "Via");
                      EXPECT_TRUE(Plated(f, 1));
                      EXPECT_EQ(g.Cells(kSize, 2), ""); // nothing shown for 0
                      EXPECT_EQ(g.CellHint(kPlated, 1), "Plated Hole");
                      EXPECT_EQ(g.CellHint(kPlated, 2), "Non-Plated Hole");
                      f.cancel();
                  }),
                  0);
    }
}

// Typing a size into an empty tool also fills the compensation and creates an aperture. D9500 is
// taken by tool 1, so the new one is D9501. On OK 0.025 inch becomes 250, and the comment is
// stored with each word capitalised.
TEST_F(ToolTableDlg, ASizeTypedIntoANewToolMakesARoundDCodeAndOkWritesIt) {
    ASSERT_EQ(Run([](Form& f) {
                  ui::driver::typeIntoCell(f, kGrid, kSize, 2, "0.025");
                  auto& g = Grid(f);
                  EXPECT_EQ(g.Cells(kSize, 2), "0.0250");
                  EXPECT_EQ(g.Cells(kComp, 2), "0.0250");
                  EXPECT_EQ(g.Cells(kDCode, 2), "9501  Round  0.0250 : 0.0250");
                  // A tool that had a size keeps its D-code.
                  ui::driver::typeIntoCell(f, kGrid, kSize, 1, "0.04");
                  EXPECT_EQ(g.Cells(kDCode, 1), "9500  Round  0.0320 : 0.0320");
                  ui::driver::typeIntoCell(f, kGrid, kComments, 2, "small VIAS");
                  f.ok();
              }),
              1);
    const camvyro::TEngineTool& t = Document().Tools[2];
    EXPECT_DOUBLE_EQ(t.Size, 250);
    EXPECT_DOUBLE_EQ(t.Comp, 250);
    EXPECT_EQ(t.DCode, 9501);
    EXPECT_EQ(t.Comments, "Small Vias");
    EXPECT_DOUBLE_EQ(Document().Tools[1].Size, 400);
    const auto created = CallsOf("CAMAPI_ExecDocumentMethod_DCoder");
    // Exactly one creation is expected: tool 2 needed an aperture, while tool 1 kept its own when
    // its size changed.
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0].Arguments[1].Integer, 0);    // mode
    EXPECT_EQ(created[0].Arguments[2].Integer, 9490); // first index
    EXPECT_EQ(created[0].Arguments[5].Integer, 7);    // Round
}

// Nothing after the typing ends the cell's edit before OK is pressed, so OK itself has to take
// over the pending text. Without that the feed would stay at 10.
TEST_F(ToolTableDlg, ATypedValueStillBeingEditedIsNotLostOnOk) {
    ASSERT_EQ(Run([](Form& f) {
                  ui::driver::clickCell(f, kGrid, kFeed, 1);
                  f.type(kGrid, "15");
                  f.ok();
              }),
              1);
    EXPECT_DOUBLE_EQ(Document().Tools[1].Feed, 15);
}

// Picking tool 1's D-code for tool 2 brings up the message and the cell goes back to D9501, which
// is also what OK writes.
TEST_F(ToolTableDlg, TwoToolsCannotShareADCode) {
    SeedTool(2, 250, 9501);
    auto& aperture = Document().Apertures[9491];
    aperture.Shape = 7, aperture.XExtent = aperture.YExtent = 250;
    driver.answerMessage("Each Tool Must have its own unique Aperture/Dcode.", "OK");
    ASSERT_EQ(Run([](Form& f) {
                  ui::driver::pickInCell(f, kGrid, kDCode, 2, "9500  Round  0.0320 : 0.0320");
                  EXPECT_EQ(Grid(f).Cells(kDCode, 2), "9501  Round  0.0250 : 0.0250");
                  f.ok();
              }),
              1);
    EXPECT_EQ(Document().Tools[2].DCode, 9501);
    // An empty list shows that the message did come up; the cell's text alone would not tell a
    // refusal from a pick that never happened.
    EXPECT_TRUE(driver.unusedAnswers().empty());
}

// A tool counts as in use when a primitive carries its D-code. The flash on D9500 protects tool 1
// from both the Delete key and the Clear button, while the unused tool 2 is emptied and written
// back as zeros.
TEST_F(ToolTableDlg, ToolsInUseSurviveDeleteAndClearTable) {
    SeedTool(2, 250, 9501);
    camvyro::TEnginePrimitive flash;
    flash.DCode = 9500;
    Control().AddPrimitive(document, flash); // tool 1 is in use
    ASSERT_EQ(Run([](Form& f) {
                  ui::driver::clickCell(f, kGrid, kSize, 1);
                  f.press(ui::WORD(win::VK_DELETE));
                  auto& g = Grid(f);
                  EXPECT_EQ(g.Cells(kSize, 1), "0.0320");
                  f.click("ClearTblBtn");
                  EXPECT_EQ(g.Cells(kSize, 1), "0.0320");
                  EXPECT_EQ(g.Cells(kSize, 2), "");
                  EXPECT_EQ(g.Cells(kDCode, 2), "");
                  f.ok();
              }),
              1);
    EXPECT_EQ(Document().Tools[2].Size, 0);
    EXPECT_EQ(Document().Tools[2].DCode, 0);
    EXPECT_EQ(Document().Tools[1].DCode, 9500);
}

// The heading inverts each row instead of setting all rows alike. Rows 1 and 99 start out
// different, swap on the first click and are back where they began after the second.
TEST_F(ToolTableDlg, ThePlatedHeaderTogglesEveryRow) {
    Document().Tools[99].Plate = 0;
    ASSERT_EQ(Run([](Form& f) {
                  ui::driver::clickGridHeader(f, kGrid, kPlated);
                  EXPECT_FALSE(Plated(f, 1));
                  EXPECT_TRUE(Plated(f, 99));
                  ui::driver::clickGridHeader(f, kGrid, kPlated);
                  EXPECT_TRUE(Plated(f, 1));
                  EXPECT_FALSE(Plated(f, 99));
                  f.ok();
              }),
              1);
    EXPECT_EQ(Document().Tools[1].Plate, 1);
}

// Clearing between save and load matters: no primitive uses the tools here, so the table is
// emptied and the values seen afterwards come from the file.
TEST_F(ToolTableDlg, ASavedTableLoadsBackAndABadFileIsReported) {
    const std::string file = Path("drills.mts");
    driver.answerFile("TSaveDialog", [&file](FileDialog& d) {
        EXPECT_EQ(d.dialog().FileName(), "mill.mts");
        d.choose(file);
    });
    driver.answerFile("TOpenDialog", [&file](FileDialog& d) { d.choose(file); });
    ASSERT_EQ(Run([](Form& f) {
                  ui::driver::typeIntoCell(f, kGrid, kSize, 3, "0.05");
                  f.click("SaveBtn");
                  f.click("ClearTblBtn");
                  f.click("OpenBtn");
                  auto& g = Grid(f);
                  EXPECT_EQ(g.Cells(kSize, 1), "0.0320");
                  EXPECT_EQ(g.Cells(kSize, 3), "0.0500");
                  EXPECT_EQ(g.Cells(kComments, 1), "Via");
                  f.ok();
              }),
              1);
    // The 45 characters are the title's 38, the line break's 2 and the 5 of VER=2. The rest of the
    // file is not compared.
    EXPECT_EQ(ReadText(file).substr(0, 45), "PlotwiseVyro Mill/Route Table Settings\r\nVER=2");
    EXPECT_DOUBLE_EQ(Document().Tools[3].Size, 500);

    // The second line lacks the VER= form of a saved table, so loading stops there with a message
    // and the grid keeps the document's tools.
    WriteText(file, "title\r\nVERSION\r\n");
    driver.answerFile("TOpenDialog", [&file](FileDialog& d) { d.choose(file); });
    driver.answerMessage("Error reading the version line.", "OK");
    // The two open dialogs take their answers in the order queued: first the malformed file, then
    // one that does not exist.
    driver.answerFile("TOpenDialog", [this](FileDialog& d) { d.choose(Path("missing.mts")); });
    driver.answerMessage("Error occurred when opening the file: ", "OK");
    EXPECT_EQ(Run([](Form& f) {
                  f.click("OpenBtn");
                  EXPECT_EQ(Grid(f).Cells(kSize, 1), "0.0320");
                  f.click("OpenBtn");
                  f.cancel();
              }),
              0);
    EXPECT_TRUE(driver.unusedAnswers().empty());
}

// Pressing OK without an edit still reassigns the objects on a tool's D-code, both the one outside
// a block and the one in block 3. The third object uses D20, which belongs to no tool, so two
// calls are expected and not three.
TEST_F(ToolTableDlg, OkPointsTheToolsObjectsToARoundApertureOfTheToolsSize) {
    camvyro::TEnginePrimitive hit;
    hit.DCode = 9500;
    const int32_t main = Control().AddPrimitive(document, hit);
    hit.BlockIndex = 3;
    const int32_t inBlock = Control().AddPrimitive(document, hit);
    hit.DCode = 20, hit.BlockIndex = -1;
    Control().AddPrimitive(document, hit);
    ASSERT_EQ(Run([](Form& f) { f.ok(); }), 1);
    const auto assigned = CallsOf("CAMAPI_ExecDocumentMethod_AssignApers");
    ASSERT_EQ(assigned.size(), 2u);
    EXPECT_EQ(assigned[0].Arguments[1].Integer, main);
    EXPECT_EQ(assigned[1].Arguments[1].Integer, inBlock);
    EXPECT_EQ(assigned[0].Arguments[2].Text, "Round");
    EXPECT_DOUBLE_EQ(assigned[0].Arguments[3].Real, 320);
    EXPECT_DOUBLE_EQ(assigned[0].Arguments[4].Real, 320);
}

TEST_F(ToolTableDlg, CancelWritesNothing) {
    ASSERT_EQ(Run([](Form& f) {
                  ui::driver::typeIntoCell(f, kGrid, kSize, 1, "0.09");
                  f.cancel();
              }),
              0);
    EXPECT_DOUBLE_EQ(Document().Tools[1].Size, 320);
    // The log holds one call for each of the 99 tools read on opening. Writing tools back would
    // raise the count.
    EXPECT_TRUE(CallsOf("CAMAPI_QueryDocumentData_MillList").size() == 99u);
}

} // namespace
