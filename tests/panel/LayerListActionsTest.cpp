// What the user does in the layer list: icons, double click, keys, Delete and the pop-up menu on
// one layer or on several, with the engine's values and the recorded steps as the observable.
#include "fixtures/PanelTest.h"
#include "camdata/SettingsFile.h"
#include "panel/LayerList.h"
#include "panel/LayerListActions.h"
#include "platform/ui/driver/UserDriver.h"
#include "platform/win/VirtualKeys.h"
#include "server/QuillonApi.h"

using namespace plotwise;

namespace {

using namespace ui::packs;

// The colour picker of the dialogs library: chooses what the test says, or cancels.
int32_t ChosenColour = 0;
// Takes one entry for each time the picker opens, cancelled or not, so tests can count the
// openings as well as check the place.
std::vector<ui::TPoint> PickerPlaces;
// The return value only says whether a colour was chosen. The colour itself travels through the
// settings file, where the panel has to read it after a 1. A ChosenColour of 0 means cancel, so
// black cannot be chosen in these tests.
int32_t PickColour(int32_t x, int32_t y) {
    PickerPlaces.push_back({x, y});
    if (ChosenColour == 0) return 0;
    dialogs::SettingsFile().WriteInteger("SelectedColor", "Color", ChosenColour);
    return 1;
}

// Rows count from 0 but layers from 1, and layer 4 is missing: rows 0, 1, 2 and 3 show layers 1,
// 2, 3 and 5. Tests address nodes by row and check the engine by layer number, so row 3 goes with
// layer 5.
class LayerActions : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        NameLayers({{1, "top"}, {2, "inner"}, {3, "bottom"}, {5, "drill"}});
        Engine().Layers[1].TypeName = "Top";
        ChosenColour = 0;
        PickerPlaces.clear();
        // Only the colour picker resolves, and every other name gives null.
        QuillonApi::BindQuillonApiFrom([](std::string_view name) -> void* {
            return name == "QUILLON_RunColorSelectDialog" ? reinterpret_cast<void*>(&PickColour) : nullptr;
        });
        MakePanel();
        // Steps are recorded only while this is on, so an empty Macro() in a test means that the
        // action recorded nothing.
        Panel->SetMacroRecording(true);
        Panel->LVThemePopupMenu->OnPopup = [this](ui::TObject*) { ++MenusOpened; };
    }
    void TearDown() override {
        // The binding outlives the fixture. Resolving every name to null keeps later tests from
        // reaching the picker above.
        QuillonApi::BindQuillonApiFrom([](std::string_view) -> void* { return nullptr; });
        PanelTest::TearDown();
    }
    TLayerListActions& Actions() { return Panel->LayerActions(); }
    ui::driver::TUserDriver driver;
    TdxTreeList& List() { return *Panel->dxLayersTList; }
    TdxTreeListNode* Node(int32_t index) { return List().Items(index); }
    // Selects in the order given and focuses the first row named. The order matters: Select({2,
    // 0}) makes layer 3 the first selected, and the recorded steps list 3 before 1. The list must
    // not be empty, since its first entry is read.
    void Select(std::initializer_list<int32_t> indexes) {
        List().ClearSelection();
        for (int32_t index : indexes) Node(index)->SetSelected(true);
        List().SetFocusedNode(Node(*indexes.begin()));
    }
    // One pixel inside the upper left corner of the part, so that the hit test falls on that part
    // and not on its neighbour.
    ui::TPoint On(int32_t index, TdxTreeListHitPart part) {
        const ui::TRect r = List().PartRect(Node(index), part);
        return {r.Left + 1, r.Top + 1};
    }
    void Press(ui::TMouseButton button, int32_t index, TdxTreeListHitPart part) {
        const ui::TPoint p = On(index, part);
        Actions().dxLayersTListMouseDown(button, p.X, p.Y);
    }
    // Opens the menu on a node as a right click does and chooses the item.
    void Choose(int32_t index, ui::TMenuItem* item) {
        Press(ui::mbRight, index, htLabel);
        item->Click();
    }
    int32_t MenusOpened = 0;
};

