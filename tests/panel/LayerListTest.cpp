// The layer list: its rows from the engine, the sort, the isolate and the one-shot skip of the
// rebuild that follows it, and the macro steps the panel records.
#include "fixtures/PanelTest.h"
#include "camdata/SettingsFile.h"
#include "panel/LayerList.h"
#include "server/MacroSteps.h"

using namespace plotwise;

namespace {

using ui::packs::TdxTreeListNode;

// The fixture's helpers read the tree through Panel, so a test prepares the engine's layers, calls
// MakePanel and only then uses them. Rows are counted from 0 while layer numbers start at 1, so
// the two must not be mixed: Node takes a row, ClickedLayerNo takes a layer number.
class LayerList : public PanelTest {
protected:
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (int32_t i = 0; i < Panel->dxLayersTList->Count(); ++i)
            names.push_back(Panel->dxLayersTList->Items(i)->Text());
        return names;
    }
    TdxTreeListNode* Node(int32_t index) { return Panel->dxLayersTList->Items(index); }
    const std::string& Caption() { return Panel->dxLayersTList->Bands(0).Caption; }
    // Clearing first leaves exactly one selected row. The row is focused as well, as it would be
    // after a user's click.
    void Select(int32_t index) {
        Panel->dxLayersTList->ClearSelection();
        Node(index)->SetSelected(true);
        Node(index)->SetFocused(true);
    }
};

// Icon 6 has two meanings: it belongs to 0x0000FF and is also the fallback for a colour outside
// the palette, such as 0x123456 or -1. The icons here are even because the odd one after each
// marks the current layer, as in 6 and 7 or 92 and 93 in the tests below.
TEST(LayerImageIndex, MapsThePaletteToEvenIconsAndAnyOtherColourToTheFirst) {
    const std::pair<int32_t, int32_t> cases[] = {{0x0000FF, 6}, {0x123456, 6},   {0x000000, 92},
                                                 {0x00FF00, 8}, {0xE2A7C4, 104}, {0xC0C0C0, 20},
                                                 {-1, 6}};
    for (const auto& [colour, icon] : cases) EXPECT_EQ(LayerImageIndex(colour), icon) << std::hex << colour;
}

TEST_F(LayerList, ShowsEveryNamedLayerWithItsNumberVisibilityAndColour) {
    NameLayers({{1, "top"}, {2, "bottom"}, {7, "drill"}});
    Engine().Layers[2].Off = 1;
    Engine().Layers[7].Color = 0x0000FF;
    Engine().CurrentLayer = 7;
    MakePanel();
    ASSERT_EQ(Names(), (std::vector<std::string>{"top", "bottom", "drill"}));
    // The number is padded to three characters, and LayerNoOfNode reads it back from this column,
    // so it has to accept leading blanks.
    EXPECT_EQ(Node(2)->Strings(1), "  7");
    EXPECT_EQ(Panel->Layers().LayerNoOfNode(Node(2)), 7);
    EXPECT_EQ(Node(0)->StateIndex, kStateShown);
    EXPECT_EQ(Node(1)->StateIndex, kStateHidden);
    EXPECT_EQ(Node(2)->ImageIndex, 7); // red, drawn as the current layer
    EXPECT_EQ(Node(0)->ImageIndex, 92);
    EXPECT_EQ(Caption(), "Current Layer: drill");
    EXPECT_EQ(Panel->CurrentLayerNo, 7);

    // Layer 3 was given no name and so has no row. The caption then says that there is no current
    // layer instead of keeping "drill" from the earlier build.
    Engine().CurrentLayer = 3;
    Panel->RebuildLayerTree();
    EXPECT_EQ(Caption(), "No current layer");
}

TEST_F(LayerList, ReadsNoLayerNumberFromAnEmptyOrBadNumberColumn) {
    NameLayers({{1, "top"}});
    MakePanel();
    TdxTreeListNode* node = Node(0);
    // The column must be a number as a whole: "3x" gives 0, not 3. Zero stands for no layer, and a
    // null node gives the same answer, so callers have one value to test for.
    for (const char* text : {"", "x3", "3x", " -"}) {
        node->SetStrings(1, text);
        EXPECT_EQ(Panel->Layers().LayerNoOfNode(node), 0) << text;
    }
    EXPECT_EQ(Panel->Layers().LayerNoOfNode(nullptr), 0);
}

