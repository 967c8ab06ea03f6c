// The design-rule settings dialog as a user works it, with [DRC] of the settings file and the
// rule files as the observables.
#include "dialogs/editing/rules/RulesExports.h"
#include "fixtures/ScratchFolders.h"
#include "platform/ui/driver/StringGridActions.h"
#include "platform/ui/driver/UserDriver.h"
#include "platform/win/PrivateProfile.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using ui::driver::Form;
using ui::packs::TAdvStringGrid;

constexpr const char* kGrid = "DRCGrid";
// Grid columns; 0 holds the rule number and 1 its description. Row 0 is the header, so a rule's
// row equals its number.
constexpr int32_t kCheck = 2, kSize = 3, kFix = 4;

// Each test starts the dialog through Run and then reads the settings file, which shows what was
// stored by OK, Reset or Open and what Cancel left alone.
class DRCCheckDlg : public ScratchFolders {
protected:
    static std::string Setting(const std::string& key) {
        // The default "absent" tells a key that was never written from one stored empty, a
        // difference Reset makes for rules without a size.
        return win::ReadProfileString("CAMVyro.INI", "DRC", key, "absent");
    }
    static void SetSetting(const std::string& key, const std::string& value) {
        win::WriteProfileString("CAMVyro.INI", "DRC", key, value);
    }
    static bool Ticked(Form& f, int32_t col, int32_t row) {
        bool checked = false;
        // A cell without a check box is reported as a failure here and then read as unticked.
        EXPECT_TRUE(ui::driver::findGrid(f, kGrid).GetCheckBoxState(col, row, checked));
        return checked;
    }
    // Runs the dialog with one answer that ends with the given close.
    int32_t Run(std::function<void(Form&)> user) {
        // Queued first, because QUILLON_RunDRCCheckDialog returns only once the form is closed: 1
        // after OK, 0 after Cancel.
        driver.answer("PCB Design Check / Fix", std::move(user));
        return QUILLON_RunDRCCheckDialog();
    }
    void ChooseFile(const std::string& dialogClass, const std::string& path) {
        // The path is captured by value because the answer runs later, when the dialog asks for a
        // file and this call's argument may be gone.
        driver.answerFile(dialogClass, [path](ui::driver::FileDialog& d) { d.choose(path); });
    }

    ui::driver::TUserDriver driver;
};

TEST_F(DRCCheckDlg, WithoutSettingsShowsEveryRuleCheckedAndOkStoresTheGrid) {
    ASSERT_EQ(Run([](Form& f) {
                  TAdvStringGrid& g = ui::driver::findGrid(f, kGrid);
                  // The header and 18 rules. The assert stops the answer before it reads rows that
                  // might not exist.
                  ASSERT_EQ(g.RowCount(), 19);
                  EXPECT_EQ(g.Cells(3, 0), "Size (mills)");
                  EXPECT_EQ(g.ColWidths(1), 220);
                  EXPECT_EQ(g.RowHeights(0), 32);
                  struct Row {
                      int32_t row;
                      const char* description;
                      const char* size;
                  };
                  // A sample of both kinds of rule: 11 and 18 have no tolerance and show an empty
                  // size cell, the others show their default.
                  for (const Row& r :
                       {Row{1, "Min. Annular Ring (Drill->Pad)", "5.0"},
                        Row{3, "Min. Annular Ring (Pad->Mask", "5.0"}, Row{9, "Solder Bridging", "5.0"},
                        Row{10, "Part->Part Spacing", "10.0"}, Row{11, "Power/Ground Shorts", ""},
                        Row{18, "Net Antennas", ""}}) {
                      SCOPED_TRACE(r.row);
                      EXPECT_EQ(g.Cells(0, r.row), std::to_string(r.row));
                      EXPECT_EQ(g.Cells(1, r.row), r.description);
                      EXPECT_EQ(g.Cells(kSize, r.row), r.size);
                      EXPECT_TRUE(Ticked(f, kCheck, r.row));
                      EXPECT_FALSE(Ticked(f, kFix, r.row));
                  }
                  f.ok();
              }),
              1);
    EXPECT_EQ(Setting("Check_Ring_Drill_Pad"), "1");
    EXPECT_EQ(Setting("Fix_Ring_Drill_Pad"), "0");
    EXPECT_EQ(Setting("Size_Part_Part_Spacing"), "10.0");
    // An empty size cell is stored as 0.0, not as an empty text.
    EXPECT_EQ(Setting("Size_Power_Ground_Shorts"), "0.0");
    EXPECT_EQ(Setting("Size_Net_Antennas"), "0.0");
    EXPECT_EQ(Setting("Check_Acid_Traps"), "absent"); // no row shows it
}

