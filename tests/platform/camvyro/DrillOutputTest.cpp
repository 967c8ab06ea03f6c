// NC drill and mill output: the engine writes the holes of drill layers as an Excellon file in
// the number format the command gives, mill output with the slots as rout paths, and tells the
// user, through the plug-in's error box, why a file was not written.
#include "PluginRecorder.h"
#include "TempFolder.h"
#include "fixtures/EngineStandIn.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Drives the engine's drill and mill output commands on a small document built directly in the
// engine's tables and compares the files they write. SetUp opens a window and fills one drill
// layer with three tools and three hits; tests add layers, apertures and primitives to it. Save
// and Mill call the commands, which write into a temporary folder, while failures come back
// through the plug-in fakes and are collected by Errors. A window must exist before any helper
// runs, since the helpers go through its document handle.
constexpr int32_t kDrillLayer = 3;
constexpr int32_t kCopperLayer = 4;

// The defaults mean inch 2.4, absolute, leading zeros omitted. Units 1 is mm, Type 1 is
// incremental, Zero 1 omits trailing zeros and Zero 2 omits none.
struct TFormat {
    int32_t Lead = 2, Trail = 4, Units = 0, Type = 0, Zero = 0;
};

class DrillOutput : public EngineTest {
protected:
    // The fakes are bound before the window is opened, and the handles are read before the
    // helpers, because Layer, Tool and Hit look the document up by its handle.
    void SetUp() override {
        EngineTest::SetUp();
        BindPluginFakes(Control());
        DllApi::CreateServerWindow(0);
        int32_t view = 0;
        CAMApi::CAMAPI_GetCurrentViewHandle(view);
        window = DllApi::GetWindowForView(view);
        CAMApi::CAMAPI_GetCurrentDocHandle(document);
        Layer(kDrillLayer, "drill.drl", "Drill Top");
        Tool(1, 320);
        Tool(2, 400);
        Tool(3, 999); // in the table, drilling nothing
        Hit(1, 1.25, 0.5);
        Hit(1, -0.03, 2.0);
        Hit(2, 0, 0);
    }
    camvyro::TEngineDocument& Document() { return *Control().Document(document); }
    // The type name decides whether the layer counts as a drill layer when all layers are written;
    // the default empty type keeps it out.
    void Layer(int32_t layer, const char* name, const char* type = "") {
        Document().Layers[size_t(layer)].Name = name;
        Document().Layers[size_t(layer)].TypeName = type;
    }
    // A drill tool as the drill import makes it: its own D-code with a round aperture.
    void Tool(int32_t tool, double size) {
        // Tool n gets D-code 9499 + n, so tool 1 is D9500. Hit uses the same sum, and the two must
        // stay in step for a hit to find its tool.
        camvyro::TEngineTool& t = Document().Tools[size_t(tool)];
        t.Size = size, t.DCode = 9499 + tool;
        Aperture(t.DCode, size);
    }
    // The size is in 1/10000 inch, so 320 is 0.0320 inch. The table starts at D10, which puts
    // D9500 at index 9490; a D-code below 10 would index outside it.
    void Aperture(int32_t dcode, double size, int32_t shape = 7) {
        camvyro::TEngineAperture& a = Document().Apertures[size_t(dcode - 10)];
        a.Shape = shape, a.Diameter = a.XExtent = a.YExtent = size;
    }
    // Points are given in inches and stored in millionths of an inch. There must be at least one,
    // because the first becomes the primitive's position. A single point leaves the path empty;
    // with more, the path holds all of them, the first included.
    int32_t Add(int32_t kind, int32_t dcode, int32_t layer, std::vector<std::pair<double, double>> points,
                int32_t listItem = 0) {
        camvyro::TEnginePrimitive p;
        p.Kind = kind, p.DCode = dcode, p.Layer = layer, p.ListItem = listItem;
        p.X = points[0].first * 1e6, p.Y = points[0].second * 1e6;
        if (points.size() > 1)
            for (auto [x, y] : points) p.Path.push_back({x * 1e6, y * 1e6, 0, 0});
        return Control().AddPrimitive(document, p);
    }
    void Hit(int32_t tool, double x, double y) {
        Add(camvyro::kKindDrillHit, 9499 + tool, kDrillLayer, {{x, y}});
    }