// The second argument of the draw call is 1 when the layer is turned off and 0 when it is turned
// on. Each press also records its own complete step, with the new state and not the old one.
TEST_F(LayerActions, TheVisibilityIconTurnsTheLayerOffAndOn) {
    Select({0});
    Press(ui::mbLeft, 0, htStateIcon);
    EXPECT_EQ(Node(0)->StateIndex, kStateHidden);
    Press(ui::mbLeft, 0, htStateIcon);
    EXPECT_EQ(Node(0)->StateIndex, kStateShown);
    const auto draws = CallsOf("CAMAPI_DrawSingleLayer");
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].Arguments[1].Integer, 1);
    EXPECT_EQ(draws[1].Arguments[1].Integer, 0);
    EXPECT_EQ(Focused(), 2u);
    EXPECT_EQ(Macro(), (std::vector<std::string>{"0 ", "2 LayerNo=1", "1 TurnLayerOnOff=Off",
                                                 "4 PLOTWISE:TurnLayerOnOff", "0 ", "2 LayerNo=1",
                                                 "1 TurnLayerOnOff=On", "4 PLOTWISE:TurnLayerOnOff"}));
}

// The picker opens twice, but only the second time brings a redraw and a recorded step, so
// cancelling leaves no trace. The choice sets both the layer colour and the flash colour, and the
// step names it as "Teal" rather than by number.
TEST_F(LayerActions, TheColourIconChangesTheLayerColourThroughThePicker) {
    Select({1});
    Press(ui::mbLeft, 1, htIcon);
    EXPECT_EQ(Engine().Layers[2].Color, 0); // cancelled
    ChosenColour = 8421376;
    Press(ui::mbLeft, 1, htIcon);
    EXPECT_EQ(Engine().Layers[2].Color, 8421376);
    EXPECT_EQ(Engine().Layers[2].FlashColor, 8421376);
    EXPECT_EQ(CallCount("CAMAPI_Redraw"), 1u);
    // The picker opens at the lower left of the row.
    const ui::TRect row = List().ScreenRowRect(Node(1));
    ASSERT_EQ(PickerPlaces.size(), 2u);
    EXPECT_EQ(PickerPlaces[1], (ui::TPoint{row.Left, row.Bottom}));
    EXPECT_EQ(Macro(), (std::vector<std::string>{"0 ", "2 LayerNo=2", "1 SelectedColor=Teal",
                                                 "4 PLOTWISE:ChangeLayerColor"}));
}

TEST_F(LayerActions, TheMenuOfOneLayerShowsItsStateAndType) {
    Engine().CurrentLayer = 1;
    Panel->RebuildLayerTree();
    // Set after the tree was rebuilt, so the check mark on the lock item can only come from asking
    // the engine when the menu opens.
    Engine().Layers[1].Locked = 1;
    Select({0});
    Press(ui::mbRight, 0, htLabel);
    EXPECT_EQ(MenusOpened, 1);
    EXPECT_EQ(Actions().LayerTypeMnuItem->Caption(), "Type: Top");
    EXPECT_TRUE(Actions().CurrentMnuItem->Checked());
    EXPECT_TRUE(Actions().OnMnuItem->Checked());
    EXPECT_TRUE(Actions().LockMnuItem->Checked());
    EXPECT_EQ(Actions().AllOnMnuItem->ShortCutText(), "Right");
    Press(ui::mbRight, 1, htLabel);
    EXPECT_EQ(Actions().LayerTypeMnuItem->Caption(), "Type: Undefined");
    EXPECT_FALSE(Actions().CurrentMnuItem->Checked());
    // Below the last row no menu opens.
    const ui::TRect last = List().RowRect(Node(3));
    // A point under row 3, where no node is hit. The count stays at the two menus opened above.
    Actions().dxLayersTListMouseDown(ui::mbRight, last.Left + 30, last.Bottom + 40);
    EXPECT_EQ(MenusOpened, 2);
}