TEST_F(LayerList, SortsByNameInNaturalOrderAsTheEngineAsks) {
    NameLayers({{1, "L10"}, {2, "L2"}, {3, "L1"}});
    MakePanel();
    // Natural order compares runs of digits as numbers, which puts L2 before L10; plain character
    // order would put L10 first. Modes 1 and 0 both give L10, L2, L1, which here is the order of
    // the layer numbers 1, 2, 3. The mode shows in the rows after the rebuild that follows it.
    const std::pair<int32_t, std::vector<std::string>> cases[] = {
        {2, {"L1", "L2", "L10"}}, {1, {"L10", "L2", "L1"}}, {0, {"L10", "L2", "L1"}}};
    for (const auto& [mode, order] : cases) {
        SCOPED_TRACE(mode);
        Panel->SetLayersAlphaSort(mode);
        Panel->RebuildLayerTree();
        EXPECT_EQ(Names(), order);
    }
}

TEST_F(LayerList, KeepsTheScrollPositionAndTheClickedLayerOverARebuild) {
    for (int32_t layer = 1; layer <= 40; ++layer)
        Engine().Layers[layer].Name = "layer" + std::to_string(layer);
    MakePanel();
    // Row 20 holds layer21, because rows start at 0 and layers at 1. The clicked layer is
    // remembered by its number, so after the rebuild layer25 is selected, not the node in row 25.
    Panel->dxLayersTList->SetTopVisibleNode(Node(20));
    Panel->ClickedLayerNo = 25;
    Panel->RebuildLayerTree();
    EXPECT_EQ(Panel->dxLayersTList->TopVisibleNode()->Text(), "layer21");
    ASSERT_EQ(Panel->dxLayersTList->SelectedCount(), 1);
    EXPECT_EQ(Panel->dxLayersTList->SelectedNodes(0)->Text(), "layer25");
}

TEST_F(LayerList, IsolatesTheLayerAboveBelowOrAtTheSelection) {
    NameLayers({{1, "top"}, {2, "inner"}, {3, "bottom"}});
    MakePanel();
    Panel->SetMacroRecording(true);
    // Row 1 is layer 2, so the next layer is 3. It becomes current, is the one row left shown, and
    // takes over the selection from row 1.
    Select(1);
    Panel->Layers().IsolateLayer(kIsolateNext, true);
    EXPECT_EQ(Engine().CurrentLayer, 3);
    EXPECT_EQ(Panel->ClickedLayerNo, 3);
    EXPECT_EQ(CallCount("CAMAPI_OnLayerUpDown"), 1u);
    EXPECT_EQ(Node(2)->StateIndex, kStateShown);
    // 92 is the icon of a layer that is not current; one more marks layer 3 as the current one.
    EXPECT_EQ(Node(2)->ImageIndex, 93);
    EXPECT_EQ(Node(0)->StateIndex, kStateHidden);
    EXPECT_EQ(Node(1)->StateIndex, kStateHidden);
    EXPECT_TRUE(Node(2)->Selected());
    EXPECT_FALSE(Node(1)->Selected());
    EXPECT_EQ(Caption(), "Current Layer: bottom");
    // A recorded step is a group of lines: "0 " opens it, a line starting with 2 carries a whole
    // number, and the line starting with 4 names the command and closes it. The layer recorded is
    // the one reached, 3, not the one selected at the start.
    EXPECT_EQ(Macro(), (std::vector<std::string>{"0 ", "2 LayerNo=3", "4 PLOTWISE:ViewIsolateLayer"}));
    // The settings value the engine reads while it switches is put back; absent, it reads 1.
    EXPECT_EQ(dialogs::SettingsFile().ReadInteger("PrefGeneral", "Current", -5), 1);
}

