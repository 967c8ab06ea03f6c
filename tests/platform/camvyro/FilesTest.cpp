// FileLoad and FileSave: the engine's own document file, Gerber and drill files, failures.
#include "PluginRecorder.h"
#include "TempFolder.h"
#include "fixtures/EngineStandIn.h"
#include "platform/camvyro/DocumentFile.h"
#include "platform/camvyro/gerber/GerberReader.h"

#include <sys/stat.h>

#include <filesystem>

#include <cmath>

using namespace DllApi;

namespace {

// Exercises FileLoad and FileSave together with the drill import command, then inspects the
// engine's document directly. OpenDocument opens a window, stores its handle for Save and returns
// the document handle for Data; Load takes no handle and fills the current document, so a document
// must be opened first. Test files are created in a temporary folder, or come from the shared
// Gerber fixtures. Tests that expect messages bind the plug-in fakes and read the recorded calls.
class EngineFiles : public EngineTest {
protected:
    int32_t OpenDocument() {
        CreateServerWindow(100);
        int32_t document = 0, view = 0;
        CAMApi::CAMAPI_GetCurrentDocHandle(document);
        CAMApi::CAMAPI_GetCurrentViewHandle(view);
        window = GetWindowForView(view);
        return document;
    }
    // The name is copied into a writable buffer of 260 characters; a longer path would be cut, not
    // overrun it. The entry answers 1 on success.
    static int32_t Load(const std::string& file) {
        char name[260] = {};
        std::snprintf(name, sizeof name, "%s", file.c_str());
        return FileLoad(name, 1);
    }
    // Saves the window opened last by OpenDocument, not a document passed in.
    int32_t Save(const std::string& file) {
        char name[260] = {};
        std::snprintf(name, sizeof name, "%s", file.c_str());
        return FileSave(name, 0, window);
    }
    camvyro::TEngineDocument& Data(int32_t document) { return *Control().Document(document); }