TEST_F(DRCCheckDlg, ShowsStoredSettingsAndCancelStoresNothing) {
    SetSetting("Check_Min_Pad", "0");
    SetSetting("Fix_Min_Pad", "1");
    SetSetting("Size_Min_Pad", "12.5");
    SetSetting("Check_Net_Shorts", "2"); // only 1 means checked
    EXPECT_EQ(Run([](Form& f) {
                  EXPECT_FALSE(Ticked(f, kCheck, 7));
                  EXPECT_TRUE(Ticked(f, kFix, 7));
                  EXPECT_EQ(ui::driver::findGrid(f, kGrid).Cells(kSize, 7), "12.5");
                  EXPECT_FALSE(Ticked(f, kCheck, 17));
                  // Edits made only to be thrown away: after Cancel the file must still hold 0 and
                  // 12.5.
                  ui::driver::tickCell(f, kGrid, kCheck, 7);
                  ui::driver::typeIntoCell(f, kGrid, kSize, 7, "3");
                  f.cancel();
              }),
              0);
    EXPECT_EQ(Setting("Check_Min_Pad"), "0");
    EXPECT_EQ(Setting("Size_Min_Pad"), "12.5");
    // Cancel does not write the defaults of untouched rules either.
    EXPECT_EQ(Setting("Check_Ring_Drill_Pad"), "absent");
}

// A typed size is kept with one decimal, so 2.24 becomes 2.2 and 6.76 becomes 6.8. Blanks around
// the number are ignored, zero is allowed, and a negative number or a word brings back the former
// 5.0.
TEST_F(DRCCheckDlg, SizeCellsTakeOnlyNumbersOfZeroOrMoreAndOnlyForRulesWithASize) {
    struct Case {
        int32_t row;
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {1, "7", "7.0"},    {2, "-1", "5.0"},   {3, "abc", "5.0"},  {4, "0", "0.0"},
        {5, "2.24", "2.2"}, {9, "6.76", "6.8"}, {10, "15", "15.0"}, {13, " 4 ", "4.0"},
        {11, "9", ""},      {12, "9", ""},      {16, "9", ""},
    };
    ASSERT_EQ(Run([&cases](Form& f) {
                  for (const Case& c : cases) {
                      SCOPED_TRACE(c.row);
                      if (*c.shown != '\0') {
                          ui::driver::typeIntoCell(f, kGrid, kSize, c.row, c.typed);
                      } else { // no editor opens, so Enter would reach the OK button
                          // The click puts the focus on the cell; the keys typed next must neither
                          // open an editor nor change the text.
                          ui::driver::clickCell(f, kGrid, kSize, c.row);
                          f.type(kGrid, c.typed);
                          EXPECT_FALSE(ui::driver::findGrid(f, kGrid).Editing());
                      }
                      EXPECT_EQ(ui::driver::findGrid(f, kGrid).Cells(kSize, c.row), c.shown);
                  }
                  f.ok();
              }),
              1);
    EXPECT_EQ(Setting("Size_Ring_Drill_Pad"), "7.0");
    // The rejected -1 leaves no trace: OK stores the tolerance that was there before.
    EXPECT_EQ(Setting("Size_Ring_Drill_Mask"), "5.0");
    EXPECT_EQ(Setting("Size_Starved_Thermals"), "0.0");
}

