// ExportToPCB: the CAM document's data becomes a new PCB document of the editor stand-in.
#include "fixtures/PcbSession.h"

#include "binding/CAMApi.h"
#include "host/pcb/PcbProcs.h"

#include <functional>

using boardmill::TBoardObject;
using camvyro::TEnginePrimitive;

namespace {

constexpr uint8_t kNet = 8, kPad = 2, kVia = 3, kTrack = 4, kPolygon = 10, kRule = 14, kOutline = 21;

// Builds one padstack element. Nets count from 1, so the default net 1 is the first name in
// Engine->Nets, and elements belong together when they have the same padstack number.
TEnginePrimitive Flash(int32_t layerType, int32_t index, int32_t dcode, double x, double y, int32_t padstack,
                       int32_t net = 1) {
    TEnginePrimitive p;
    p.Kind = camvyro::kKindFlash;
    p.LayerType = layerType;
    p.Layer = index;
    p.DCode = dcode;
    p.X = x;
    p.Y = y;
    p.PadstackNo = padstack;
    p.Net = net;
    return p;
}

// Builds a path of straight pieces on net 2, which is VCC in the fixture's netlist. The last two
// values of each path point stay 0.
TEnginePrimitive Trace(int32_t layerType, int32_t index, int32_t dcode,
                       std::vector<std::pair<double, double>> points) {
    TEnginePrimitive p;
    p.Kind = camvyro::kKindDraw;
    p.LayerType = layerType;
    p.Layer = index;
    p.DCode = dcode;
    p.Net = 2;
    for (auto [x, y] : points) p.Path.push_back({x, y, 0, 0});
    return p;
}

class ExportToPcb : public PcbSession {
protected:
    void SetUp() override {
        PcbSession::SetUp();
        Engine->Nets = {"GND", "VCC"};
        Engine->HasNetlist = true;
        // The aperture at index i answers to D code 10 + i, so index 0 is the D10 that Flash and
        // Trace name. Shapes here are 7 for round, 9 for rectangular and 12 for thermal.
        SetAperture(0, 7, [](auto& a) { a.Diameter = 60; });              // D10 round 60
        SetAperture(1, 9, [](auto& a) { a.Width = 80, a.Height = 40; });  // D11 rectangle 80 x 40
        SetAperture(2, 7, [](auto& a) { a.Diameter = 30; });              // D12 drill 30
        SetAperture(3, 9, [](auto& a) { a.Width = 100, a.Height = 60; }); // D13 mask 100 x 60
        SetAperture(4, 7, [](auto& a) { a.Diameter = 10; });              // D14 trace 10
        SetAperture(5, 12, [](auto& a) {                                  // D15 thermal
            a.OuterDiameter = 100, a.InnerDiameter = 60, a.SpokeWidth = 10, a.SpokeCount = 4;
        });
        SetAperture(6, 9, [](auto& a) { a.Width = 100, a.Height = 20; }); // D16 rectangle 100 x 20
        SetAperture(7, 9, [](auto& a) { a.Width = 40, a.Height = 40; });  // D17 mask 40 x 40
        // Four layers from top to bottom: an entry's first value is the layer type and its last
        // the index within the type. They become editor layers 1, 2, 39 and 32.
        Engine->Pcb.Stackup = {{0, 0, 0}, {2, 0, 1}, {3, 0, 1}, {1, 0, 0}};
    }
    template <class F> void SetAperture(int32_t index, int32_t shape, F set) {
        Engine->Apertures[size_t(index)].Shape = shape;
        set(Engine->Apertures[size_t(index)]);
    }
    // The list is flat and holds handles; the padstack number inside each primitive groups them,
    // not the call that added them.
    void AddPadstack(std::initializer_list<TEnginePrimitive> elements) {
        for (const TEnginePrimitive& p : elements) Engine->Pcb.PadstackElements.push_back(AddPrimitive(p));
    }
    // Runs the export; answers the new board (0 when there is none).
    int32_t Export() {
        // The board is looked up by the expected name, not by the launch result, so an export that
        // took another name gives 0 here.
        Launch("ExportToPCB");
        return host::PcbApi_GetBoardHandleFromFullFileName(Path("board.BoardDoc"));
    }
    // Closes every PCB document the host shows, so the next export takes the same name.
    void CloseBoards() {
        // FindByKind returns one document at a time and the loop ends at null, so it relies on
        // Close taking the document out of the list.
        while (host::IServerDocument* document = Host->Documents().FindByKind("PCB"))
            Host->Documents().Close(document);
    }
    // The editor's last board-update message ends the update (code 11).
    bool BoardUpdateEnded() {
        // Only the last message counts. With no message logged the value stays -1 and the answer
        // is false.
        int64_t last = -1;
        for (const auto& call : editor.Control().Calls())
            if (call.Name == "PcbApi_EventRouter_SendMessage") last = call.Arguments[2].Integer;
        return last == 11;
    }
    bool EngineCalled(const std::string& entry) {
        // The log is taken once into a local, so begin and end belong to the same container.
        const auto calls = engine.Control().Calls();
        return std::any_of(calls.begin(), calls.end(), [&](const auto& call) { return call.Name == entry; });
    }
};

TEST_F(ExportToPcb, MakesTheBoardOutlineNetsStackPlanesAndRules) {
    // Plane index 1 is the third stack entry, so its net name has to turn up on layer 39.
    Engine->Pcb.PlaneNets = {{1, "GND"}};
    // The position in Rules selects the kind: 0 gives a clearance rule and 3 a width rule. The
    // clearance's scopes arrive swapped, with ScopeB as Scope1.
    Engine->Pcb.Rules[0] = {{0, 0, 0, 8, "ScopeA", "ScopeB"}};
    Engine->Pcb.Rules[3] = {{0, 1, 2, 3, "", ""}};
    int32_t minimum[2] = {}, maximum[2] = {};
    // The data's extent is asked from the engine beforehand, so the expected outline follows the
    // loaded data and not fixed numbers.
    CAMApi::CAMAPI_QueryDocumentData_MinMaxLoad(1, Engine->Handle, minimum, maximum);

    const int32_t board = Export();
    ASSERT_NE(board, 0);
    EXPECT_TRUE(Logged("ShowDocument \"PCB\" " + vyro::Quoted(Path("board.BoardDoc")) + " views 0"));

    auto outlines = Objects(board, kOutline);
    ASSERT_EQ(outlines.size(), 1u);
    const auto& outline = outlines[0]->Fields;
    EXPECT_EQ(outline.Integer("SegmentCount"), 4);
    // The outline keeps a margin of 250 engine units on every side: it is subtracted from the
    // minimum and added to the maximum before the conversion.
    EXPECT_EQ(outline.Integer("Vertex0.X"), host::ToPcbCoord(minimum[0] - 250.0));
    EXPECT_EQ(outline.Integer("Vertex2.Y"), host::ToPcbCoord(maximum[1] + 250.0));
    // Four segments need five vertices, the last one repeating the first to close the outline.
    EXPECT_EQ(outline.Integer("Vertex4.X"), outline.Integer("Vertex0.X"));
    EXPECT_EQ(outline.Integer("ByteB"), 4);

    auto nets = Objects(board, kNet);
    ASSERT_EQ(nets.size(), 2u);
    EXPECT_EQ(nets[1]->Fields.Text("Name"), "VCC");

    std::vector<int64_t> stack;
    const auto& fields = editor.Control().Board(board)->Fields;
    // The layers form a linked list that starts at layer 1 and ends at Next 0; the size limit
    // stops the walk if the links ever ran in a circle.
    for (int64_t layer = 1; layer != 0 && stack.size() < 83;
         layer = fields.Integer("Layer" + std::to_string(layer) + ".Next"))
        stack.push_back(layer);
    EXPECT_EQ(stack, (std::vector<int64_t>{1, 2, 39, 32}));
    EXPECT_EQ(fields.Text("Layer39.PlaneNetName"), "GND");
    EXPECT_EQ(fields.Integer("Layer39.Used"), 1);
    EXPECT_EQ(fields.Integer("Layer2.Used"), 1);
    EXPECT_TRUE(Objects(board, kTrack).empty()); // the plane's touch track is taken off again

    auto rules = Objects(board, kRule);
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_EQ(rules[0]->Fields.Text("Name"), "Clearance_1");
    EXPECT_EQ(rules[0]->Fields.Text("Scope1"), "ScopeB");
    EXPECT_EQ(rules[0]->Fields.Text("Scope2"), "ScopeA");
    // The rule value 8 is multiplied by 10 and gives 80. In the same way the width values 1, 2, 3
    // give 10, 20, 30, stored in the order second, third, first.
    EXPECT_EQ(rules[0]->Fields.Integer("Gap"), 80);
    EXPECT_EQ(rules[1]->Fields.Text("Name"), "Width_1");
    EXPECT_EQ(rules[1]->Fields.Integer("RuleKind"), 2);
    EXPECT_EQ((std::array{rules[1]->Fields.Integer("WidthA"), rules[1]->Fields.Integer("WidthB"),
                          rules[1]->Fields.Integer("WidthC")}),
              (std::array<int64_t, 3>{20, 30, 10}));
    // Every table the engine built for the export is destroyed.
    for (const char* entry : {"CAMAPI_DestroyNets", "CAMAPI_DestroyStackup", "CAMAPI_DestroyRule",
                              "CAMAPI_DestroyPadStacks", "CAMAPI_DestroyTraces"})
        EXPECT_TRUE(EngineCalled(entry)) << entry;
}

TEST_F(ExportToPcb, TurnsPadstacksIntoPadsAndVias) {
    Engine->Pcb.HasSolderLayer = true;
    // One copper flash without a hole makes a pad on a single layer. The next padstack has both
    // outer layers, a drill and a mask, and makes a through pad. The third reaches from the top to
    // inner layer 1.
    AddPadstack({Flash(0, 0, 10, 1000, 2000, 1)});
    AddPadstack({Flash(0, 0, 11, 3000, 4000, 2, 2), Flash(1, 0, 11, 3000, 4000, 2, 2),
                 Flash(5, 0, 12, 3000, 4000, 2, 2), Flash(10, 0, 13, 3000, 4000, 2, 2)});
    AddPadstack({Flash(0, 0, 10, 5000, 6000, 3), Flash(2, 1, 10, 5000, 6000, 3)});
    // The number is the padstack's own, so the third one becomes a via and only two pads are left.
    Engine->Pcb.BlindBuriedPadstacks = {3};
    const int32_t board = Export();
    ASSERT_NE(board, 0);

    auto pads = Objects(board, kPad);
    ASSERT_EQ(pads.size(), 2u);
    const auto& single = pads[0]->Fields;
    EXPECT_EQ(single.Integer("StackMode"), 0);
    EXPECT_EQ(single.Integer("Layer"), 1);
    EXPECT_EQ(single.Integer("Shape"), 1);
    // Sizes and positions scale differently: the aperture diameter 60 becomes 60000, while the
    // coordinate 1000 becomes 10000.
    EXPECT_EQ(single.Integer("SizeX"), 60000);
    EXPECT_EQ((std::array{single.Integer("X"), single.Integer("Y")}), (std::array<int64_t, 2>{10000, 20000}));
    EXPECT_EQ(single.Integer("Net"), Objects(board, kNet)[0]->Handle);

    const auto& through = pads[1]->Fields;
    EXPECT_EQ(through.Integer("StackMode"), 2);
    // The hole comes from the flash on layer type 5, whose aperture D12 has a diameter of 30.
    EXPECT_EQ(through.Integer("HoleSize"), 30000);
    for (const char* layer : {"Layer1", "Layer32"}) {
        EXPECT_EQ(through.Integer(std::string(layer) + ".SizeX"), 80000) << layer;
        EXPECT_EQ(through.Integer(std::string(layer) + ".Shape"), 2) << layer;
    }
    // Top mask 100 x 60 over copper 80 x 40: half of the larger difference.
    EXPECT_EQ(through.Integer("Cache7"), 10000);
    EXPECT_EQ(through.Integer("Cache14"), 2);

    auto vias = Objects(board, kVia);
    ASSERT_EQ(vias.size(), 1u);
    // The via spans editor layers 1 and 2, from the top flash and the flash on inner layer 1.
    EXPECT_EQ((std::array{vias[0]->Fields.Integer("StartLayer"), vias[0]->Fields.Integer("EndLayer")}),
              (std::array<int64_t, 2>{1, 2}));
    EXPECT_EQ(vias[0]->Fields.Integer("Size"), 60000);
}

TEST_F(ExportToPcb, AThermalFlashOnThePlaneGivesOneConnectRulePerNet) {
    // Both padstacks are on net 1 and have the thermal D15 on the plane. The second must not add
    // another rule, since one connect rule covers the whole net.
    for (int32_t padstack : {1, 2})
        AddPadstack({Flash(0, 0, 10, 1000.0 * padstack, 0, padstack),
                     Flash(3, 1, 15, 1000.0 * padstack, 0, padstack),
                     Flash(5, 0, 12, 1000.0 * padstack, 0, padstack)});
    const int32_t board = Export();
    auto rules = Objects(board, kRule);
    ASSERT_EQ(rules.size(), 1u);
    const auto& rule = rules[0]->Fields;
    EXPECT_EQ(rule.Integer("RuleKind"), 6);
    EXPECT_EQ(rule.Text("Name"), "GND");
    EXPECT_EQ(rule.Text("Scope1"), "InNet('GND')");
    EXPECT_EQ(rule.Text("Scope2"), "");
    EXPECT_EQ(rule.Integer("ConductorWidth"), 10000);
    EXPECT_EQ(rule.Integer("ConductorCount"), 4);
    // The air gap is half the difference of the ring's diameters: (100 - 60) / 2 = 20, stored as
    // 20000.
    EXPECT_EQ(rule.Integer("AirGap"), 20000);
    // The expansion is what remains between hole and ring on one side: outer 100000 less hole
    // 30000 less two gaps of 20000 leaves 30000, and half of that is 15000.
    EXPECT_EQ(rule.Integer("Expansion"), (100000 - 30000 - 2 * 20000) / 2);
}

TEST_F(ExportToPcb, ANetNameCannotCloseTheScopeOfItsConnectRule) {
    // The first net's name holds quotes that would end the scope's text early and add a second
    // term; the padstack below is on this net.
    Engine->Nets = {"A') or InNet('GND", "GND"};
    AddPadstack({Flash(0, 0, 10, 1000, 0, 1), Flash(3, 1, 15, 1000, 0, 1), Flash(5, 0, 12, 1000, 0, 1)});
    const int32_t board = Export();
    auto rules = Objects(board, kRule);
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(rules[0]->Fields.Text("Name"), "A') or InNet('GND");
    // Each quote in the name is doubled, which keeps the whole name inside one quoted text. The
    // rule's Name above keeps the plain spelling.
    EXPECT_EQ(rules[0]->Fields.Text("Scope1"), "InNet('A'') or InNet(''GND')");
}

TEST_F(ExportToPcb, AnEngineScopeThatIsNotOneTermIsNotExported) {
    // The first rule joins two terms and the third has a quote that is never closed, so both are
    // refused with a message. The second is one term, because its doubled quote is part of the
    // name.
    Engine->Pcb.Rules[0] = {{0, 0, 0, 8, "InNet('A') or InNet('GND')", "All"},
                            {0, 0, 0, 8, "InNet('A''B')", "All"},
                            {0, 0, 0, 8, "All", "InNet('open"}};
    Driver.answerMessage("Rule Clearance_1 is not exported: its scope \"InNet('A') or InNet('GND')\"", "OK");
    Driver.answerMessage("Rule Clearance_3 is not exported: its scope \"InNet('open\"", "OK");
    const int32_t board = Export();
    auto rules = Objects(board, kRule);
    ASSERT_EQ(rules.size(), 1u);
    // Names are numbered by position in the engine's table, so the rule that remains is
    // Clearance_2 and does not move up to 1.
    EXPECT_EQ(rules[0]->Fields.Text("Name"), "Clearance_2");
    EXPECT_EQ(rules[0]->Fields.Text("Scope2"), "InNet('A''B')");
    EXPECT_TRUE(Driver.unusedAnswers().empty());
}

TEST_F(ExportToPcb, AMaskOpeningFarSmallerThanThePadCoversIt) {
    Engine->Pcb.HasSolderLayer = true;
    // Copper 100 x 20 under a mask of 40 x 40 differs by -60 and +20. The -60 is larger in size,
    // and its half, -30, goes beyond the pad's smaller side of 20, so the pad is flagged as
    // covered and gets no expansion value.
    AddPadstack({Flash(0, 0, 16, 0, 0, 1), Flash(10, 0, 17, 0, 0, 1)});
    AddPadstack({Flash(0, 0, 11, 0, 0, 2), Flash(10, 0, 13, 0, 0, 2)});
    const int32_t board = Export();
    auto pads = Objects(board, kPad);
    ASSERT_EQ(pads.size(), 2u);
    EXPECT_EQ(pads[0]->Fields.Integer("FlagsC"), 6); // (40 - 100) / 2 against the smaller side 20
    EXPECT_FALSE(pads[0]->Fields.Has("Cache7"));
    EXPECT_EQ(pads[1]->Fields.Integer("FlagsC"), 0);
    EXPECT_EQ(pads[1]->Fields.Integer("Cache7"), (100000 - 80000) / 2); // the last padstack too
}

TEST_F(ExportToPcb, JoinsTracePointsByTracksOnTheirLayers) {
    // Five points give four tracks and a single point gives none. The trace on layer type 26 gives
    // one and the one on the plane gives none, which makes five in all.
    Engine->Pcb.Traces = {AddPrimitive(Trace(0, 0, 14, {{0, 0}, {10, 0}, {10, 10}, {20, 10}, {20, 20}})),
                          AddPrimitive(Trace(0, 0, 14, {{0, 0}})),
                          AddPrimitive(Trace(26, 3, 14, {{0, 0}, {5, 5}})),
                          AddPrimitive(Trace(3, 1, 14, {{0, 0}, {5, 5}}))};
    const int32_t board = Export();
    auto tracks = Objects(board, kTrack);
    ASSERT_EQ(tracks.size(), 5u);
    // The second track joins the second and third points: (10, 0) to (10, 10) becomes (100, 0) to
    // (100, 100).
    EXPECT_EQ((std::array{tracks[1]->Fields.Integer("X"), tracks[1]->Fields.Integer("Y"),
                          tracks[1]->Fields.Integer("X2"), tracks[1]->Fields.Integer("Y2")}),
              (std::array<int64_t, 4>{100, 0, 100, 100}));
    EXPECT_EQ(tracks[0]->Fields.Integer("Width"), 10000);
    EXPECT_EQ(tracks[0]->Fields.Integer("Net"), Objects(board, kNet)[1]->Handle);
    EXPECT_EQ(tracks[4]->Fields.Integer("Layer"), 59);
    const auto& fields = editor.Control().Board(board)->Fields;
    // Layer 59 is not in the stackup, so the export itself has to switch it on for the track
    // there.
    EXPECT_EQ((std::array{fields.Integer("Layer59.Used"), fields.Integer("Layer59.Enabled")}),
              (std::array<int64_t, 2>{1, 1}));
}

TEST_F(ExportToPcb, PicksTheFirstFreeNameBesideTheCamFile) {
    // Empty files are enough here, because a name counts as taken as soon as its file exists.
    WriteText(Path("board.BoardDoc"), "");
    WriteText(Path("board_1.BoardDoc"), "");
    // Export() is not used because it looks for board.BoardDoc, the name that must stay unused in
    // this test.
    ASSERT_TRUE(Launch("ExportToPCB"));
    EXPECT_NE(host::PcbApi_GetBoardHandleFromFullFileName(Path("board_2.BoardDoc")), 0);
    EXPECT_EQ(host::PcbApi_GetBoardHandleFromFullFileName(Path("board.BoardDoc")), 0);
}

TEST_F(ExportToPcb, DoesNothingWithoutNetsOrData) {
    Engine->HasNetlist = false;
    // The command ends before it starts the PCB server, so no board is created; the launch still
    // counts as done.
    ASSERT_TRUE(Launch("ExportToPCB"));
    EXPECT_TRUE(editor.Control().Boards().empty());
    EXPECT_FALSE(Logged("StartServer \"PCB\" -> started"));
}

TEST_F(ExportToPcb, AnEmptyNetlistIsReportedAndTheExportGoesOn) {
    // HasNetlist stays true: an empty netlist gives a message and a board without nets, whereas a
    // missing one ends the command at once.
    Engine->Nets.clear();
    Driver.answerMessage("The size of the Plotwise netlist is 0.", "OK");
    const int32_t board = Export();
    ASSERT_NE(board, 0);
    EXPECT_TRUE(Objects(board, kNet).empty());
    EXPECT_EQ(Objects(board, kOutline).size(), 1u);
    EXPECT_TRUE(Driver.unusedAnswers().empty());
}

TEST_F(ExportToPcb, AnOpenSplitPlaneEndsTheExportAndLeavesTheDocumentOpen) {
    TEnginePrimitive open = Trace(3, 1, 14, {{0, 0}, {10, 0}, {10, 10}});
    TEnginePrimitive closed = Trace(3, 1, 14, {{0, 0}, {10, 0}, {10, 10}, {0, 0}});
    // The closed path comes first, so its polygon exists before the open one stops the export; the
    // other order would leave no polygon to check.
    Engine->Pcb.SplitPlanes[1] = {{"GND", AddPrimitive(closed)}, {"VCC", AddPrimitive(open)}};
    // This rule would be exported in a full run, so its absence shows that the steps after the
    // split planes were skipped.
    Engine->Pcb.Rules[0] = {{0, 0, 0, 8, "", ""}};
    Driver.answerMessage("Not a closed polyline !!!", "OK");
    const int32_t board = Export();
    ASSERT_NE(board, 0);
    auto polygons = Objects(board, kPolygon);
    ASSERT_EQ(polygons.size(), 1u);
    // The closed path has four points, the last equal to the first, and so three segments.
    EXPECT_EQ(polygons[0]->Fields.Integer("SegmentCount"), 3);
    EXPECT_EQ(polygons[0]->Fields.Integer("Layer"), 39);
    EXPECT_EQ(polygons[0]->Fields.Integer("Net"), Objects(board, kNet)[0]->Handle);
    EXPECT_TRUE(Objects(board, kRule).empty()); // the steps after it did not run
    // The split plane table is given back to the engine even though the export stopped halfway
    // through it.
    EXPECT_TRUE(EngineCalled("CAMAPI_DestroySplitPlaneNets"));
    EXPECT_TRUE(Driver.unusedAnswers().empty());
}

TEST_F(ExportToPcb, SplitPlanesWithoutANetOfTheirOwnTakeTheirPlanesNet) {
    Engine->Pcb.PlaneNets = {{1, "GND"}};
    // The first split plane has an empty net name and takes GND from PlaneNets; the second names
    // VCC, which has priority over the plane's net.
    Engine->Pcb.SplitPlanes[1] = {{"", AddPrimitive(Trace(3, 1, 14, {{0, 0}, {10, 0}, {10, 10}, {0, 0}}))},
                                  {"VCC", AddPrimitive(Trace(3, 1, 14, {{0, 0}, {5, 0}, {5, 5}, {0, 0}}))}};
    const int32_t board = Export();
    ASSERT_NE(board, 0);
    auto polygons = Objects(board, kPolygon);
    ASSERT_EQ(polygons.size(), 2u);
    EXPECT_EQ(polygons[0]->Fields.Integer("Net"), Objects(board, kNet)[0]->Handle); // GND
    EXPECT_EQ(polygons[1]->Fields.Integer("Net"), Objects(board, kNet)[1]->Handle); // VCC
}

TEST_F(ExportToPcb, AFailedCheckEndsTheExportWithItsMessage) {
    struct Case {
        const char* Message;
        std::function<void(camvyro::TEngineDocument&)> Seed;
    };
    // Each case damages one table so that a different step fails. The three texts about an invalid
    // handle differ only in capitals and the closing mark, and tell padstacks, traces and split
    // planes apart, so they must stay exactly as they are.
    const Case cases[] = {
        {"The layers stackup size is undefined (no layer in the stackup) !",
         [](auto& engine) { engine.Pcb.Stackup.clear(); }},
        {"Invalid Beam Handle", [](auto& engine) { engine.Pcb.PadstackElements = {0}; }},
        {"Invalid Beam handle !", [](auto& engine) { engine.Pcb.Traces = {0}; }},
        {"Invalid beam handle !",
         [](auto& engine) {
             engine.Pcb.SplitPlanes[1] = {{"GND", 0}};
         }},
        {"Error reading the layers stackup from Plotwise !",
         [](auto& engine) { engine.Pcb.FailingBuilds = {"Stackup"}; }},
        {"Can't create the pad stack(s)", [](auto& engine) { engine.Pcb.FailingBuilds = {"PadStacks"}; }},
        {"Can't create the traces", [](auto& engine) { engine.Pcb.FailingBuilds = {"Traces"}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Message);
        // The tables are copied before the damage and put back at the end of the turn, so each
        // case fails for its own reason alone.
        camvyro::TEnginePcbTables saved = Engine->Pcb;
        c.Seed(*Engine);
        // BoardUpdateEnded reads the last message in the log; without this, the message of the
        // previous turn could satisfy it.
        editor.Control().ClearLog();
        Driver.answerMessage(c.Message, "OK");
        const int32_t board = Export();
        EXPECT_NE(board, 0); // the new document stays open
        EXPECT_TRUE(Driver.transcript().Contains(c.Message)) << Driver.transcript().Text();
        EXPECT_TRUE(Driver.unusedAnswers().empty());
        // The update has to be ended on the failing path too, not only after a full export.
        EXPECT_TRUE(BoardUpdateEnded());
        Engine->Pcb = saved;
        // The next turn needs the name board.BoardDoc free again, since Export looks up only that
        // one.
        CloseBoards();
    }
}

} // namespace