    TTempFolder folder;
    int32_t window = 0;
};

// Fills the document with values that are hard to store: tabs, line breaks, backslashes, commas
// and bars inside texts, and the highest entries used of each table, such as layer 500, tool 99
// and aperture index 9989, which is D9999.
void Seed(camvyro::ITestControl& control, int32_t handle) {
    camvyro::TEngineDocument& d = *control.Document(handle);
    d.Units = 1, d.CurrentAperture = 12, d.EditorMode = 1, d.CurrentLayer = 2, d.OffsetX = 1.5;
    d.InfoTitle = "Query\tresult", d.HasNetlist = true, d.Switches["Fill"] = 1;
    d.Layers[2] = {"top copper", "Top", 0x0000FF, 0x00FF00, 1, 0, 3, "C:\\CAM\\TOP.GBR"};
    d.Layers[500].Name = "last";
    d.Apertures[0].Shape = 7, d.Apertures[0].Diameter = d.Apertures[0].XExtent = 100.25;
    d.Apertures[9989].Shape = 0, d.Apertures[9989].CustomText = "PAD*1,1,0.012*",
    d.Apertures[9989].Corners = 6;
    d.Tools[99].Size = 394, d.Tools[99].Comments = "slot\\drill";
    camvyro::TEnginePrimitive p;
    // 1e6 / 3 has no finite decimal form, so it comes back equal only if it is stored with full
    // precision.
    p.Kind = camvyro::kKindPolygon, p.DCode = 10, p.Layer = 2, p.X = 1e6 / 3, p.Net = 4,
    p.RefDes = "U1|top|90";
    p.Block[3] = 0xAB, p.TextRecord = "text,with,commas\nand a line";
    // A closed path whose middle point carries a bulge, so coordinates, bulge and code all have to
    // survive.
    p.Path = {{0, 0, 0, 0}, {1000, 0, 0.41421356, 2}, {0, 0, 0, 0}};
    p.Points = {{0, 0}, {1000, 0}, {0, 0}};
    p.DrcSizes = {8, 9};
    const int32_t outline = control.AddPrimitive(handle, p);
    // The second primitive reuses the first one's values but is selected, belongs to a block and
    // has empty lists, so empty and filled lists are both stored.
    p.BlockIndex = 3, p.Selected = true, p.Path.clear(), p.Points.clear(), p.DrcSizes.clear();
    const int32_t queried = control.AddPrimitive(handle, p);
    // These two fields refer to primitives by handle, so a load has to connect them to the
    // primitives it creates.
    d.OutlineHead = outline;
    d.QueryObjects = {queried};
    d.Blocks = {"PAD"}, d.StepRepeat = {"1,2,3,0.5,0.5"};
    d.Steps = {{"pcb", {"1,2,3,4,5,6,7,8,9"}, false}, {"panel", {}, true}};
    d.Nets = {"GND", "VCC"};
    d.DrcErrors = {{1, "clearance", false}};
    d.Info = {{"Header", 0}, {"Width: 10", 2}};
    d.Macro = {{0, "", ""}, {4, "", "PLOTWISE:ZoomAll"}};
}

// Saving the loaded document again must give the same bytes, which covers whatever the format
// writes. A value dropped by the first save would be absent from both files, so selected fields
// are also checked one by one.
TEST_F(EngineFiles, ASavedDocumentLoadsBackToTheSameDatabase) {
    const int32_t first = OpenDocument();
    Seed(Control(), first);
    ASSERT_NE(Save(folder.File("board.cam")), 0);
    const std::string saved = TTempFolder::Read(folder.File("board.cam"));

    // Opening a second document makes it current, so the load cannot simply find the data still in
    // the first one.
    const int32_t second = OpenDocument();
    ASSERT_EQ(Load(folder.File("board.cam")), 1);
    ASSERT_NE(Save(folder.File("again.cam")), 0);
    EXPECT_EQ(TTempFolder::Read(folder.File("again.cam")), saved);

    camvyro::TEngineDocument& d = Data(second);
    EXPECT_EQ(d.Layers[2].Name, "top copper");
    EXPECT_EQ(d.Apertures[9989].CustomText, "PAD*1,1,0.012*");
    EXPECT_EQ(d.Tools[99].Comments, "slot\\drill");
    ASSERT_EQ(d.Primitives.size(), 2u);
    EXPECT_EQ(d.Primitives[0].X, 1e6 / 3);
    EXPECT_EQ(d.Primitives[0].TextRecord, "text,with,commas\nand a line");
    // Compared with the loaded primitives' own handles, not with the numbers Seed received.
    EXPECT_EQ(d.OutlineHead, d.Primitives[0].Handle);
    EXPECT_EQ(d.QueryObjects, std::vector<int32_t>{d.Primitives[1].Handle});
    EXPECT_EQ(d.Steps[0].Inserts.size(), 1u);
}

TEST_F(EngineFiles, AFileThatCannotBeReadFailsAndLeavesTheDocumentAlone) {
    const int32_t document = OpenDocument();
    Data(document).Layers[1].Name = "kept";
    // A path that does not exist, an empty file, bytes that are no known format, a document file
    // whose layer record breaks off, and one with layer 501, just past the highest layer Seed
    // uses.
    const std::string cases[] = {
        folder.File("missing.gbr"),
        folder.Write("empty.gbr", ""),
        folder.Write("noise.gbr", std::string(4096, '\x01')),
        folder.Write("torn.cam", std::string(camvyro::kDocumentFileHeader) + "\nLAYER\t1\tbroken\n"),
        folder.Write("bad-layer.cam", std::string(camvyro::kDocumentFileHeader) +
                                          "\nLAYER\t501\tx\tTop\t0\t0\t0\t0\t0\t\nEND\n"),
    };
    for (const std::string& file : cases) {
        SCOPED_TRACE(file);
        // Failure may be 0 or negative here; what matters is that layer 1 keeps its name and layer
        // 2 is not taken.
        EXPECT_LE(Load(file), 0);
        EXPECT_EQ(Data(document).Layers[1].Name, "kept");
        EXPECT_FALSE(Data(document).Layers[2].InUse());
    }
}

// Collects the texts of the error box in call order; callers clear the recorded calls first to get
// one file's messages.
std::vector<std::string> ErrorsShown() {
    std::vector<std::string> errors;
    for (const TPluginCall& call : PluginCalls())
        if (call.Name == "SERVERAPI_ShowError") errors.push_back(call.Text);
    return errors;
}

// libgerbv ends its process on these (a fatal error traps); the read runs in a process of its
// own, so the file is reported with libgerbv's message and the engine goes on.
TEST_F(EngineFiles, AFileThatStopsTheGerberLibraryIsReportedWithItsMessage) {
    // Both fragments are shared by all cases. The flash uses D10, so the faulty macro or aperture
    // definition between them is really put to use.
    const std::string head = "%FSLAX24Y24*%\n%MOIN*%\n";
    const std::string flash = "D10*\nX0Y0D03*\nM02*\n";
    struct Case {
        const char* name;
        std::string text;
        const char* message;
    };
    // The macros in turn refer to parameter 103, do not exist, and add without operands. Each
    // leads to a different fatal message.
    const Case cases[] = {
        {"var103.gbr", head + "%AMBAD*\n1,1,$103,0,0*%\n%ADD10BAD,0.1*%\n" + flash,
         "Tried to access oob aperture"},
        {"nomacro.gbr", head + "%ADD10NOSUCH,0.1*%\n" + flash, "aperture->amacro NULL"},
        {"underflow.gbr", head + "%AMBAD*\n1,1,+*%\n%ADD10BAD,0.1*%\n" + flash,
         "Tried to pop an empty stack"},
    };
    const int32_t document = OpenDocument();
    BindPluginFakes(Control());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PluginCalls().clear();
        const std::string file = folder.Write(c.name, c.text);
        EXPECT_EQ(Load(file), 0);
        const std::vector<std::string> errors = ErrorsShown();
        ASSERT_EQ(errors.size(), 1u);
        // Searching backwards from position 0 matches at the start alone, so this checks that the
        // message begins with the file and the fixed phrase.
        EXPECT_EQ(errors[0].rfind(file + ": could not be read: ", 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find(c.message), std::string::npos) << errors[0];
        EXPECT_FALSE(Data(document).Layers[1].InUse());
    }
    // The engine still reads files after them.
    ASSERT_EQ(Load(folder.Write("good.gbr", head + "%ADD10C,0.010*%\n" + flash)), 1);
    EXPECT_EQ(Data(document).Layers[1].Name, "good.gbr");
    EXPECT_EQ(Data(document).Primitives.size(), 1u);
}

// What cannot be read whole is refused at once, and the refusal says why.
TEST_F(EngineFiles, ARefusedFileIsReportedWithTheReason) {
    // Opening a pipe for reading normally waits for a writer, and there is none. The engine must
    // check the kind of file before opening it, or this test would hang.
    const std::string fifo = folder.File("pipe.gbr");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directory(folder.File("folder.gbr"));
    struct Case {
        std::string file;
        const char* reason;
    };
    // /dev/zero never ends, so it too has to be refused by its kind and not by reading it.
    const Case cases[] = {
        {folder.File("missing.gbr"), "not found"},
        {folder.File("folder.gbr"), "not a regular file"},
        {fifo, "not a regular file"},
        {"/dev/zero", "not a regular file"},
        {folder.Write("noise.gbr", std::string(4096, '\x01')), "could not be read: "},
        {folder.Write("torn.cam", std::string(camvyro::kDocumentFileHeader) + "\nLAYER\t1\tbroken\n"),
         "not a well-formed document file"},
    };
    // The load needs a current document to go into; its handle is not used afterwards.
    OpenDocument();
    BindPluginFakes(Control());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        PluginCalls().clear();
        EXPECT_EQ(Load(c.file), 0);
        const std::vector<std::string> errors = ErrorsShown();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].rfind(c.file + ": could not be read: ", 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find(c.reason), std::string::npos) << errors[0];
    }
}