TEST_F(DRCCheckDlg, GridLooksAndHintsByColumn) {
    ASSERT_EQ(
        Run([](Form& f) {
            TAdvStringGrid& g = ui::driver::findGrid(f, kGrid);
            EXPECT_TRUE(g.ShowHint());
            EXPECT_EQ(g.CellColor(1, 4), 0xC0C0C0u);
            // Size cells of rules without a tolerance are darker than the rest, which shows that
            // they cannot be edited. Row 13 has a tolerance, so its size cell matches its
            // neighbour.
            EXPECT_EQ(g.CellColor(3, 11), 0x808080u);
            EXPECT_EQ(g.CellColor(3, 16), 0x808080u);
            EXPECT_EQ(g.CellColor(3, 13), g.CellColor(2, 13));
            EXPECT_NE(g.CellColor(1, 0), 0xC0C0C0u);
            EXPECT_EQ(g.CellAlignment(1, 0), ui::packs::gaCenter);
            EXPECT_EQ(g.CellAlignment(1, 5), ui::packs::gaLeft);
            EXPECT_EQ(g.CellAlignment(3, 5), ui::packs::gaCenter);
            EXPECT_EQ(g.CellHint(0, 3), "DRC Number");
            EXPECT_EQ(g.CellHint(2, 3), "Check the PCB for this rule or not");
            // In the check and fix columns the header has a hint of its own, since a click there
            // acts on the whole column. The line break is compared exactly, \n before \r.
            EXPECT_EQ(g.CellHint(2, 0), "Click the left mouse button to toggle\n\rthe DRC Check ON / OFF");
            EXPECT_EQ(g.CellHint(4, 0), "Click the left mouse button to toggle\n\rthe DRC Auto Fix ON / OFF");
            EXPECT_EQ(g.CellHint(3, 2), "Admited Tolerance");
            f.ok();
        }),
        1);
}

TEST_F(DRCCheckDlg, AHeaderClickInvertsEveryBoxOfItsColumn) {
    ASSERT_EQ(Run([](Form& f) {
                  // Boxes start checked, so this unticks rows 4 to 18 and leaves 1 to 3 ticked.
                  // The header click then has to flip each box by itself: a click that set the
                  // whole column to one state would fail below.
                  for (int32_t row = 4; row <= 18; ++row) ui::driver::tickCell(f, kGrid, kCheck, row);
                  // Fix boxes start clear, so after the header click row 2 is the one left
                  // unticked.
                  ui::driver::tickCell(f, kGrid, kFix, 2);
                  ui::driver::clickGridHeader(f, kGrid, kCheck);
                  ui::driver::clickGridHeader(f, kGrid, kFix);
                  ui::driver::clickGridHeader(f, kGrid, kSize); // no boxes: nothing happens
                  for (int32_t row = 1; row <= 18; ++row) {
                      SCOPED_TRACE(row);
                      EXPECT_EQ(Ticked(f, kCheck, row), row > 3);
                      EXPECT_EQ(Ticked(f, kFix, row), row != 2);
                  }
                  f.ok();
              }),
              1);
    EXPECT_EQ(Setting("Check_Clear_Pad_Pad"), "1");
    EXPECT_EQ(Setting("Check_Ring_Pad_Mask"), "0");
    EXPECT_EQ(Setting("Fix_Ring_Drill_Mask"), "0");
    EXPECT_EQ(Setting("Fix_Net_Antennas"), "1");
}

// Reset stores its values straight away, so the Cancel that follows cannot take them back. Its
// values are not those of an empty settings file: Fix is on after Reset but off by default.
TEST_F(DRCCheckDlg, ResetWritesAtOnceAndCancelKeepsIt) {
    SetSetting("Size_Acid_Traps", "1.0");
    SetSetting("Check_Net_Shorts", "0");
    EXPECT_EQ(Run([](Form& f) {
                  f.click("ResetBtn");
                  EXPECT_TRUE(Ticked(f, kFix, 1));
                  EXPECT_TRUE(Ticked(f, kCheck, 17));
                  f.cancel();
              }),
              0);
    EXPECT_EQ(Setting("Check_Net_Shorts"), "1");
    EXPECT_EQ(Setting("Fix_Ring_Drill_Pad"), "1");
    EXPECT_EQ(Setting("Fix_Mask_Slivers"), "1");
    // Reset also reaches a rule that has no row in the grid.
    EXPECT_EQ(Setting("Size_Acid_Traps"), "8.0");
    // Reset stores an empty size for a rule without tolerance, where OK would store 0.0.
    EXPECT_EQ(Setting("Size_Net_Shorts"), "");
}

