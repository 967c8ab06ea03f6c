// The DXF import dialog as a user works it, against the engine stand-in reading real drawings.
#include "DxfImportFixture.h"
#include "dialogs/output/dxf/DxfImportExports.h"
#include "dialogs/output/dxf/DxfListText.h"
#include "dialogs/output/merge/LayerMergeDlg.h"
#include "platform/camvyro/DxfImportInterface.h"
#include "platform/ui/packs/StringGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>

namespace {

using ui::driver::Form;

// The grid's check box columns, starting at 1 because column 0 holds the layer name.
enum { kImport = 1, kFill, kOutline, kRound, kSquare };

// The engine's buffers, each holding a text the dialog must not touch unless it answers 1.
struct TEngineBuffers {
    std::vector<char> Merges, Styles, Layers, OnOff, Options, Scale;
    int32_t Units = -7;
    // The buffers take the engine's own sizes because the dialog gets bare pointers with no
    // lengths: a smaller buffer here could be overrun by a list the dialog rightly accepts.
    TEngineBuffers() {
        const camvyro::TOpenDxfBufferSizes& s = camvyro::kOpenDxfBufferSizes;
        for (auto [buffer, size] : {std::pair{&Merges, s.Merges},
                                    {&Styles, s.Styles},
                                    {&Layers, s.Layers},
                                    {&OnOff, s.OnOff},
                                    {&Options, s.Options},
                                    {&Scale, s.Scale}}) {
            buffer->assign(size, '\0');
            std::strcpy(buffer->data(), "untouched");
        }
    }
    // Reads up to the first zero byte, so the unused rest of a buffer doesn't count.
    static std::string Text(const std::vector<char>& buffer) { return buffer.data(); }
};

ui::packs::TAdvStringGrid& Grid(Form& f) {
    return ui::driver::findGrid(f, "LayersGrid");
}

// A cell without a check box fails the test here and then reads as unticked, so a false result
// alone doesn't prove that a box is there.
bool Box(Form& f, int32_t col, int32_t row) {
    bool checked = false;
    EXPECT_TRUE(Grid(f).GetCheckBoxState(col, row, checked)) << "a check box at " << col << "," << row;
    return checked;
}

// Row 0 is the header. Empty names are skipped because the grid has blank rows below the last
// layer of a small drawing.
std::vector<std::string> Names(Form& f) {
    std::vector<std::string> names;
    for (int32_t row = 1; row < Grid(f).RowCount(); ++row)
        if (!Grid(f).Cells(0, row).empty()) names.push_back(Grid(f).Cells(0, row));
    return names;
}

// The lines of a saved file, which ends each with CR LF.
std::vector<std::string> FileLines(const std::string& text) {
    // A tail without CR LF is reported and dropped, which also ends the loop; otherwise at would
    // be moved on from npos. An empty text gives no lines.
    std::vector<std::string> lines;
    for (size_t at = 0; at < text.size();) {
        const size_t end = text.find("\r\n", at);
        EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
        if (end == std::string::npos) break;
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

class OpenDxfDlgTest : public DxfImportTest {
protected:
    // Queues the user's steps, then opens the dialog on the buffers in out. It returns 1 when the
    // import goes ahead and 0 when it is cancelled or refused; the tests read the results from out
    // afterwards.
    int32_t Run(std::function<void(Form&)> user) {
        driver.answer("Import DXF/DWG...", std::move(user));
        return QUILLON_RunOpenDxfDialog(out.Merges.data(), out.Styles.data(), out.Layers.data(),
                                        out.OnOff.data(), out.Options.data(), out.Scale.data(), &out.Units);
    }
    void ExpectUntouched() {
        for (const std::vector<char>* buffer :
             {&out.Merges, &out.Styles, &out.Layers, &out.OnOff, &out.Options, &out.Scale})
            EXPECT_EQ(TEngineBuffers::Text(*buffer), "untouched");
        EXPECT_EQ(out.Units, -7);
    }
    // Answers the next settings file dialog with that file.
    void ChooseFile(const char* kind, const std::string& path) {
        // The path is captured by value because the answer runs later, when the dialog opens its
        // file dialog and this call has long returned.
        driver.answerFile(kind, [path](ui::driver::FileDialog& d) { d.choose(path); });
    }
    // The file dialog's answer must be queued before the click that opens it. The Layers page is
    // selected again at the end, so a test can go on working in the grid.
    void OpenSettings(Form& f, const std::string& path) {
        ChooseFile("TOpenDialog", path);
        f.select("tePages", "File");
        f.click("DxfOpenButton");
        f.select("tePages", "Layers");
    }
    void SaveSettings(Form& f, const std::string& path) {
        ChooseFile("TSaveDialog", path);
        f.select("tePages", "File");
        f.click("DxfSaveButton");
        f.select("tePages", "Layers");
    }
    // Writes the lines as a settings file, each ended with CR LF, and returns its full path. Using
    // a name again within a test replaces the earlier file.
    std::string Settings(const std::string& name, const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines) text += line + "\r\n";
        WriteText(Path(name), text);
        return Path(name);
    }

    TEngineBuffers out;
};

TEST_F(OpenDxfDlgTest, ShowsTheDrawingsLayersSortedAndHandsThemBack) {
    ReadDrawing("three-layers.dxf");
    EXPECT_EQ(Run([](Form& f) {
                  EXPECT_EQ(Names(f), (std::vector<std::string>{"A", "b", "c"}));
                  // One header row and a hundred rows for layers, though the drawing has only
                  // three.
                  EXPECT_EQ(Grid(f).RowCount(), 101);
                  // Row 4 lies just past the last layer: it isn't ticked for import, yet it
                  // already shows the round donut default.
                  for (int32_t row = 1; row <= 4; ++row) {
                      EXPECT_EQ(Box(f, kImport, row), row <= 3) << row;
                      EXPECT_FALSE(Box(f, kFill, row) || Box(f, kOutline, row) || Box(f, kSquare, row));
                      EXPECT_EQ(Box(f, kRound, row), true) << "a new user's flash round donuts";
                  }
                  EXPECT_EQ(f.find("ScaleEdit").Text(), "1.0");
                  EXPECT_EQ(f.find("UnitsBox").Text(), "Inches");
                  f.ok();
              }),
              1);
    // Names, on/off states and options are parallel lists, so the entries at the same place in
    // each belong to one layer.
    EXPECT_EQ(TEngineBuffers::Text(out.Layers), "A<NEXT>b<NEXT>c");
    EXPECT_EQ(TEngineBuffers::Text(out.OnOff), "ON<NEXT>ON<NEXT>ON");
    // The first, second, fourth and fifth flags are the fill, outline, round and square columns;
    // here only round is set.
    EXPECT_EQ(TEngineBuffers::Text(out.Options), "0,0,0,1,0<NEXT>0,0,0,1,0<NEXT>0,0,0,1,0");
    EXPECT_EQ(TEngineBuffers::Text(out.Styles), "STANDARD<NEXT>ROMANS");
    EXPECT_EQ(TEngineBuffers::Text(out.Merges), "");
    EXPECT_EQ(TEngineBuffers::Text(out.Scale), "1.0");
    EXPECT_EQ(out.Units, 0);
    EXPECT_EQ(Stored("DXFIn", "Units"), "0");
    EXPECT_EQ(Stored("DXFIn", "Wizard"), "0");
}

TEST_F(OpenDxfDlgTest, TheUsersChoicesReachTheEngineAndAnUnimportedLayerStaysOutOfTheFile) {
    ReadDrawing("three-layers.dxf");
    const std::string saved = Path("choices.pds");
    EXPECT_EQ(Run([&](Form& f) {
                  // Import starts ticked for the drawing's layers, so this tick switches "b" off.
                  ui::driver::tickCell(f, "LayersGrid", kImport, 2);
                  ui::driver::tickCell(f, "LayersGrid", kFill, 1);
                  ui::driver::tickCell(f, "LayersGrid", kSquare, 3);
                  // Round starts ticked and is cleared here, which leaves the third layer with
                  // square alone: "0,0,0,0,1".
                  ui::driver::tickCell(f, "LayersGrid", kRound, 3);
                  f.select("UnitsBox", "mm.");
                  f.type("ScaleEdit", "2.5");
                  f.click("HideWizardCheckBox");
                  // Saved while the dialog is still open, so the file comes from the grid and the
                  // boxes, not from what OK writes later.
                  SaveSettings(f, saved);
                  f.ok();
              }),
              1);
    EXPECT_EQ(TEngineBuffers::Text(out.OnOff), "ON<NEXT>OFF<NEXT>ON");
    EXPECT_EQ(TEngineBuffers::Text(out.Options), "1,0,0,1,0<NEXT>0,0,0,1,0<NEXT>0,0,0,0,1");
    EXPECT_EQ(TEngineBuffers::Text(out.Scale), "2.5");
    EXPECT_EQ(out.Units, 1);
    EXPECT_EQ(Stored("DXFIn", "Units"), "1");
    EXPECT_EQ(Stored("DXFIn", "Wizard"), "1");

    const std::vector<std::string> lines = FileLines(ReadText(saved));
    const std::vector<std::string> head(lines.begin(), lines.begin() + 5);
    EXPECT_EQ(head, (std::vector<std::string>{"***Plotwise! DXF Configuration***", "VERSION:\t6", "TYPE:\t0",
                                              "UNITS:\t1", "SCALE:\t2.5"}));
    // Skips the five lines checked above and the sixteen option lines from DEFAULT_LINE_WIDTH to
    // TRACEPEC. A new option line in the file changes the 16.
    const std::vector<std::string> rest(lines.begin() + 5 + 16, lines.end());
    // "b" and its options are missing here, while the engine's lists above still hold it as OFF.
    EXPECT_EQ(rest, (std::vector<std::string>{"***Plotwise! Layer***", "A", "1,0,0,1,0", "c", "0,0,0,0,1",
                                              "***Plotwise! Merge***", "WRITE_MERGE_ONLY:\t0",
                                              "***Plotwise! Aperture (Internal Format)***",
                                              "***Plotwise! Color***"}));
    // With no "DXFIn" FlashRound yet, the file carries the keyword's own default while the
    // grid showed the dialog's: each layer line keeps what the user saw.
    EXPECT_EQ(lines[5 + 4], "FLASH_ROUND_DONUT:\t0");
}

// A file as this dialog saves it, with everything a file can carry.
std::vector<std::string> FullSettingsFile() {
    // The round trip test compares a saved copy with this text as a whole, so the order of the
    // lines, the tabs and the way numbers are written must match what the dialog saves. Other
    // tests rely on single values, such as the 0.01 line width and the version 6 that goes with
    // five option fields.
    return {"***Plotwise! DXF Configuration***",
            "VERSION:\t6",
            "TYPE:\t0",
            "UNITS:\t3",
            "SCALE:\t0.5",
            "DEFAULT_LINE_WIDTH:\t0.01",
            "FILL_CLOSED_BOUND:\t0",
            "OUTLINE_POLY_WIDTH:\t1",
            "FLASH_BLOCKS:\t1",
            "FLASH_ROUND_DONUT:\t1",
            "FLASH_RECT_SQUARE:\t0",
            "RECT_RATIO:\t4.0",
            "IGNORE_HATCH:\t1",
            "FLOATING_ZERO:\t1",
            "TEXT_RATIO:\t12",
            "TEXT_STYLE:\tsimplex.shx",
            "TEXT_OPTION:\t1",
            "TEXT_LINE_WIDTH:\t0.008",
            "OWP_ENDCAP:\t0",
            "OWP_FILL:\t1",
            "TRACEPEC:\t0",
            "***Plotwise! Layer***",
            "Outline",
            "0,1,0,0,0",
            "Top copper",
            "1,0,0,1,1",
            "***Plotwise! Merge***",
            "WRITE_MERGE_ONLY:\t3",
            "Both,0,Outline,0,0.0,Top copper,1,0.002",
            "***Plotwise! Aperture (Internal Format)***",
            "5\tRound\t0.127\t0.127\t",
            "12\tCustom\t600\t250.5\tFID1*",
            "***Plotwise! Color***"};
}

TEST_F(OpenDxfDlgTest, ASavedFileOpensAgainWithEverythingItHolds) {
    ReadDrawing("three-layers.dxf");
    const std::string first = Settings("first.pds", FullSettingsFile()), second = Path("second.pds");
    EXPECT_EQ(Run([&](Form& f) {
                  OpenSettings(f, first);
                  EXPECT_EQ(Names(f), (std::vector<std::string>{"Outline", "Top copper"}))
                      << "the file's layers replace the drawing's";
                  // "Outline" has the options "0,1,0,0,0", so its fourth flag clears the round box
                  // that a new layer would show ticked.
                  EXPECT_FALSE(Box(f, kRound, 1));
                  EXPECT_TRUE(Box(f, kSquare, 2));
                  EXPECT_EQ(f.find("UnitsBox").Text(), "mils");
                  EXPECT_EQ(f.find("ScaleEdit").Text(), "0.5");
                  SaveSettings(f, second);
                  f.ok();
              }),
              1);
    // Covers the lines no other check here names, such as WRITE_MERGE_ONLY and the hatch setting.
    EXPECT_EQ(ReadText(second), ReadText(first));
    EXPECT_EQ(TEngineBuffers::Text(out.Layers), "Outline<NEXT>Top copper");
    EXPECT_EQ(TEngineBuffers::Text(out.Merges), "Both,0,Outline,0,0.0,Top copper,1,0.002");
    EXPECT_EQ(TEngineBuffers::Text(out.Scale), "0.5");
    EXPECT_EQ(out.Units, 3);
    // Opening the file also puts its options into the user's settings, not just into the dialog.
    EXPECT_EQ(Stored("DXFIn", "TextStyle"), "simplex.shx");
    EXPECT_EQ(Stored("DXFIn", "Units"), "3");
    EXPECT_EQ(Document().Apertures[5].XExtent, 0.127) << "a metric size survives";
    EXPECT_EQ(Document().Apertures[12].YExtent, 250.5);
    EXPECT_EQ(Document().Apertures[12].CustomText, "FID1*");
    // The list of used blocks is emptied once and then filled from the file. Aperture 5 has no
    // custom text and adds nothing; aperture 12 adds its text and number as "FID1* - 12".
    EXPECT_EQ(Calls("CAMAPI_QueryDocumentData_BlkUsedClear").size(), 1u);
    EXPECT_EQ(Calls("CAMAPI_QueryDocumentData_BlkUsedAdd"),
              (std::vector<std::string>{"CAMAPI_QueryDocumentData_BlkUsedAdd(" + std::to_string(document) +
                                        ", \"FID1* - 12\")"}));
}

// The version decides how a layer's options are read: the older files have three fields, for fill,
// outline and round. In "x,1" the bad first field leaves fill off, the second sets outline, and
// the missing third leaves round at its ticked default. The version 6 case must read five fields,
// or its last flag wouldn't reach the square box.
TEST_F(OpenDxfDlgTest, OlderFilesAndOddLinesReadAsTheirVersionsWrote) {
    struct Case {
        const char* title;
        std::vector<std::string> file;
        std::vector<bool> boxes; // Import, FCB, OWP, FRD, FRS of the first row
        const char* merges;
    };
    const Case cases[] = {
        {"no VERSION line: three-field options and merges without spread",
         {"***Plotwise! DXF Configuration***", "***Plotwise! Layer***", "L1", "1,1,0",
          "***Plotwise! Merge***", "WRITE_MERGE_ONLY: 1", "M,0,L1,1,L2,0"},
         {true, true, true, false, false},
         "M,0,L1,1,0.0,L2,0,0.0"},
        {"version 4: three fields, a missing or bad one keeps its default",
         {"***Plotwise! DXF Configuration***", "VERSION:\t4", "***Plotwise! Layer***", "L1", "x,1"},
         {true, false, true, true, false},
         ""},
        {"a header of no known section is skipped, and the file's last line counts",
         {"***Plotwise! DXF Configuration***", "VERSION: 6", "***Plotwise! Notes***", "SCALE: 9",
          "***Plotwise! Layer***", "L1", "0,0,0,0,1"},
         {true, false, false, false, true},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const std::string file = Settings("case.pds", c.file);
        // Fresh buffers for each case, so a list from the run before can't pass for this one's.
        out = TEngineBuffers();
        EXPECT_EQ(Run([&](Form& f) {
                      OpenSettings(f, file);
                      EXPECT_EQ(Names(f), (std::vector<std::string>{"L1"}));
                      // The columns start at 1 and the expected values at 0, hence the shift by
                      // one.
                      for (int32_t col = kImport; col <= kSquare; ++col)
                          EXPECT_EQ(Box(f, col, 1), c.boxes[size_t(col - 1)]) << col;
                      // This matters for the last case: its "SCALE: 9" stands in a section the
                      // dialog doesn't know and must not reach the box.
                      EXPECT_EQ(f.find("ScaleEdit").Text(), "1.0");
                      f.ok();
                  }),
                  1);
        EXPECT_EQ(TEngineBuffers::Text(out.Merges), c.merges);
    }
}

// Names and options are read as pairs of lines, so a blank line taken for either would shift each
// pair after it. Blanks stand between a name and its options, between two layers and, as a single
// space, before the next section.
TEST_F(OpenDxfDlgTest, BlankLinesInALayerSectionNeitherMakeLayersNorShiftTheirOptions) {
    const std::string file = Settings("blank.pds", {"***Plotwise! DXF Configuration***", "VERSION:\t6",
                                                    "***Plotwise! Layer***", "TOP", "", "1,0,0,1,0", "",
                                                    "BOTTOM", "0,0,0,0,1", " ", "***Plotwise! Color***"});
    EXPECT_EQ(Run([&](Form& f) {
                  OpenSettings(f, file);
                  EXPECT_EQ(Names(f), (std::vector<std::string>{"TOP", "BOTTOM"}));
                  EXPECT_TRUE(Box(f, kFill, 1));
                  EXPECT_TRUE(Box(f, kSquare, 2));
                  // Switches BOTTOM off, so the lists below also show that its state and options
                  // stay at its own place.
                  ui::driver::tickCell(f, "LayersGrid", kImport, 2);
                  f.ok();
              }),
              1);
    EXPECT_EQ(TEngineBuffers::Text(out.Layers), "TOP<NEXT>BOTTOM");
    EXPECT_EQ(TEngineBuffers::Text(out.OnOff), "ON<NEXT>OFF");
    EXPECT_EQ(TEngineBuffers::Text(out.Options), "1,0,0,1,0<NEXT>0,0,0,0,1");
}

// The second file has no VERSION line and must be read in the old three-field form even though a
// version 6 file was opened just before. Read as five fields, "1,1,0" would have no fourth one to
// clear the round box. Its layers also replace those of the first file instead of joining them.
TEST_F(OpenDxfDlgTest, AFileWithoutConfigurationIsNotReadAsTheVersionOpenedBefore) {
    const std::string current = Settings("current.pds", FullSettingsFile());
    const std::string old = Settings("old.pds", {"***Plotwise! Layer***", "L1", "1,1,0"});
    EXPECT_EQ(Run([&](Form& f) {
                  OpenSettings(f, current);
                  OpenSettings(f, old);
                  EXPECT_EQ(Names(f), (std::vector<std::string>{"L1"}));
                  EXPECT_TRUE(Box(f, kFill, 1) && Box(f, kOutline, 1));
                  EXPECT_FALSE(Box(f, kRound, 1)) << "the third of three fields is FRD";
                  f.cancel();
              }),
              0);
}

TEST_F(OpenDxfDlgTest, UnitsLinesWriteTheSettingAndOnlyTheKeywordMovesTheBox) {
    dialogs::SettingsFile().WriteInteger("DXFIn", "Units", 4);
    struct Case {
        const char* line;
        const char* stored;
        // The box shows entry 0 for text that is no number, and "cm." for 2. The "Units:" spelling
        // still stores its 2, but the box stays at the 4 set beforehand.
        const char* shown;
    } cases[] = {
        {"UNITS:\tmetres", "metres", "Inches"}, {"UNITS: 2", "2", "cm."}, {"Units:\t2", "2", "microns"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Set again for each case, because opening a file overwrites the setting and Cancel
        // doesn't bring it back.
        dialogs::SettingsFile().WriteInteger("DXFIn", "Units", 4);
        const std::string file = Settings("units.pds", {"***Plotwise! DXF Configuration***", c.line});
        EXPECT_EQ(Run([&](Form& f) {
                      OpenSettings(f, file);
                      // Checked while the dialog is open: the setting is written as the file is
                      // read, before any OK.
                      EXPECT_EQ(Stored("DXFIn", "Units"), c.stored);
                      EXPECT_EQ(f.find("UnitsBox").Text(), c.shown);
                      f.cancel();
                  }),
                  0);
    }
}

TEST_F(OpenDxfDlgTest, CancelHandsNothingBackButKeepsWhatAnOpenedFileWrote) {
    ReadDrawing("three-layers.dxf");
    const std::string file = Settings("cancel.pds", FullSettingsFile());
    EXPECT_EQ(Run([&](Form& f) {
                  OpenSettings(f, file);
                  f.cancel();
              }),
              0);
    ExpectUntouched();
    // Opening a file stores its options at once, so they outlast Cancel. The Wizard key is left to
    // OK and is still missing.
    EXPECT_EQ(Stored("DXFIn", "DefLine"), "0.01");
    EXPECT_EQ(Stored("DXFIn", "Wizard"), "(none)");
}

TEST_F(OpenDxfDlgTest, ALongCustomApertureTextSurvivesASavedFile) {
    // A rounded pad as the engine keeps it: an outline of many points runs far past 255 characters.
    std::string custom = "ROUNDRECT*0,1,40";
    // Each point adds 19 characters, so 40 points with the start and the closing star make 777,
    // well past the 700 asserted below.
    for (int point = 0; point < 40; ++point) custom += ",0.012345,-0.023456";
    custom += "*";
    ASSERT_GT(custom.size(), 700u);
    camvyro::TEngineAperture& pad = Document().Apertures[7];
    const auto& shapes = camvyro::kApertureShapeNames;
    // The shape is stored as its place in the engine's table of names, so it is looked up instead
    // of written as a number that a change to the table would make wrong.
    pad.Shape = int32_t(std::find(shapes.begin(), shapes.end(), std::string_view("Custom")) - shapes.begin());
    pad.XExtent = 600;
    pad.YExtent = 250;
    pad.CustomText = custom;
    const std::string saved = Path("pads.pds");
    EXPECT_EQ(Run([&](Form& f) {
                  SaveSettings(f, saved);
                  // Cleared between saving and opening, so the text checked at the end can only
                  // have come from the file.
                  Document().Apertures[7].CustomText.clear();
                  OpenSettings(f, saved);
                  f.cancel();
              }),
              0);
    EXPECT_NE(ReadText(saved).find("7\tCustom\t600\t250\t" + custom + "\r\n"), std::string::npos);
    EXPECT_EQ(Document().Apertures[7].CustomText, custom);
}

TEST_F(OpenDxfDlgTest, AperturesOfAFileWithoutMergesLeaveTheUsedBlocksAlone) {
    const std::string file =
        Settings("apertures.pds", {"***Plotwise! Aperture (Internal Format)***", "20\tRound\t50\t50\tPAD60",
                                   "21\tRound\tten\t50\t", "2.5\tRound\t50\t50\t"});
    EXPECT_EQ(Run([&](Form& f) {
                  OpenSettings(f, file);
                  f.cancel();
              }),
              0);
    // The file has no merge section, so the used blocks aren't emptied, unlike in the round trip
    // test.
    EXPECT_TRUE(Calls("CAMAPI_QueryDocumentData_BlkUsedClear").empty());
    // The file's "PAD60" lacks the closing star, and the dialog adds it.
    EXPECT_EQ(Document().Apertures[20].CustomText, "PAD60*");
    EXPECT_EQ(Calls("CAMAPI_QueryDocumentData_XYList").size(), 1u) << "lines with no number are skipped";
}

TEST_F(OpenDxfDlgTest, AnApertureFileLoadsInTheFormatOfTheUnits) {
    struct Case {
        const char* units;
        const char* format;
    } cases[] = {{"mils", "Plotwise!"}, {"microinch", "Plotwise!"}, {"microns", "Plotwise!  Metric"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        // The log keeps growing over the runs, so without this the second case would also find the
        // first one's call.
        Control().ClearLog();
        // Nothing is written under this name; the test only checks which path and format are
        // handed to the engine.
        const std::string list = Path("board.LST");
        ChooseFile("TOpenDialog", list);
        // Loading the list brings up this question before the dialog goes on, so it needs an
        // answer as well.
        driver.answerMessage("Display aperture list?", "No");
        EXPECT_EQ(Run([&](Form& f) {
                      f.select("UnitsBox", c.units);
                      f.select("tePages", "File");
                      f.click("ApertureOpenButton");
                      f.cancel();
                  }),
                  0);
        EXPECT_EQ(Calls("CAMAPI_ReinitialiseApertureFile"),
                  (std::vector<std::string>{"CAMAPI_ReinitialiseApertureFile(" + std::to_string(document) +
                                            ", \"" + list + "\", \"" + c.format + "\")"}));
    }
}

// Three dialogs open inside one another: the import dialog's button opens the merge list, whose
// Add button opens the composite. Their answers are therefore all queued before the steps that
// lead to them.
TEST_F(OpenDxfDlgTest, MergeLayersOffersTheImportedLayersAndKeepsTheNewList) {
    ReadDrawing("three-layers.dxf");
    driver.answer("Merge DXF Layers", [](Form& f) {
        // "b" is missing because its import box is cleared before the merge button is clicked. The
        // cast throws if another kind of form answers to this title.
        EXPECT_EQ(dynamic_cast<dialogs::TLayerMergeDlg&>(f.form()).OfferedLayers, "A,c");
        f.click("AddBtn");
        f.ok();
    });
    driver.answer("Merge Composite", [](Form& f) {
        f.type("NameEdt", "AC");
        ui::driver::pickInCell(f, "MembersGrid", 1, 1, "c");
        f.ok();
    });
    EXPECT_EQ(Run([](Form& f) {
                  ui::driver::tickCell(f, "LayersGrid", kImport, 2);
                  f.click("MergeButton");
                  f.ok();
              }),
              1);
    // One member line: the name, 0, the layer "c" picked in the cell, 1, and a last field left
    // empty where other merge lines carry the spread.
    EXPECT_EQ(TEngineBuffers::Text(out.Merges), "AC,0,c,1,");
}

TEST_F(OpenDxfDlgTest, ADrawingOfMoreThanAHundredLayersKeepsEveryOne) {
    ReadDrawing("many-layers.dxf");
    EXPECT_EQ(Run([](Form& f) {
                  // A header and 121 layers: the grid grows past its usual 101 rows when the
                  // drawing needs more.
                  EXPECT_EQ(Grid(f).RowCount(), 122);
                  EXPECT_EQ(Grid(f).Cells(0, 121), "Defpoints");
                  // The last row is the one a limit of a hundred layers would lose, so its choice
                  // is followed through to the end of the list.
                  ui::driver::tickCell(f, "LayersGrid", kImport, 121);
                  f.ok();
              }),
              1);
    const std::vector<std::string> onOff = dialogs::SplitDxfList(TEngineBuffers::Text(out.OnOff));
    // Must hold before back() is called, which is undefined on an empty vector.
    ASSERT_EQ(onOff.size(), 121u);
    EXPECT_EQ(onOff.back(), "OFF");
    EXPECT_EQ(dialogs::SplitDxfList(TEngineBuffers::Text(out.Options)).size(), 121u);
    EXPECT_EQ(dialogs::SplitDxfList(TEngineBuffers::Text(out.Layers)).size(), 121u);
}

// The 400 names take 37,090 characters, and the "<NEXT>" marks between them another 2,394. The
// dialog has to measure the lists before it copies any of them, since the buffers must all stay as
// they were.
TEST_F(OpenDxfDlgTest, ListsTooLongForTheEnginesBuffersAreRefused) {
    std::vector<std::string> file{"***Plotwise! Layer***"};
    for (int layer = 0; layer < 400; ++layer) {
        file.push_back(std::string(90, 'L') + std::to_string(layer));
        file.push_back("0,0,0,1,0");
    }
    const std::string settings = Settings("huge.pds", file);
    // The refusal comes up as a message, which the user closes before the call returns.
    driver.answerMessage("layer names of this import take", "OK");
    EXPECT_EQ(Run([&](Form& f) {
                  OpenSettings(f, settings);
                  EXPECT_EQ(Grid(f).RowCount(), 401);
                  // The user presses OK, yet the call returns 0 and the Wizard key isn't stored,
                  // so a refused import leaves the same results as a cancelled one.
                  f.ok();
              }),
              0);
    ExpectUntouched();
    EXPECT_EQ(Stored("DXFIn", "Wizard"), "(none)");
}

} // namespace