// An import command looks into each file before it reads it: a pipe among the files is refused
// before that look could block, and the other files are read.
TEST_F(EngineFiles, AnImportRefusesAPipeAndReadsTheOtherFiles) {
    // The pipe comes first in the list below, so refusing it must not end the import.
    ASSERT_EQ(mkfifo(folder.File("pipe.drl").c_str(), 0600), 0);
    folder.Write("drill.exc", "M48\nINCH,TZ\nT1C0.0300\n%\nG90\nT1\nX01000Y02000\nM30\n");
    const int32_t document = OpenDocument();
    BindPluginFakes(Control());
    // The command takes the folder with a closing slash and the file names as one comma-separated
    // list.
    char folderName[256], files[256] = "pipe.drl,drill.exc";
    std::snprintf(folderName, sizeof folderName, "%s/", folder.path.c_str());
    My_ID_DRILL_IMPORT(window, folderName, files, 2, 4, 0, 0, 0, 0.01);
    EXPECT_EQ(ErrorsShown(),
              std::vector<std::string>{folder.File("pipe.drl") + ": could not be read: not a regular file"});
    // The refused pipe uses up no layer: the drill file lands on layer 1.
    EXPECT_EQ(Data(document).Layers[1].Name, "drill.exc");
}

// Follows one file through to the engine's tables. In 2.4 format X10000 is 1 inch, stored as
// 1000000 millionths, while apertures are in 1/10000 inch, so 0.010 becomes 100.
TEST_F(EngineFiles, AGerberFileBecomesOneLayerWithItsApertures) {
    const int32_t document = OpenDocument();
    BindPluginFakes(Control());
    const std::string gerber = folder.Write("top.gbr", R"(%FSLAX24Y24*%
%MOIN*%
%ADD10C,0.010*%
%ADD11R,0.060X0.040*%
D11*
X10000Y10000D03*
D10*
X0Y0D02*
G01X20000Y0D01*
G75*
G03X0Y20000I-20000J0D01*
G36*
X0Y0D02*
G01X10000Y0D01*
X10000Y10000D01*
X0Y10000D01*
X0Y0D01*
X2000Y2000D02*
X2000Y4000D01*
X4000Y4000D01*
X4000Y2000D01*
X2000Y2000D01*
G37*
M02*
)");
    ASSERT_EQ(Load(gerber), 1);
    const camvyro::TEngineDocument& d = Data(document);
    EXPECT_EQ(d.Layers[1].Name, "top.gbr");
    EXPECT_EQ(d.Apertures[0].Shape, 7); // D10 Round
    EXPECT_DOUBLE_EQ(d.Apertures[0].XExtent, 100);
    EXPECT_EQ(d.Apertures[1].Shape, 9); // D11 Rectangle
    EXPECT_DOUBLE_EQ(d.Apertures[1].XExtent, 600);
    EXPECT_DOUBLE_EQ(d.Apertures[1].YExtent, 400);

    std::vector<int32_t> kinds;
    for (const camvyro::TEnginePrimitive& p : d.Primitives) kinds.push_back(p.Kind);
    // Primitives keep the order of the file. The two contours between G36 and G37 become two
    // polygons, not one.
    EXPECT_EQ(kinds, (std::vector<int32_t>{camvyro::kKindFlash, camvyro::kKindDraw, camvyro::kKindArc,
                                           camvyro::kKindPolygon, camvyro::kKindPolygon}));
    const camvyro::TEnginePrimitive& flash = d.Primitives[0];
    EXPECT_EQ(flash.DCode, 11);
    EXPECT_DOUBLE_EQ(flash.X, 1000000);
    EXPECT_EQ(flash.Layer, 1);
    const camvyro::TEnginePrimitive& arc = d.Primitives[2];
    ASSERT_EQ(arc.Path.size(), 2u);
    EXPECT_EQ(arc.Path[0].Code, 1); // starts an arc, with its bulge
    // The arc runs from (2, 0) to (0, 2) around the origin, a quarter turn counterclockwise. The
    // bulge is the tangent of a quarter of the angle, so tan(90 / 4 degrees), about 0.4142.
    EXPECT_NEAR(arc.Path[0].Bulge, std::tan(M_PI / 8), 1e-9);
    EXPECT_EQ(arc.Path[1].Code, 2); // ends it
    EXPECT_EQ(arc.Path[1].Bulge, 0);
    // A square has four corners but five path entries, because the closing point repeats the
    // first.
    EXPECT_EQ(d.Primitives[4].Path.size(), 5u);
    // The list is compared whole, so the order is part of the rule: progress starts and finishes
    // before the layer tree is refreshed.
    EXPECT_EQ(PluginCallNames(),
              (std::vector<std::string>{"SERVERAPI_Percent_Init", "SERVERAPI_Percent_Finish",
                                        "CAMPanelUpdateLayerTree"}));
}