TEST_F(DRCCheckDlg, SaveWritesTheGridAsItStandsAndOpenReadsItBack) {
    const std::string file = Path("rules.drc");
    ChooseFile("TSaveDialog", file);
    EXPECT_EQ(Run([](Form& f) {
                  ui::driver::tickCell(f, kGrid, kFix, 1);
                  ui::driver::tickCell(f, kGrid, kCheck, 18);
                  // Opens the cell's editor without ending the edit. Save has to take over the
                  // pending 6 first, and it appears in the file as 6.0.
                  ui::driver::clickCell(f, kGrid, kSize, 1);
                  f.type(kGrid, "6"); // still being typed in when Save is pressed
                  f.click("SaveBtn");
                  f.cancel();
              }),
              0);
    EXPECT_EQ(Setting("Size_Ring_Drill_Pad"), "absent"); // saving changes no setting
    const std::string text = ReadText(file);
    // Three header lines come first, then for each rule a block of four named lines and a blank
    // one, with CRLF line ends.
    EXPECT_TRUE(text.starts_with("Plotwise! DRC Settings\r\nVERSION: 1\r\n***********************\r\n"
                                 "Description= Min. Annular Ring (Drill->Pad)\r\nSize= 6.0\r\nCheck= 1\r\n"
                                 "Fix= 1\r\n\r\nDescription= Min. Annular Ring (Drill->Mask)\r\n"))
        << text;
    EXPECT_TRUE(text.ends_with("Description= Net Antennas\r\nSize= 0.0\r\nCheck= 0\r\nFix= 0\r\n\r\n"))
        << text;
    // Save goes by the rows of the grid, so a rule without a row is not in the file.
    EXPECT_EQ(text.find("Acid Traps"), std::string::npos);

    ChooseFile("TOpenDialog", file);
    // The first run was cancelled, so this one starts from the defaults, and the 6.0 and the
    // changed boxes can only come from the file.
    EXPECT_EQ(Run([](Form& f) {
                  f.click("OpenBtn");
                  EXPECT_EQ(ui::driver::findGrid(f, kGrid).Cells(kSize, 1), "6.0");
                  EXPECT_TRUE(Ticked(f, kFix, 1));
                  EXPECT_FALSE(Ticked(f, kCheck, 18));
                  EXPECT_EQ(ui::driver::findGrid(f, kGrid).Cells(kSize, 18), ""); // never shown
                  f.cancel();
              }),
              0);
    // Open writes to the settings at once, as Reset does, so its values outlast the Cancel above.
    EXPECT_EQ(Setting("Size_Ring_Drill_Pad"), "6.0");
    EXPECT_EQ(Setting("Check_Net_Antennas"), "0");
    EXPECT_EQ(Setting("Size_Net_Antennas"), "0.0");
}