    // The command takes writable character pointers, so the texts are copied into local strings
    // that outlive the call. An empty folder name stands for the temporary folder.
    void Save(const TFormat& f, const std::string& file = "out.drl", int32_t layer = kDrillLayer,
              const std::string& header = "", const std::string& folderName = "") {
        std::string folderText = folderName.empty() ? folder.path.string() : folderName;
        std::string fileText = file, headerText = header;
        DllApi::My_ID_DRILL_SAVE(window, folderText.data(), fileText.data(), f.Lead, f.Trail, f.Units, f.Type,
                                 f.Zero, 0, 0, headerText.data(), layer);
    }
    // Takes the same arguments as the drill command, with an empty header name.
    void Mill(const TFormat& f, const std::string& file, int32_t layer) {
        std::string folderText = folder.path.string(), fileText = file, headerText;
        DllApi::My_ID_MILL_EXPORT(window, folderText.data(), fileText.data(), f.Lead, f.Trail, f.Units, f.Type,
                                  f.Zero, 0, 0, headerText.data(), layer);
    }
    std::string Written(const std::string& file = "out.drl") const {
        return TTempFolder::Read(folder.File(file));
    }
    // The lines after the header's end.
    static std::vector<std::string> Body(const std::string& text) {
        std::vector<std::string> lines;
        // The header ends with a line holding a percent sign; adding 3 skips that sign and its CR
        // LF. Without such a line the result is empty.
        const size_t start = text.find("%\r\n");
        for (size_t at = start == std::string::npos ? text.size() : start + 3; at < text.size();) {
            const size_t end = text.find("\r\n", at);
            // If the last line has no CR LF, end is npos and the huge length is cut by substr to
            // the rest of the text.
            lines.push_back(text.substr(at, end - at));
            at = end == std::string::npos ? text.size() : end + 2;
        }
        return lines;
    }
    // Keeps the error texts in the order in which the plug-in received them, so tests can check
    // both number and wording.
    std::vector<std::string> Errors() const {
        std::vector<std::string> texts;
        for (const TPluginCall& call : PluginCalls())
            if (call.Name == "SERVERAPI_ShowError") texts.push_back(call.Text);
        return texts;
    }

    TTempFolder folder;
    int32_t window = 0, document = 0;
};