// Tool sizes are stored in 1/10000 inch, and tool n gets D-code 9499 + n. The G85 line becomes a
// single slot, so two hits and one slot make three primitives.
TEST_F(EngineFiles, ADrillFileFillsTheToolTableAndItsHitsCarryTheToolsDCode) {
    const int32_t document = OpenDocument();
    folder.Write("drill.exc",
                 "M48\nINCH,TZ\nT1C0.0300\nT2C0.0400\n%\nG90\nT1\nX01000Y02000\nX01500Y02000\nT2\n"
                 "X03000Y03000G85X04000Y03000\nM30\n");
    char folderName[256], files[256] = "drill.exc";
    std::snprintf(folderName, sizeof folderName, "%s/", folder.path.c_str());
    My_ID_DRILL_IMPORT(window, folderName, files, 2, 4, 0, 0, 0, 0.01);
    const camvyro::TEngineDocument& d = Data(document);
    EXPECT_EQ(d.Layers[1].TypeName, "Drill Top");
    EXPECT_DOUBLE_EQ(d.Tools[1].Size, 300);
    EXPECT_EQ(d.Tools[1].DCode, 9500);
    EXPECT_EQ(d.Tools[2].DCode, 9501);
    ASSERT_EQ(d.Primitives.size(), 3u);
    EXPECT_EQ(d.Primitives[0].DrawCode, camvyro::kDrawCodeDrill);
    EXPECT_EQ(d.Primitives[0].DCode, 9500);
    EXPECT_EQ(d.Primitives[2].DrawCode, camvyro::kDrawCodeSlot);
    EXPECT_EQ(d.Primitives[2].DCode, 9501);
    // The tool also gets a round aperture under its D-code: D9500 is at index 9490.
    EXPECT_EQ(d.Apertures[9490].Shape, 7);
}

