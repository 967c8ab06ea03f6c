// The centroid export: which primitives are parts, how a part's row reads, and the file the
// "Export List..." button writes through the output files dialog.
#include "dialogs/output/exportoptions/ExportCentroidDlg.h"
#include "fixtures/DialogEngineTest.h"
#include "platform/ui/driver/StringGridActions.h"
#include "platform/ui/driver/TreeListActions.h"

#include <gtest/gtest.h>

// Checks the centroid export in two stages: CentroidRow by itself, which turns a part's position
// and texts into six cells, and then the dialog that lists such rows, lets the user edit them and
// writes them to a file. The fixture adds primitives to the engine's document before the dialog
// opens. A click on the export button opens the output files dialog inside the first one, so the
// answers to both are queued before the entry is called. The written file is then read back and
// compared as text.
extern "C" int32_t QUILLON_RunExportCentroidDialog();

namespace {

using dialogs::TCentroidRow;
using ui::driver::Form;

// Positions count millionths of an inch and the offset thousandths, so 1000000 with an offset of
// 100 gives 1.0 + 0.1 = 1.10000, and 1000000 in millimetres gives 25.40000. The part text is cut
// at its first two bars into name, side and rotation, and a third bar stays in the rotation, as in
// "180|x". A designator of letters followed by a number is padded to three digits, R7 to R007; R0,
// a bare 7 and mixed forms such as U1A or J1-2 stay as they are.
TEST(CentroidRow, ReadsCentreSideRotationNameAndDesignator) {
    struct Case {
        double x, y, offsetX;
        bool mm;
        const char *part, *refDes;
        TCentroidRow row;
    };
    const Case cases[] = {
        {1000000,
         500000,
         100,
         false,
         "0805|Top|90",
         "R7",
         {"R007", "1.10000", "0.50000", "Top", "90", "0805"}},
        {1000000, 0, 0, true, "0805|Top", "U12", {"U012", "25.40000", "0.00000", "Top", "Top", "0805"}},
        {-250000, 0, 0, false, "0805", "TP3", {"TP003", "-0.25000", "0.00000", "", "", "0805"}},
        {0, 0, 0, false, "SO8", "IC1", {"IC001", "0.00000", "0.00000", "", "", "SO8"}},
        {0, 0, 0, false, "LED", "LED2", {"LED002", "0.00000", "0.00000", "", "", "LED"}},
        {0, 0, 0, false, "X", "7", {"7", "0.00000", "0.00000", "", "", "X"}},
        {0, 0, 0, false, "X", "U1A", {"U1A", "0.00000", "0.00000", "", "", "X"}},
        {0,
         0,
         0,
         false,
         "SO8|Bottom|180|x",
         "C1234",
         {"C1234", "0.00000", "0.00000", "Bottom", "180|x", "SO8"}},
        {0, 0, 0, false, "|Thru|0", "R0", {"R0", "0.00000", "0.00000", "Thru", "0", ""}},
        {0, 0, 0, false, "P", "", {"", "0.00000", "0.00000", "", "", "P"}},
        {0, 0, 0, false, "P", "J1-2", {"J1-2", "0.00000", "0.00000", "", "", "P"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        EXPECT_EQ(dialogs::CentroidRow(c.x, c.y, c.offsetX, 0, c.mm, c.part, c.refDes), c.row);
    }
}

class ExportCentroidDlg : public DialogUserTest {
protected:
    void AddPart(double x, double y, const char* part, const char* refDes) {
        camvyro::TEnginePrimitive p;
        p.Kind = camvyro::kKindFlash;
        p.X = x, p.Y = y, p.Part = part, p.RefDes = refDes;
        Control().AddPrimitive(document, p);
    }
    // Adds two primitives that must not be listed: a track that has a part text but is no flash,
    // and a flash that has a designator but no part text. A row needs both the flash and the part.
    void AddNoise() {
        camvyro::TEnginePrimitive track;
        track.Part = "0805|Top|0";
        track.Path = {{0, 0, 0, 0}, {1000, 0, 0, 0}};
        Control().AddPrimitive(document, track);
        camvyro::TEnginePrimitive bare;
        bare.Kind = camvyro::kKindFlash;
        bare.RefDes = "R1";
        Control().AddPrimitive(document, bare);
    }
    static ui::packs::TAdvStringGrid& Grid(Form& f) { return ui::driver::findGrid(f, "PartsGrid"); }
    // Confirms the output files dialog with the folder given.
    void AnswerFiles(std::string folder) {
        driver.answer("Write Centroid Parts", [folder](Form& f) {
            auto& list = ui::driver::findTreeList(f, "FilesList");
            EXPECT_EQ(list.Columns(0).Caption, "Part Centroid File(s):");
            // A single entry is offered, since the parts list is the one file this export writes.
            ASSERT_EQ(list.Count(), 1);
            EXPECT_EQ(list.Items(0)->Strings(0), "Cam.pcf");
            EXPECT_EQ(list.Items(0)->Strings(1), "Cam.pcf");
            EXPECT_EQ(list.Items(0)->Strings(2), "Part Centroid");
            f.type("FolderEdt", folder);
            f.ok();
        });
    }
};

TEST_F(ExportCentroidDlg, ListsThePartsAndWritesThemAsEdited) {
    AddNoise();
    AddPart(1000000, 2000000, "0805|Top|90", "R7");
    AddNoise();
    AddPart(1500000, 250000, "SOT23|Bottom|180", "U12");
    AddPart(0, 0, "TP", "TP3");
    Document().Units = 3; // mils are shown in millimetres too
    driver.answer("Export Part Centroids", [](Form& f) {
        // One heading row and three parts; the four primitives from AddNoise add no row.
        EXPECT_EQ(Grid(f).RowCount(), 4);
        EXPECT_EQ(Grid(f).Cells(0, 0), "Ref. Des.");
        EXPECT_EQ(Grid(f).CellHint(3, 0), "Which Board Side");
        // Cells takes the column first and then the row, with the headings in row 0, so this is
        // the designator of the second part.
        EXPECT_EQ(Grid(f).Cells(0, 2), "U012");
        EXPECT_EQ(Grid(f).Cells(1, 1), "25.40000");
        EXPECT_EQ(Grid(f).Cells(2, 2), "6.35000");
        // These two edits exist in the grid and not in the document, so finding them in the file
        // shows that the file is written from the cells.
        ui::driver::pickInCell(f, "PartsGrid", 4, 1, "270");
        ui::driver::typeIntoCell(f, "PartsGrid", 5, 3, "TESTPOINT-LONG");
        f.click("Export List...");
        f.ok();
    });
    AnswerFiles(Path(""));
    ASSERT_EQ(QUILLON_RunExportCentroidDialog(), 1);
    // Short cells are filled up with spaces to their column's width, and empty side and rotation
    // cells still take up theirs. A longer cell is kept whole, as TESTPOINT-LONG is in a column
    // nine characters wide.
    EXPECT_EQ(ReadText(Path("Cam.pcf")), "PlotwiseVyro\r\n"
                                         "Ref. Des. X       Y       Board Side Rotation Part Name\r\n"
                                         "R007      25.40000 50.80000 Top        270      0805     \r\n"
                                         "U012      38.10000 6.35000 Bottom     180      SOT23    \r\n"
                                         "TP003     0.00000 0.00000                     TESTPOINT-LONG\r\n");
    EXPECT_EQ(Settings().ReadString("ExportCentroid", "Folder", ""), Path(""));
    EXPECT_EQ(Settings().ReadString("ExportCentroid", "Types", ""), "Part Centroid");
}

TEST_F(ExportCentroidDlg, AFolderNearTheNameLimitGetsTheWholeFileName) {
    // Each step adds seven characters, so a shorter scratch path ends at 245 to 251, and
    // "/Cam.pcf" brings the full name to 253 to 259. A shortened file name would not be found when
    // the file is read back.
    std::string folder = Path("deep");
    while (folder.size() < 245) folder += "/folder";
    std::filesystem::create_directories(folder);
    AddPart(0, 0, "0805", "R1");
    driver.answer("Export Part Centroids", [](Form& f) {
        f.click("Export List...");
        f.ok();
    });
    AnswerFiles(folder + "/");
    ASSERT_EQ(QUILLON_RunExportCentroidDialog(), 1);
    EXPECT_TRUE(ReadText(folder + "/Cam.pcf").starts_with("PlotwiseVyro\r\n"));
}

TEST_F(ExportCentroidDlg, ADocumentWithoutPartsCannotExport) {
    AddNoise();
    driver.answer("TExportCentroidDlg", [](Form& f) {
        EXPECT_FALSE(f.find("ExportBtn").Enabled());
        // The grid keeps one row below the headings even when there is no part, so a count of 2
        // does not by itself mean that a part is listed.
        EXPECT_EQ(Grid(f).RowCount(), 2);
        f.cancel();
    });
    EXPECT_EQ(QUILLON_RunExportCentroidDialog(), 0);
    EXPECT_EQ(SettingsText(), "");
}

TEST_F(ExportCentroidDlg, AFileThatCannotBeCreatedIsReportedAndACancelWritesNone) {
    AddPart(0, 0, "0805", "R1");
    // This folder is never created, and the check at the end makes sure the export does not create
    // it either.
    const std::string missing = Path("missing") + "/";
    driver.answer("TExportCentroidDlg", [](Form& f) {
        // The first click leads to the files dialog with the missing folder and then to the error
        // message. The second opens the files dialog again, where the user cancels. The answers
        // below are queued in that same order.
        f.click("Export List...");
        f.click("Export List...");
        f.ok();
    });
    AnswerFiles(missing);
    driver.answerMessage("Error occurred when creating the file: " + missing + "Cam.pcf", "OK");
    driver.answer("Write Centroid Parts", [](Form& f) { f.cancel(); });
    // A failed write neither closes the parts dialog nor changes its result: OK still returns 1.
    ASSERT_EQ(QUILLON_RunExportCentroidDialog(), 1);
    // An answer left over would mean that the message or the second files dialog never appeared.
    EXPECT_TRUE(driver.unusedAnswers().empty());
    EXPECT_FALSE(std::filesystem::exists(Path("missing")));
}

} // namespace
