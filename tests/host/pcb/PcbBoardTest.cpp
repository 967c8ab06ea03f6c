// The board, its layers and rules in the object model, over the editor stand-in.
#include "host/pcb/PcbBoard.h"
#include "fixtures/BoardmillStandIn.h"
#include "host/pcb/PcbRules.h"

using namespace host;

namespace {

class PcbBoardTest : public BoardmillTest {
protected:
    void AddPair(int32_t board, uint8_t first, uint8_t second) {
        auto& fields = Control().Board(board)->Fields;
        const int64_t index = fields.Integer("PairCount");
        fields.Set("Pair" + std::to_string(index) + ".First", int64_t{first});
        fields.Set("Pair" + std::to_string(index) + ".Second", int64_t{second});
        fields.Set("PairCount", index + 1);
    }
};

TEST_F(PcbBoardTest, ReadsTheStackAndNamesPairsUpperLayerFirst) {
    const int32_t handle = Control().CreateBoard("board.BoardDoc");
    PcbApi_InsertLayerInStack(handle, 39, 32);
    // Set before the board is read, since the pair names below are built from the layer names
    // found then.
    Control().Board(handle)->Fields.Set("Layer39.Name", std::string("GND plane"));
    AddPair(handle, 1, 32);
    AddPair(handle, 32, 39);
    AddPair(handle, 34, 33);
    TPcbBoard board(handle);
    board.Transfer(kTransferRead);
    std::vector<uint8_t> stack;
    // The walk follows the links from layer to layer and ends at null. Layer 39 comes between 1
    // and 32, so the order is that of the stack and not of the numbers.
    for (TLayerObject* layer = board.FirstStackLayer(); layer; layer = board.NextStackLayer(*layer))
        stack.push_back(layer->LayerNumber);
    EXPECT_EQ(stack, (std::vector<uint8_t>{1, 39, 32}));
    ASSERT_EQ(board.LayerPairs.size(), 3u);
    EXPECT_EQ(board.LayerPairs[0].Name, "TopLayer - BottomLayer");
    // Stored as 32 then 39, but 39 lies above 32 in the stack and is named first.
    EXPECT_EQ(board.LayerPairs[1].Name, "GND plane - BottomLayer");
    EXPECT_EQ(board.LayerPairs[2].Name, "BottomSilkscreen - TopSilkscreen"); // neither is electrical
    // The cast relies on the board making layer 40 a TInternalPlane. Its net name is the default,
    // as the test sets none.
    EXPECT_EQ(static_cast<TInternalPlane*>(board.Layer(40))->PlaneNetName, "(No Net)");
}

TEST_F(PcbBoardTest, WithoutTheEditorABoardKeepsItsDefaultsAndNoPairs) {
    TBoardmillStandIn::Unbind();
    TPcbBoard board(5);
    // Put in beforehand so that the check below shows the read clearing old pairs, even with no
    // editor to supply new ones.
    board.LayerPairs.push_back({});
    EXPECT_EQ(board.Transfer(kTransferRead), 0);
    EXPECT_TRUE(board.LayerPairs.empty());
    EXPECT_EQ(board.Layer(1)->Name, "TopLayer");
    EXPECT_EQ(board.Layer(1)->DielectricHeight, 126000);
    EXPECT_EQ(board.FirstStackLayer(), board.Layer(1)); // every layer starts the stack
    // Without stack data the layers aren't linked to each other, so each is a first layer with
    // nothing after it.
    EXPECT_EQ(board.NextStackLayer(*board.Layer(1)), nullptr);
}

TEST_F(PcbBoardTest, WritesBackTheOptionBlocksItRead) {
    const int32_t handle = Control().CreateBoard("board.BoardDoc");
    auto& fields = Control().Board(handle)->Fields;
    // The number in a field name is the array index: Gerber3 is GerberOptions[3],
    // Layer5.Composite2 is CompositeLayers[5][2], and Pen4.B is PlotterPens[4][1].
    fields.Set("Gerber3", int64_t{77});
    fields.Set("Layer5.Composite2", int64_t{8});
    fields.Set("Pen4.B", int64_t{9});
    TPcbBoard board(handle);
    board.Transfer(kTransferRead);
    board.Transfer(kTransferWrite);
    EXPECT_EQ(board.GerberOptions[3], 77);
    EXPECT_EQ(board.CompositeLayers[5][2], 8);
    EXPECT_EQ(board.PlotterPens[4][1], 9);
    // A second object starts from its defaults, so matching values must have come through the
    // editor and not from the first object's memory.
    TPcbBoard again(handle);
    again.Transfer(kTransferRead);
    EXPECT_EQ(again.GerberOptions, board.GerberOptions);
    EXPECT_EQ(again.CompositeLayers, board.CompositeLayers);
    EXPECT_EQ(again.Layer(3)->Name, "InnerLayer2");
}

TEST_F(PcbBoardTest, IteratesEachKindAndLayerOfTheSetsWithOneIterator) {
    const int32_t handle = Control().CreateBoard("board.BoardDoc");
    const int32_t rule = PcbApi_CreateRuleObject(0);
    TPcbBoard board(handle);
    EXPECT_EQ(board.AddObject(rule), 0);
    std::vector<int32_t> seen;
    // Forgets the calls of the setup, so that Calls()[0] is the creation of the iterator.
    Control().ClearLog();
    // The mask has one bit per object kind: bit 14 asks for kind 14, which the iterator receives
    // as a plain number. The layer set {0} likewise arrives as layer 0.
    board.IterateObjects([&](int32_t object) { seen.push_back(object); }, 1u << 14, 0, PcbLayers({0}));
    EXPECT_EQ(seen, (std::vector<int32_t>{rule}));
    EXPECT_EQ(editor.CallCount("PcbApi_CreateIterator"), 1);
    EXPECT_EQ(Control().Calls()[0].Arguments[1].Integer, 14);
    EXPECT_EQ(Control().Calls()[0].Arguments[3].Integer, 0);

    Control().ClearLog();
    // One iterator is made for each pair of kind and layer, so two kinds on two layers need 2 * 2
    // = 4.
    board.IterateObjects([&](int32_t) {}, (1u << 4) | (1u << 2) | (1u << 21), 0, PcbLayers({1, 32}));
    EXPECT_EQ(editor.CallCount("PcbApi_CreateIterator"),
              4); // kinds 2 and 4 on two layers; bit 21 does not count
    Control().ClearLog();
    // A zero handle is turned down with 1 before the editor is called, which the empty log
    // confirms. The valid rule above gave 0.
    EXPECT_EQ(board.AddObject(0), 1);
    EXPECT_EQ(board.DeleteObject(0), 1);
    EXPECT_TRUE(Control().Calls().empty());
}

TEST_F(PcbBoardTest, RulesReadTheirKindNameAndScopes) {
    const int32_t handle = PcbApi_CreateRuleObject(kRuleClearance);
    TPcbRuleEx written(handle);
    written.Transfer(kTransferRead);
    EXPECT_EQ(written.Layer, kMultiLayer);
    written.Name = "Clearance_1";
    written.Scope1Expression = "InNet('GND')";
    written.Transfer(kTransferWrite);
    // The entry lands in Scope1, with "GND" as its text and the last four numbers, 4 to 7, as its
    // Values.
    PcbApi_SetState_AddSubscope(handle, 1, 3, "GND", 1, 2, 4, 5, 6, 7);

    TPcbRuleExt read(handle);
    EXPECT_EQ(read.Transfer(kTransferRead), 0);
    EXPECT_EQ(read.RuleKind, kRuleClearance);
    EXPECT_EQ(read.Name, "Clearance_1");
    EXPECT_TRUE(read.Scope0.Entries.empty());
    ASSERT_EQ(read.Scope1.Entries.size(), 1u);
    EXPECT_EQ(read.Scope1.Entries[0].Text, "GND");
    EXPECT_EQ(read.Scope1.Entries[0].Values, (std::array<int32_t, 4>{4, 5, 6, 7}));
    // Reading an empty scope by itself gives 1, yet the read of the whole rule gave 0: an empty
    // scope doesn't make the rule's read fail.
    EXPECT_EQ(read.Scope0.Transfer(kTransferRead), 1);

    // A rule the editor does not know: the read ends with 1 and leaves the name.
    TPcbRuleEx unknown(PcbApi_CreateObject(kPcbTrack));
    // Set before the failing read, to show that the read leaves the field alone instead of
    // clearing it.
    unknown.Name = "kept";
    EXPECT_EQ(unknown.Transfer(kTransferRead), 1);
    EXPECT_EQ(unknown.Name, "kept");
}

} // namespace