// Both files number their tools from T1: the second file's tools must not take the first's sizes.
TEST_F(EngineFiles, EveryDrillFileKeepsTheSizesOfItsTools) {
    const int32_t document = OpenDocument();
    folder.Write("plated.exc",
                 "M48\nINCH,TZ\nT1C0.0300\nT2C0.0400\n%\nT1\nX01000Y01000\nT2\nX02000Y01000\nM30\n");
    folder.Write("npth.exc",
                 "M48\nINCH,TZ\nT1C0.1250\nT2C0.0300\n%\nT1\nX01000Y03000\nT2\nX02000Y03000\nM30\n");
    char folderName[256], files[256] = "plated.exc,npth.exc";
    std::snprintf(folderName, sizeof folderName, "%s/", folder.path.c_str());
    My_ID_DRILL_IMPORT(window, folderName, files, 2, 4, 0, 0, 0, 0.01);
    const camvyro::TEngineDocument& d = Data(document);
    ASSERT_EQ(d.Primitives.size(), 4u);
    // Hit by hit: layer and hole size, 1/10000 inch.
    const std::pair<int32_t, double> expected[] = {{1, 300}, {1, 400}, {2, 1250}, {2, 300}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE("hit " + std::to_string(i));
        const camvyro::TEnginePrimitive& hit = d.Primitives[i];
        EXPECT_EQ(hit.Layer, expected[i].first);
        // The size is looked up through the hit's own D-code, the link that would break if the
        // second file overwrote the first one's tools.
        EXPECT_EQ(d.Apertures[size_t(hit.DCode - 10)].Diameter, expected[i].second);
    }
    // The second file's T2 shares the first file's T1; its T1 takes the first free slot.
    EXPECT_EQ(d.Primitives[3].DCode, d.Primitives[0].DCode);
    // Slots 1 and 2 hold 300 and 400, so the new size 1250 goes to slot 3 and tool 1 keeps its
    // own.
    EXPECT_DOUBLE_EQ(d.Tools[3].Size, 1250);
    EXPECT_DOUBLE_EQ(d.Tools[1].Size, 300);
}