TEST_F(LayerList, IsolatingPastTheEndChangesNothingButTheMovedSelection) {
    NameLayers({{1, "top"}, {2, "bottom"}});
    MakePanel();
    Select(0);
    // Row 0 has no layer above it. The selection is already taken off the row, yet the engine is
    // not called; the second case passes false and row 1 stays selected.
    Panel->Layers().IsolateLayer(kIsolatePrevious, true);
    EXPECT_FALSE(Node(0)->Selected());
    EXPECT_EQ(CallCount("CAMAPI_OnLayerUpDown"), 0u);
    Select(1);
    Panel->Layers().IsolateLayer(kIsolateNext, false);
    EXPECT_TRUE(Node(1)->Selected());
    EXPECT_EQ(CallCount("CAMAPI_OnLayerUpDown"), 0u);
    // The temporary settings value is written only when a switch really takes place, so two
    // isolates without a target do not even create the file.
    EXPECT_FALSE(std::filesystem::exists(SettingsFilePath()));
}

TEST_F(LayerList, TheRebuildAfterAnIsolateIsSkippedOnce) {
    NameLayers({{1, "top"}, {2, "bottom"}});
    MakePanel();
    Select(0);
    Panel->Layers().IsolateLayer(kIsolateSame, false);
    // NameLayers adds to the names already there, so the engine now has three layers. The first
    // rebuild is the skipped one and still shows two rows; the second reads the engine and shows
    // three.
    NameLayers({{3, "new"}});
    Panel->RebuildLayerTree();
    EXPECT_EQ(Panel->dxLayersTList->Count(), 2);
    Panel->RebuildLayerTree();
    EXPECT_EQ(Panel->dxLayersTList->Count(), 3);

    // While rebuilds are off a request is dropped and takes a pending skip with it.
    Select(0);
    Panel->Layers().IsolateLayer(kIsolateSame, false);
    // The isolate has left a skip pending, and the dropped request uses it up. Had the skip
    // survived, the rebuild after switching updates on again would still show three rows instead
    // of four.
    Panel->SetUpdateLayerTree(false);
    NameLayers({{4, "newer"}});
    Panel->RebuildLayerTree();
    EXPECT_EQ(Panel->dxLayersTList->Count(), 3);
    Panel->SetUpdateLayerTree(true);
    Panel->RebuildLayerTree();
    EXPECT_EQ(Panel->dxLayersTList->Count(), 4);
}

TEST_F(LayerList, RecordsStepsOnlyWhileRecordingIsOn) {
    MakePanel();
    Panel->RecordStep("ViewLayersAllOn");
    EXPECT_TRUE(Macro().empty());
    Panel->SetMacroRecording(true);
    // Parameters are recorded in the order given, and their type sets the leading digit: 2 for a
    // whole number, 1 for text.
    Panel->RecordStep("TurnLayerOnOff", {IntParameter("LayerNo", 3), TextParameter("TurnLayerOnOff", "Off")});
    EXPECT_EQ(Macro(), (std::vector<std::string>{"0 ", "2 LayerNo=3", "1 TurnLayerOnOff=Off",
                                                 "4 PLOTWISE:TurnLayerOnOff"}));
}

TEST(LayerListText, JoinsTheLayersAndCutsAfterTheLastWholeNumber) {
    EXPECT_EQ(LayerListText({3, 7, 12}), "3,7,12");
    std::vector<int32_t> many;
    // Seventy numbers of three digits need 279 characters with their commas, more than the limit
    // of 255. The first 64 take 64 * 3 + 63 = 255, so the text ends exactly after 163 and nothing
    // has to be cut back.
    for (int32_t layer = 100; layer < 170; ++layer) many.push_back(layer);
    std::string text = LayerListText(many);
    EXPECT_EQ(text.size(), 255u);
    EXPECT_EQ(text.substr(0, 8), "100,101,");
    EXPECT_EQ(text.substr(252), "163");
    // One layer more in front moves the 255th character into "163": the list ends at 162, it
    // never names layer 1.
    many.insert(many.begin(), 5);
    text = LayerListText(many);
    // "5," takes 2 characters and 100 to 162 take 63 * 3 + 62 = 251, which makes 253. Adding
    // ",163" would need 257, and a plain cut at 255 would leave ",1" at the end.
    EXPECT_EQ(text.size(), 253u);
    EXPECT_EQ(text.substr(249), ",162");
}

} // namespace