// The layers are compared in turn with the first. A difference in visibility enables both turn
// items and ends the walk, so a later lock difference goes unseen and the lock item stays enabled.
// With equal visibility only the opposite turn item is enabled, and a lock difference disables the
// lock item. Its caption goes by the first layer in either case.
TEST_F(LayerActions, TheMenuOfASelectionFollowsTheFirstDifferenceOfItsLayers) {
    struct Case {
        const char* Name;
        std::vector<std::pair<int32_t, int32_t>> OffAndLock; // of layers 1, 2, 3
        bool TurnOn, TurnOff, Lock;
        const char* LockCaption;
    };
    const Case cases[] = {
        {"shown unlocked, hidden locked", {{0, 0}, {1, 1}}, true, true, true, "&Lock Selected..."},
        {"both shown, unlocked and locked", {{0, 0}, {0, 1}}, false, true, false, "&Lock Selected..."},
        {"all shown and locked", {{0, 1}, {0, 1}, {0, 1}}, false, true, true, "&UnLock Selected..."},
        {"all hidden", {{1, 0}, {1, 0}}, true, false, true, "&Lock Selected..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<int32_t> selected;
        for (size_t i = 0; i < c.OffAndLock.size(); ++i) {
            // Cases use at most three layers, and for those row i shows layer i + 1.
            Engine().Layers[i + 1].Off = c.OffAndLock[i].first;
            Engine().Layers[i + 1].Locked = c.OffAndLock[i].second;
        }
        List().ClearSelection();
        for (size_t i = 0; i < c.OffAndLock.size(); ++i) Node(int32_t(i))->SetSelected(true);
        Press(ui::mbRight, 0, htLabel);
        EXPECT_TRUE(Panel->MultiSelection);
        EXPECT_EQ(Actions().LayerTypeMnuItem->Caption(), "Type: Multiple Selection");
        EXPECT_EQ(Actions().AllOnMnuItem->Caption(), "Turn &ON Selected...");
        EXPECT_EQ(Actions().AllOnMnuItem->Enabled(), c.TurnOn);
        EXPECT_EQ(Actions().AllOFFMnuItem->Enabled(), c.TurnOff);
        EXPECT_EQ(Actions().IsolateMnuItem->Enabled(), c.Lock);
        EXPECT_EQ(Actions().IsolateMnuItem->Caption(), c.LockCaption);
        EXPECT_FALSE(Actions().OnMnuItem->Enabled());
        EXPECT_FALSE(Actions().AddMnuItem->Enabled());
        EXPECT_FALSE(Actions().RenameMnuItem->Enabled()); // no compression needed
    }
}

// The item sets one value for the whole selection and does not flip each layer. In the second case
// the first layer goes from 1 to 0 while the second stays at 0, where a flip would have locked it.
TEST_F(LayerActions, TheLockItemGivesEverySelectedLayerTheFlagItsCaptionNames) {
    struct Case {
        const char* Name;
        int32_t FirstOff, FirstLock, SecondOff, SecondLock;
        int32_t Locked;
    };
    // The walk stops at the visibility difference, so the lock item follows the first layer.
    const Case cases[] = {
        {"Lock Selected", 0, 0, 1, 1, 1},
        {"UnLock Selected", 0, 1, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Engine().Layers[1].Off = c.FirstOff;
        Engine().Layers[1].Locked = c.FirstLock;
        Engine().Layers[2].Off = c.SecondOff;
        Engine().Layers[2].Locked = c.SecondLock;
        Select({0, 1});
        Choose(0, Actions().IsolateMnuItem);
        EXPECT_EQ(Engine().Layers[1].Locked, c.Locked);
        EXPECT_EQ(Engine().Layers[2].Locked, c.Locked);
    }
}

// The flags are cleared on all three layers, yet no step is added even though recording is on.
TEST_F(LayerActions, UnlockingASelectionRecordsNothing) {
    for (int32_t layer : {1, 2, 3}) Engine().Layers[layer].Locked = 1;
    Select({0, 1, 2});
    Choose(0, Actions().IsolateMnuItem);
    for (int32_t layer : {1, 2, 3}) EXPECT_EQ(Engine().Layers[layer].Locked, 0);
    EXPECT_TRUE(Macro().empty());
}

// The same item works in both directions: the first choice turns the hidden layer on, the second
// turns it off again, and each step names the state reached. Deleting a single layer asks no
// question here, and its step carries the layer number 5, not the row 3.
TEST_F(LayerActions, OneLayerMenuItemsWriteTheFlagsAndRecordTheirSteps) {
    Select({0});
    Engine().Layers[1].Off = 1;
    Choose(0, Actions().OnMnuItem);
    EXPECT_EQ(Engine().Layers[1].Off, 0);
    Choose(0, Actions().OnMnuItem);
    EXPECT_EQ(Engine().Layers[1].Off, 1);
    Choose(0, Actions().LockMnuItem);
    EXPECT_EQ(Engine().Layers[1].Locked, 1);
    Choose(0, Actions().CurrentMnuItem);
    EXPECT_EQ(Engine().CurrentLayer, 1);
    Select({3});
    Choose(3, Actions().DeleteMnuItem);
    EXPECT_FALSE(Engine().Layers[5].InUse());
    EXPECT_EQ(Macro(),
              (std::vector<std::string>{
                  "0 ", "2 LayerNo=1", "1 TurnLayerOnOff=On", "4 PLOTWISE:TurnLayerOnOff", "0 ",
                  "2 LayerNo=1", "1 TurnLayerOnOff=Off", "4 PLOTWISE:TurnLayerOnOff", "0 ", "2 LayerNo=1",
                  "1 ToggleLayerLock=Off", "4 PLOTWISE:LayerToggleLock", "0 ", "2 LayerNo=1",
                  "4 PLOTWISE:SetCurrentLayer", "0 ", "2 LayerNo=5", "4 PLOTWISE:ViewDeleteLayer"}));
}

// Two of four layers go without a question. Once the selection covers every layer left, the user
// is asked first, and Yes adds a reinitialised document and a ResetDocument step to the deletion.
TEST_F(LayerActions, DeletingASelectionRecordsTheLayersAndAResetWhenAllWent) {
    Select({2, 0});
    Choose(2, Actions().DeleteMnuItem);
    EXPECT_FALSE(Engine().Layers[3].InUse());
    EXPECT_FALSE(Engine().Layers[1].InUse());
    EXPECT_EQ(CallCount("CAMAPI_ReInitializeDocument"), 0u);
    EXPECT_EQ(Macro(),
              (std::vector<std::string>{"0 ", "1 Layers2Delete=3,1", "4 PLOTWISE:ViewDeleteLayers", "0 "}));

    Engine().Macro.clear();
    // The rows must match the two layers still there, so that rows 0 and 1 now stand for layers 2
    // and 5.
    Panel->RebuildLayerTree();
    // The answer has to be set up before the choice, because the question is asked while the menu
    // item is still being handled.
    driver.answerMessage("Delete all 2 layers? The document will be left empty.", "No");
    Select({0, 1});
    Choose(0, Actions().DeleteMnuItem);
    EXPECT_TRUE(Engine().Layers[2].InUse());
    EXPECT_TRUE(Engine().Layers[5].InUse());
    EXPECT_TRUE(Macro().empty());

    driver.answerMessage("Delete all 2 layers? The document will be left empty.", "Yes");
    // Selects again so that the second attempt does not depend on what the refused one left
    // selected.
    Select({0, 1});
    Choose(0, Actions().DeleteMnuItem);
    EXPECT_FALSE(Engine().Layers[2].InUse());
    EXPECT_EQ(CallCount("CAMAPI_ReInitializeDocument"), 1u);
    EXPECT_EQ(Macro(), (std::vector<std::string>{"0 ", "1 Layers2Delete=2,5", "4 PLOTWISE:ViewDeleteLayers",
                                                 "0 ", "4 PLOTWISE:ResetDocument"}));
}

// Both layers go into one step as a list instead of one step each. Layer 3 is not selected and
// keeps its state, and the multiple selection flag is cleared once the action is done.
TEST_F(LayerActions, TurningASelectionOffRecordsItsLayers) {
    Select({0, 1});
    Choose(0, Actions().AllOFFMnuItem);
    EXPECT_EQ(Engine().Layers[1].Off, 1);
    EXPECT_EQ(Engine().Layers[2].Off, 1);
    EXPECT_EQ(Engine().Layers[3].Off, 0);
    EXPECT_FALSE(Panel->MultiSelection);
    EXPECT_EQ(Macro(), (std::vector<std::string>{"0 ", "1 Layers2TurnOnOff=1,2", "1 TurnOnOff=Off",
                                                 "4 PLOTWISE:LayersOnOff", "0 "}));
}

// The double click handler gets no position and goes by the mouse press before it, so each one
// here needs its own Press. With rows 2 and 1 selected in that order, only the text of row 2
// counts. Making layer 3 current also turns it on, since it was hidden.
TEST_F(LayerActions, ADoubleClickOnTheTextOfTheFirstSelectedLayerMakesItCurrent) {
    Engine().Layers[3].Off = 1;
    Select({2, 1});
    // On the icon, or on a layer that is not the first selected: nothing.
    Press(ui::mbLeft, 2, htIcon);
    Actions().dxLayersTListDblClick();
    Press(ui::mbLeft, 1, htLabel);
    Actions().dxLayersTListDblClick();
    EXPECT_EQ(Engine().CurrentLayer, 1);
    EXPECT_TRUE(Macro().empty());

    Press(ui::mbLeft, 2, htLabel);
    Actions().dxLayersTListDblClick();
    EXPECT_EQ(Engine().CurrentLayer, 3);
    EXPECT_EQ(Engine().Layers[3].Off, 0);
    EXPECT_EQ(List().Bands(0).Caption, "Current Layer: bottom");
    EXPECT_EQ(Macro(), (std::vector<std::string>{"0 ", "2 LayerNo=3", "4 PLOTWISE:SetCurrentLayer"}));
}

// From row 1, Down makes layer 3 current, and Right shows the layer that was turned off by hand.
// Delete on one layer removes it and records a step, as the menu item does.
TEST_F(LayerActions, KeysIsolateShowAllAndDelete) {
    Select({1});
    Actions().dxLayersTListKeyDown(win::VK_DOWN, 0);
    EXPECT_EQ(Engine().CurrentLayer, 3);
    Actions().dxLayersTListKeyDown(win::VK_UP, ui::ssShift); // ignored with Shift
    EXPECT_EQ(Engine().CurrentLayer, 3);
    Engine().Layers[2].Off = 1;
    Actions().dxLayersTListKeyDown(win::VK_RIGHT, 0);
    EXPECT_EQ(Engine().Layers[2].Off, 0);

    Engine().Macro.clear();
    Select({3});
    Actions().dxLayersTListKeyDown(win::VK_DELETE, 0);
    EXPECT_FALSE(Engine().Layers[5].InUse());
    EXPECT_EQ(List().Count(), 3);
    EXPECT_EQ(Macro(), (std::vector<std::string>{"0 ", "2 LayerNo=5", "4 PLOTWISE:ViewDeleteLayer"}));

    // Several layers go without a step; a bad number stops the walk after the layers before it.
    Engine().Macro.clear();
    // Column 1 holds the layer number as text, and the deletion reads it from there. The question
    // still counts all three selected rows. Layer 1 is deleted, the walk ends at this row, and
    // layer 3 is kept.
    Node(1)->SetStrings(1, "bad");
    driver.answerMessage("Delete all 3 layers? The document will be left empty.", "No");
    Select({0, 1, 2});
    Actions().dxLayersTListKeyDown(win::VK_DELETE, 0);
    EXPECT_TRUE(Engine().Layers[1].InUse());
    driver.answerMessage("Delete all 3 layers? The document will be left empty.", "Yes");
    Select({0, 1, 2});
    Actions().dxLayersTListKeyDown(win::VK_DELETE, 0);
    EXPECT_FALSE(Engine().Layers[1].InUse());
    EXPECT_TRUE(Engine().Layers[3].InUse());
    EXPECT_EQ(List().Count(), 3);
    EXPECT_TRUE(Macro().empty());
}

TEST_F(LayerActions, WithoutAnEngineDocumentOnlyAddLayerReachesTheEngine) {
    Control().Reset();
    // The panel keeps its own copy of the document handle. It is cleared along with the engine so
    // that neither side still has a document.
    Panel->CachedEngineDocument = 0;
    Select({0});
    Press(ui::mbLeft, 0, htStateIcon);
    Actions().OnMnuItemClick();
    Actions().AllOnMnuItemClick();
    // Counts every engine call, not only those that change a layer, so the three actions above
    // must give up before asking the engine anything.
    EXPECT_EQ(Control().Calls().size(), 0u);
    Actions().AddMnuItemClick();
    EXPECT_EQ(CallCount("CAMAPI_DrawAddlayer"), 1u);
}

} // namespace