// Covers three marks a primitive can carry: a macro aperture, clear polarity and a reference to a
// step-and-repeat entry.
TEST_F(EngineFiles, MacroFlashesClearPolarityAndStepRepeatKeepTheirMarks) {
    const int32_t document = OpenDocument();
    const std::string gerber = folder.Write("macro.gbr", R"(%FSLAX24Y24*%
%MOIN*%
%AMBOX*
21,1,$1,$2,0,0,0*%
%ADD20BOX,0.050X0.020*%
%ADD10C,0.010*%
D20*
X0Y0D03*
%LPC*%
D10*
X10000Y0D03*
%LPD*%
%SRX2Y3I1.5J0.5*%
X20000Y0D03*
%SR*%
M02*
)");
    ASSERT_EQ(Load(gerber), 1);
    const camvyro::TEngineDocument& d = Data(document);
    EXPECT_EQ(d.Apertures[10].Shape, 0); // D20 Custom
    EXPECT_EQ(d.Apertures[10].CustomText, "BOX*3,1,0.02,-0.025,0,0.025,0*");
    // The repeated flash is stored once with a reference to its table entry, not as 2 * 3 = 6
    // flashes.
    ASSERT_EQ(d.Primitives.size(), 3u);
    EXPECT_EQ(d.Primitives[0].Kind, camvyro::kKindCustomFlash);
    EXPECT_EQ(d.Primitives[0].Value1, 0);
    EXPECT_EQ(d.Primitives[1].Value1, camvyro::kClearPolarity);
    EXPECT_EQ(d.Primitives[2].ListItem, 1);
    // Each change of polarity starts the next composite sub-layer; clear ones are odd.
    EXPECT_EQ(d.Primitives[0].Step, 0);
    EXPECT_EQ(d.Primitives[1].Step, 1);
    EXPECT_EQ(d.Primitives[2].Step, 2);
    // The table counts from entry 1; entry 0 is never referred to.
    EXPECT_EQ(d.StepRepeat, (std::vector<std::string>{"1,1,1,0.000000,0.000000", "1,2,3,1.500000,0.500000"}));
}