TEST_F(DRCCheckDlg, OpenMatchesDescriptionsWithoutCaseAndReachesRulesWithoutARow) {
    const std::string file = Path("caps.drc");
    // The first and third lines may hold any text. Blanks around values are optional, and an
    // unknown description skips its own block without stopping the ones after it.
    WriteText(file,
              "whatever\nVERSION:  2 \n***\n"
              "Description=   MIN. PAD DIAMETER\nSize= 9.5 \nCheck= 0\nFix= 1\n\n"
              "Description= Acid Traps\nSize= 3.0\nCheck= 0\nFix= 1\n\n"
              "Description= No Such Rule\nSize= 1.0\nCheck= 0\nFix= 0\n\n"
              "Description=Min. Trace Width \nSize=12.0\nCheck=0\nFix=1\n\n" // written by hand
              "Description= Net Shorts\nCheck= 0\n"); // cut short by the end of the file
    // Stored as the opposite of the file's Check= 0, so that a block applied by mistake would
    // show.
    SetSetting("Check_Net_Shorts", "1");
    ChooseFile("TOpenDialog", file);
    EXPECT_EQ(Run([](Form& f) {
                  f.click("OpenBtn");
                  EXPECT_FALSE(Ticked(f, kCheck, 7));
                  EXPECT_EQ(ui::driver::findGrid(f, kGrid).Cells(kSize, 7), "9.5");
                  f.cancel();
              }),
              0);
    EXPECT_EQ(Setting("Check_Min_Pad"), "0");
    EXPECT_EQ(Setting("Fix_Min_Pad"), "1");
    EXPECT_EQ(Setting("Size_Min_Pad"), "9.5");
    // Acid Traps cannot be seen in the grid, so the settings are the one place where its loading
    // shows.
    EXPECT_EQ(Setting("Check_Acid_Traps"), "0");
    EXPECT_EQ(Setting("Size_Acid_Traps"), "3.0");
    EXPECT_EQ(Setting("Size_Min_Track"), "12.0");
    EXPECT_EQ(Setting("Check_Min_Track"), "0");
    EXPECT_EQ(Setting("Fix_Min_Track"), "1");
    // The last block ends before its Fix line, and none of it is applied.
    EXPECT_EQ(Setting("Check_Net_Shorts"), "1");
}

TEST_F(DRCCheckDlg, AFileThatCannotBeReadChangesNoSetting) {
    struct Case {
        const char* name;
        const char* text; // nullptr: no such file
        std::string message;
    };
    // The order matters, as the settings carry over from case to case. The missing file ends with
    // 4.0 stored; run earlier, it would make the version cases reload 4.0 instead of the expected
    // 5.0.
    const Case cases[] = {
        {"word as version",
         "x\nVERSION: one\n***\nDescription= Min. Pad Diameter\nSize= 1.0\nCheck= 0\nFix= 1\n",
         "Error reading the version line. The format should be as follows: VERSION: %d,\nwhere %d is an "
         "integer number."},
        {"empty file", "", "Error reading the version line."},
        {"missing", nullptr, "Error occurred when opening the file: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = Path(std::string(c.name) + ".drc");
        // Without text nothing is written, so the path names no file.
        if (c.text) WriteText(file, c.text);
        ChooseFile("TOpenDialog", file);
        driver.answerMessage(c.text ? c.message : c.message + file, "OK");
        EXPECT_EQ(Run([](Form& f) {
                      ui::driver::typeIntoCell(f, kGrid, kSize, 7, "4");
                      f.click("OpenBtn");
                      f.ok();
                  }),
                  1);
        // The version error fills the grid again from the settings; a missing file leaves it.
        EXPECT_EQ(Setting("Size_Min_Pad"), c.text ? "5.0" : "4.0");
        // The first case's file asks for Fix= 1 after its bad version line; a zero shows that
        // reading stopped there.
        EXPECT_EQ(Setting("Fix_Min_Pad"), "0");
        // An answer left over would mean that the error message never appeared.
        EXPECT_TRUE(driver.unusedAnswers().empty());
    }
}

TEST_F(DRCCheckDlg, AFileThatCannotBeCreatedIsReported) {
    // Saving does not create missing folders; the error is shown and the dialog stays open for the
    // Cancel below.
    const std::string file = Path("no/such/folder/job.drc");
    ChooseFile("TSaveDialog", file);
    driver.answerMessage("Error occurred when creating the file: " + file, "OK");
    EXPECT_EQ(Run([](Form& f) {
                  f.click("SaveBtn");
                  f.cancel();
              }),
              0);
    EXPECT_TRUE(driver.unusedAnswers().empty());
}

} // namespace