// Writes the same three hits in four formats. In 2.4, 1.25 inch is 012500: without leading zeros
// it becomes 12500, without trailing zeros 0125. In mm it is 31.75, written 031750 in 3.3. In the
// incremental case the second X is -0.03 - 1.25 = -1.28, hence -12800, and the first hit of T02 is
// still measured from the last hit of T01: 0 - (-0.03) gives 300.
TEST_F(DrillOutput, TheHitsOfEachToolAreWrittenInTheChosenNumberFormat) {
    struct TCase {
        const char* name;
        TFormat format;
        std::vector<std::string> body;
    };
    const TCase cases[] = {
        {"inch 2.4, leading zeros omitted",
         {2, 4, 0, 0, 0},
         {"G90", "G05", "T01", "X12500Y5000", "X-300Y20000", "T02", "X0Y0", "M30"}},
        {"inch 2.4, trailing zeros omitted",
         {2, 4, 0, 0, 1},
         {"G90", "G05", "T01", "X0125Y005", "X-0003Y02", "T02", "X0Y0", "M30"}},
        {"mm 3.3, no zeros omitted",
         {3, 3, 1, 0, 2},
         {"G90", "G05", "T01", "X031750Y012700", "X-000762Y050800", "T02", "X000000Y000000", "M30"}},
        {"inch 2.4 incremental",
         {2, 4, 0, 1, 0},
         {"G91", "G05", "T01", "X12500Y5000", "X-12800Y15000", "T02", "X300Y-20000", "M30"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case overwrites the same file, so a successful save must replace the earlier
        // content completely.
        Save(c.format);
        EXPECT_EQ(Body(Written()), c.body);
    }
    EXPECT_TRUE(Errors().empty());
}

// The zeros word names the zeros that are kept: omitting leading ones gives TZ, omitting trailing
// ones LZ. Tool 3 has no hits and is therefore not listed.
TEST_F(DrillOutput, TheEnginesOwnHeaderStatesUnitsDigitsAndTheToolsUsed) {
    Save({2, 4, 0, 0, 0});
    EXPECT_EQ(Written().substr(0, Written().find("G90")),
              "M48\r\n;FILE_FORMAT=2:4\r\nINCH,TZ\r\nT01C0.0320\r\nT02C0.0400\r\n%\r\n");
    // Tool sizes follow the units of the file: 0.0320 inch * 25.4 is 0.8128 mm and 0.0400 inch is
    // 1.0160 mm.
    Save({3, 3, 1, 0, 1});
    EXPECT_EQ(Written().substr(0, Written().find("G90")),
              "M48\r\n;FILE_FORMAT=3:3\r\nMETRIC,LZ\r\nT01C0.8128\r\nT02C1.0160\r\n%\r\n");
}

// The header's own lines keep their order and content, T01's F10 included, while their line ends
// become CR LF. The missing format line goes in right after M48 and the missing T02 just before
// the percent sign.
TEST_F(DrillOutput, AGivenHeaderIsWrittenAsItStandsWithTheDigitsAndToolsItLacks) {
    folder.Write("head.txt", "G92\nM48\nINCH,TZ\nT01C0.0320F10\nDETECT,ON\n%\n");
    Save({2, 4, 0, 0, 0}, "out.drl", kDrillLayer, "head.txt");
    EXPECT_EQ(
        Written().substr(0, Written().find("G90")),
        "G92\r\nM48\r\n;FILE_FORMAT=2:4\r\nINCH,TZ\r\nT01C0.0320F10\r\nDETECT,ON\r\nT02C0.0400\r\n%\r\n");
    // This header already has the format line and both tools. T1 must be recognized as T01, or the
    // tool would be listed twice.
    folder.Write("head.txt", "M48\r\n;FILE_FORMAT=2:4\r\nINCH,TZ\r\nT1C0.032\r\nT2C0.040\r\n%\r\n");
    Save({2, 4, 0, 0, 0}, "out.drl", kDrillLayer, "head.txt");
    EXPECT_EQ(Written().substr(0, Written().find("G90")),
              "M48\r\n;FILE_FORMAT=2:4\r\nINCH,TZ\r\nT1C0.032\r\nT2C0.040\r\n%\r\n");
}

// Neither 500 nor 200 matches a size in the tool table, whose first three slots are taken, so the
// new tools become T04 and T05. The flash gives a hit and the draw a G85 slot from its start to
// its end.
TEST_F(DrillOutput, RoundFlashesAndStraightDrawsBecomeHitsAndSlotsWithToolsOfTheirOwn) {
    Layer(kCopperLayer, "drill-drawing.gbr");
    Aperture(10, 500);
    Aperture(11, 200);
    // The second entry describes two columns 0.1 inch apart and one row. The flash at (2, 2)
    // refers to it with list item 1 and so yields two hits, at X20000 and X21000.
    Document().StepRepeat = {"1,1,1,0.000000,0.000000", "1,2,1,0.100000,0.000000"};
    Add(camvyro::kKindFlash, 10, kCopperLayer, {{1, 1}});
    Add(camvyro::kKindDraw, 11, kCopperLayer, {{0, 0}, {0.5, 0}});
    Add(camvyro::kKindFlash, 10, kCopperLayer, {{2, 2}}, 1);
    Save({2, 4, 0, 0, 0}, "out.drl", kCopperLayer);
    EXPECT_EQ(Body(Written()), (std::vector<std::string>{"G90", "G05", "T04", "X10000Y10000", "X20000Y20000",
                                                         "X21000Y20000", "T05", "X0Y0G85X5000Y0", "M30"}));
    EXPECT_NE(Written().find("T04C0.0500\r\nT05C0.0200\r\n"), std::string::npos) << Written();
    // A tool made from an aperture keeps that aperture's D-code instead of one from the 9500
    // range.
    EXPECT_EQ(Document().Tools[4].DCode, 10);
    EXPECT_EQ(Document().Tools[5].Size, 200);
    EXPECT_TRUE(Errors().empty());
}

// The first slot starts at (1, 1), where the draw ended, so both share one M15 to M16 stretch. The
// slot at (2, 2) touches neither and needs its own G00 move. The flash was added last but is
// written first, as a hit.
TEST_F(DrillOutput, MillOutputWritesJoinedSlotsAsOneRoutPathAndTheHitsBeforeThem) {
    Layer(kCopperLayer, "outline.rou", "Drill Top");
    Aperture(11, 200);
    Add(camvyro::kKindDraw, 11, kCopperLayer, {{0, 0}, {1, 0}, {1, 1}}); // one path of two lines
    Add(camvyro::kKindDrillSlot, 11, kCopperLayer, {{1, 1}, {0, 1}});    // goes on from its end
    Add(camvyro::kKindDrillSlot, 11, kCopperLayer, {{2, 2}, {3, 2}});    // a path of its own
    Add(camvyro::kKindFlash, 11, kCopperLayer, {{5, 5}});
    Mill({2, 4, 0, 0, 0}, "out.rou", kCopperLayer);
    EXPECT_EQ(Body(Written("out.rou")),
              (std::vector<std::string>{"G90", "G05", "T04", "X50000Y50000", "G00X0Y0", "M15", "G01X10000Y0",
                                        "G01X10000Y10000", "G01X0Y10000", "M16", "G05", "G00X20000Y20000", "M15",
                                        "G01X30000Y20000", "M16", "G05", "M30"}));
    // In incremental output the first rout move is measured from the last hit: from (5, 5) to (0,
    // 0) is X-50000Y-50000.
    Mill({2, 4, 0, 1, 0}, "inc.rou", kCopperLayer);
    const std::vector<std::string> body = Body(Written("inc.rou"));
    // Guards the iterators below, which reach up to the seventh line. The four lines skipped are
    // G91, G05, the tool and the hit.
    ASSERT_GE(body.size(), 7u);
    EXPECT_EQ(std::vector<std::string>(body.begin() + 4, body.begin() + 7),
              (std::vector<std::string>{"G00X-50000Y-50000", "M15", "G01X10000Y0"}));
    EXPECT_TRUE(Errors().empty());
}

// A rectangle has no round hole to drill, so the command refuses the whole file. The message gives
// layer, shape, D-code and position, enough for a user to find the object.
TEST_F(DrillOutput, MillOutputThatCannotBeWrittenSaysSo) {
    Layer(kCopperLayer, "top.gbr");
    Aperture(12, 100, 9);
    Add(camvyro::kKindFlash, 12, kCopperLayer, {{5, 5}});
    Mill({2, 4, 0, 0, 0}, "out.rou", kCopperLayer);
    EXPECT_EQ(Errors(), (std::vector<std::string>{"The mill file " + folder.File("out.rou") +
                                                  " was not written: layer top.gbr: the Rectangle flash (D12) "
                                                  "at X 5.0000 Y 5.0000 inch is not a drill hole"}));
    // The refusal must not leave an empty or partial file behind.
    EXPECT_FALSE(std::filesystem::exists(folder.File("out.rou")));
}

// Layer 0 asks for all drill layers. The rectangle would make the output fail if its layer were
// included, so an empty error list also proves that it was skipped.
TEST_F(DrillOutput, AllLayersMeansEveryDrillLayerAndTheShortCommandWritesTheSame) {
    Layer(kCopperLayer, "top.gbr");
    Aperture(12, 100, 9); // a rectangle: no hole, but its layer is not a drill layer
    Add(camvyro::kKindFlash, 12, kCopperLayer, {{5, 5}});
    Save({2, 4, 0, 0, 0}, "all.drl", 0);
    EXPECT_EQ(Body(Written("all.drl")), (std::vector<std::string>{"G90", "G05", "T01", "X12500Y5000",
                                                                  "X-300Y20000", "T02", "X0Y0", "M30"}));
    std::string folderText = folder.path.string(), fileText = "easy.drl";
    // The short command has no header argument, yet its file must equal the other one byte for
    // byte, header included.
    DllApi::My_ID_DRILL_SAVE_EASY(window, folderText.data(), fileText.data(), 2, 4, 0, 0, 0, kDrillLayer);
    EXPECT_EQ(Written("easy.drl"), Written("all.drl"));
    EXPECT_TRUE(Errors().empty());
}

// 123 inches in 2.4 is 1230000, one digit more than the format holds. With leading zeros omitted
// the digits count from the right, so the value stays readable and is not refused.
TEST_F(DrillOutput, WithLeadingZerosOmittedALargeCoordinateIsWrittenWhole) {
    Hit(2, 123, 0);
    Save({2, 4, 0, 0, 0});
    EXPECT_NE(Written().find("\r\nX1230000Y0\r\n"), std::string::npos) << Written();
}

// Each case must produce exactly one error with its reason and leave an existing file of that name
// unchanged. The failure therefore has to be found before the old file is touched, or the old
// content has to be preserved.
TEST_F(DrillOutput, AFileThatCannotBeWrittenIsReportedWithItsReasonAndNothingIsLeft) {
    // Empty braces for the format select the TFormat defaults, and an empty folder name the
    // temporary folder. The reason may be just part of the message, since it is searched for.
    struct TCase {
        const char* name;
        TFormat format;
        std::string file = "out.drl";
        int32_t layer = kDrillLayer;
        std::string header, folderName, reason;
    };
    const TCase cases[] = {
        {"a folder that is not there",
         {},
         "out.drl",
         kDrillLayer,
         "",
         "/nonexistent/folder",
         "The drill file /nonexistent/folder/out.drl was not written: cannot write the file: No such file"},
        {"no file name",
         {},
         "",
         kDrillLayer,
         "",
         "",
         "The drill file was not written: no file name was given"},
        {"no integer digits", {0, 4}, "out.drl", kDrillLayer, "", "", "format 0.4 cannot be written"},
        {"seven decimal digits", {3, 7}, "out.drl", kDrillLayer, "", "", "format 3.7 cannot be written"},
        {"no decimal digits", {2, 0}, "out.drl", kDrillLayer, "", "", "format 2.0 cannot be written"},
        {"a layer not in use", {}, "out.drl", 9, "", "", "layer 9 is not in use"},
        {"a header file that is not there", {}, "out.drl", kDrillLayer, "missing.txt", "", "cannot be read"},
        {"no format and no dialog", {0, 0}, "out.drl", kDrillLayer, "", "", "dialog is not available"},
        {"a layer that cannot be drilled",
         {},
         "out.drl",
         kCopperLayer,
         "",
         "",
         "layer top.gbr: the Rectangle flash (D12) at X 5.0000 Y 5.0000 inch is not a drill hole"},
        {"a coordinate too large for trailing zero omission",
         {2, 4, 0, 0, 1},
         "out.drl",
         kDrillLayer,
         "",
         "",
         "layer drill.drl: the coordinate X 123.0000 inch does not fit the number format 2.4 inch with "
         "trailing zeros omitted"},
        {"a coordinate too large without omission",
         {3, 3, 1, 0, 2},
         "out.drl",
         kDrillLayer,
         "",
         "",
         "the coordinate X 3124.200 mm does not fit the number format 3.3 mm with no zeros omitted"},
        {"a hole beyond any format",
         {},
         "out.drl",
         kCopperLayer + 1,
         "",
         "",
         "layer far.drl: a hole lies outside any drill format"},
    };
    Layer(kCopperLayer, "top.gbr");
    Aperture(12, 100, 9);
    Add(camvyro::kKindFlash, 12, kCopperLayer, {{5, 5}});
    // This hit fits the default format with leading zeros omitted, so cases with that setting fail
    // for their own reason. It fails with trailing zeros omitted, and in mm without omission,
    // where it is 123 * 25.4 = 3124.2 against three integer digits.
    Hit(2, 123, 0);
    Layer(kCopperLayer + 1, "far.drl", "Drill Top");
    // 1e300 inch becomes 1e306 millionths, still a finite double but far beyond any number a drill
    // file can hold.
    Add(camvyro::kKindDrillHit, 9500, kCopperLayer + 1, {{1e300, 0}});
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the previous case's error so that the count below belongs to this case alone.
        PluginCalls().clear();
        const std::string before = "the file as it was";
        // With an empty name the path would be the folder itself, so there is no earlier file to
        // write or compare.
        if (!c.file.empty()) folder.Write(c.file, before);
        Save(c.format, c.file, c.layer, c.header, c.folderName);
        ASSERT_EQ(Errors().size(), 1u);
        EXPECT_NE(Errors()[0].find(c.reason), std::string::npos) << Errors()[0];
        if (!c.file.empty()) {
            EXPECT_EQ(Written(c.file), before);
        }
    }
}

// The reset replaces the document filled by SetUp with an empty one, so the fakes are bound again
// and a new window is opened. The member document is not read again, which is why no helper that
// uses it is called here.
TEST_F(DrillOutput, ADocumentWithoutDrillLayersHasNothingToWriteForAllLayers) {
    Control().Reset();
    BindPluginFakes(Control());
    DllApi::CreateServerWindow(0);
    int32_t view = 0;
    CAMApi::CAMAPI_GetCurrentViewHandle(view);
    window = DllApi::GetWindowForView(view);
    Save({2, 4, 0, 0, 0}, "out.drl", 0);
    EXPECT_EQ(Errors(), (std::vector<std::string>{"The drill file " + folder.File("out.drl") +
                                                  " was not written: the document has no drill layer"}));
    EXPECT_FALSE(std::filesystem::exists(folder.File("out.drl")));
}

} // namespace