// The points a path passes, in millionths of an inch; a point where one arc ends and the next
// starts is two entries of the engine's path and one point here.
std::vector<std::pair<int64_t, int64_t>> PathPoints(const camvyro::TEnginePrimitive& p) {
    std::vector<std::pair<int64_t, int64_t>> points;
    for (size_t i = 0; i < p.Path.size(); ++i) {
        const camvyro::TEngineVertex& v = p.Path[i];
        // A joint needs the end mark followed by a start mark at exactly the same place. Two arcs
        // in a row, stored as start, end, start, end, therefore give three points. The index test
        // comes first so that the first entry never looks behind itself.
        const bool joint = i > 0 && v.Code == 1 && p.Path[i - 1].Code == 2 && p.Path[i - 1].X == v.X &&
                           p.Path[i - 1].Y == v.Y;
        // Rounding to whole millionths lets the two point lists be compared exactly despite tiny
        // floating-point differences.
        if (!joint) points.emplace_back(std::llround(v.X), std::llround(v.Y));
    }
    return points;
}
// The reader's vertices are in inches, so they are scaled to the same millionths as PathPoints.
std::vector<std::pair<int64_t, int64_t>> ReaderPoints(const camvyro::PrimitiveRecord& r) {
    std::vector<std::pair<int64_t, int64_t>> points;
    for (const camvyro::Vertex& v : r.Vertices)
        points.emplace_back(std::llround(v.X * 1e6), std::llround(v.Y * 1e6));
    return points;
}

// Reads every fixture twice, once with the layer reader alone and once through the engine, and
// takes the reader's records as the expected result.
TEST_F(EngineFiles, TheSharedFixturesLoadEveryRecordTheReaderGives) {
    const std::filesystem::path fixtures = PROJECT_GERBER_FIXTURES;
    // Where the fixture folder is not present the test is skipped, not failed.
    if (!std::filesystem::is_directory(fixtures)) GTEST_SKIP() << "no Gerber fixtures at " << fixtures;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(fixtures)) {
        // Folders and the notes kept among the fixtures are no layer files.
        if (!entry.is_regular_file() || entry.path().extension() == ".md") continue;
        SCOPED_TRACE(entry.path().string());
        const camvyro::LayerReadResult read = camvyro::ReadLayerFile(entry.path().string());
        ASSERT_TRUE(read.Succeeded()) << read.Message;
        const int32_t document = OpenDocument();
        ASSERT_EQ(Load(entry.path().string()), 1);
        const camvyro::TEngineDocument& d = Data(document);
        EXPECT_TRUE(d.Layers[1].InUse());
        // Both lists are indexed together below, so their sizes must agree before the loop starts.
        ASSERT_EQ(d.Primitives.size(), read.Layer->Primitives.size());
        for (size_t i = 0; i < d.Primitives.size(); ++i) {
            const camvyro::PrimitiveRecord& r = read.Layer->Primitives[i];
            ASSERT_EQ(d.Primitives[i].Kind, static_cast<int32_t>(r.Kind)) << "primitive " << i;
            ASSERT_EQ(PathPoints(d.Primitives[i]), ReaderPoints(r)) << "primitive " << i;
            ASSERT_DOUBLE_EQ(d.Primitives[i].X, r.X * 1e6) << "primitive " << i;
        }
        for (const camvyro::ApertureRecord& a : read.Layer->Apertures) {
            // The engine's table holds D10 to D9999 at indexes 0 to 9989; other codes have no
            // entry to check.
            if (a.DCode >= 10 && a.DCode < 10000) {
                EXPECT_TRUE(d.Apertures[a.DCode - 10].Defined()) << "D" << a.DCode;
            }
        }
        for (const camvyro::ToolRecord& t : read.Layer->Tools) {
            if (t.Number >= 1 && t.Number <= 99) {
                // The number can be used directly because each file goes into a new document, so
                // no earlier tool occupies its slot. Inches times 1e4 gives the table's unit.
                EXPECT_DOUBLE_EQ(d.Tools[t.Number].Size, t.Diameter * 1e4);
            }
        }
        // Closes the window of this file, so that documents do not pile up over the whole fixture
        // folder.
        DestroyServerWindow(window);
    }
}

} // namespace
