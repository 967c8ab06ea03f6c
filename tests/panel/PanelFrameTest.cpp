// The panel's frame: its layout on resize and after a splitter move, the active tab kept by the
// engine, and the reset of every list.
#include "fixtures/PanelTest.h"
#include "panel/DrcList.h"
#include "panel/InfoList.h"
#include "panel/NetsList.h"
#include "panel/PanelLayout.h"

using namespace plotwise;

namespace {

// The share is rounded to the nearest whole number, with halves going to the even one, and then
// raised to 150 if it is smaller. Rounding halves up would turn 152.5 into 153, so the pair of 152
// and 158 pins the rounding rule down.
TEST(PanelLayout, GivesTheLayerListItsShareOfTheFreeHeightButNeverLessThan150) {
    struct Case {
        int32_t FreeHeight;
        double Ratio;
        int32_t Expected;
    };
    const Case cases[] = {
        {378, 0.45, 170},  // 170.1
        {278, 0.45, 150},  // 125.1, below the least height
        {500, 0.305, 152}, // 152.5 rounds to even
        {500, 0.315, 158}, // 157.5 rounds to even
        {1000, 0.5, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.FreeHeight);
        EXPECT_EQ(TopHolderHeight(c.FreeHeight, c.Ratio), c.Expected);
    }
}

TEST(PanelLayout, StacksTheTabsPickersAndCoordinateFieldFromTheBottomUp) {
    // Counted from the bottom edge at 379: the coordinate field takes 21, a gap 3, the snap and
    // units row 21, a gap 3, the apertures 21 and a gap 6. That is 75, which leaves 304 for the
    // tabs. Snap and units split the width less a gap of 6: (272 - 6) / 2 = 133 each.
    const TAnalysisLayout layout = AnalysisLayout(272, 379);
    EXPECT_EQ(layout.Tabs, (win::TRect{0, 0, 272, 304}));
    EXPECT_EQ(layout.Apertures, (win::TRect{0, 310, 272, 331}));
    EXPECT_EQ(layout.Snap, (win::TRect{0, 334, 133, 355}));
    EXPECT_EQ(layout.Units, (win::TRect{139, 334, 272, 355}));
    EXPECT_EQ(layout.Coords, (win::TRect{0, 358, 272, 379}));
}

TEST(PanelLayout, ASplitterMoveKeepsTheHoldersShareUnlessTheyAreTooSmall) {
    // The share is the top height over the sum of both: 100 / 400 = 0.25. With a sum of 10 the old
    // ratio is kept, and with a sum of 0 this also avoids a division by zero.
    EXPECT_DOUBLE_EQ(SplitRatioAfterMove(100, 300, 0.45), 0.25);
    EXPECT_DOUBLE_EQ(SplitRatioAfterMove(6, 4, 0.45), 0.45);
    EXPECT_DOUBLE_EQ(SplitRatioAfterMove(0, 0, 0.3), 0.3);
}

// Adds nothing to the base fixture. The tests call MakePanel themselves, since one names its
// layers first and another needs a panel without a document.
class PanelFrame : public PanelTest {};

TEST_F(PanelFrame, LaysItselfOutWheneverItsSizeChanges) {
    TPLOTWISEPanel& panel = MakePanel();
    panel.SetBounds(0, 0, 280, 400);
    // Of the height of 400, 22 is not free, which leaves 378, and 378 * 0.45 = 170.1 gives 170. At
    // a height of 300 the free part is 278 and the least height of 150 applies.
    EXPECT_EQ(panel.Panel_TopHolder->Height(), 170);
    EXPECT_EQ(panel.dxLayersTList->BoundsRect(),
              (win::TRect{0, 0, panel.Panel_Layers->Width(), panel.Panel_Layers->Height()}));
    const int32_t height = panel.Panel_Analisys->Height();
    // 21 is the height of the coordinate field at the very bottom; 75 is everything stacked below
    // the tabs, gaps included.
    EXPECT_EQ(panel.dxCoordsEdit->Top(), height - 21);
    EXPECT_EQ(panel.ThemeTabControl->Height(), height - 75);
    // The holders are the panel's width less the spacers of 10 and 8.
    EXPECT_EQ(panel.Panel_Analisys->Width(), 280 - 18);
    panel.SetBounds(0, 0, 280, 300);
    EXPECT_EQ(panel.Panel_TopHolder->Height(), 150);
}

TEST_F(PanelFrame, ASplitterMoveKeepsTheNewShareForLaterResizes) {
    TPLOTWISEPanel& panel = MakePanel();
    panel.SetBounds(0, 0, 280, 422); // free height 400
    // Stands in for the user's drag. SplitterMoved works the ratio out from the heights as they
    // are, so it has to come after the change: 200 of 400 gives 0.5, and the later resize turns
    // that into 300 of 600.
    panel.Panel_TopHolder->SetHeight(200);
    panel.SplitterMoved();
    EXPECT_DOUBLE_EQ(panel.SplitRatio, 0.5);
    panel.SetBounds(0, 0, 280, 622); // free height 600
    EXPECT_EQ(panel.Panel_TopHolder->Height(), 300);
}

TEST_F(PanelFrame, TheActiveTabIsKeptByTheEngine) {
    TPLOTWISEPanel& panel = MakePanel();
    Engine().ActiveTab = kTabDrc;
    // ActivateTab brings the engine's tab to the panel. GetActiveTab goes the other way and stores
    // the tab the panel shows in the engine.
    panel.ActivateTab();
    EXPECT_EQ(panel.ThemeTabControl->ActivePageIndex(), kTabDrc);

    panel.SelectTab(kTabNets);
    panel.GetActiveTab();
    EXPECT_EQ(Engine().ActiveTab, kTabNets);

    // The user's change is written only when the engine holds another tab.
    Control().ClearLog();
    ASSERT_TRUE(panel.ThemeTabControl->UserSelect("Steps"));
    EXPECT_EQ(Engine().ActiveTab, kTabSteps);
    // Two calls: one reads the engine's tab, which is still Nets, and one writes Steps over it.
    EXPECT_EQ(CallCount("CAMAPI_QueryDocumentData_GetActiveTab"), 2u);
    Control().ClearLog();
    // The engine already holds Info, so the user's choice costs the one reading call and no write.
    // SelectTab moves the panel away first, so that choosing Info is a real change, and adds no
    // call of its own.
    Engine().ActiveTab = kTabInfo;
    panel.SelectTab(kTabSteps);
    ASSERT_TRUE(panel.ThemeTabControl->UserSelect("Info"));
    EXPECT_EQ(CallCount("CAMAPI_QueryDocumentData_GetActiveTab"), 1u);
}

TEST_F(PanelFrame, WithoutAnEngineDocumentTheTabsStayAsTheyAre) {
    TPLOTWISEPanel& panel = MakePanel();
    // Without an engine document SelectTab still works, as it touches the panel alone, while the
    // two methods that exchange the tab with the engine return without calling it.
    Control().Reset();
    panel.SelectTab(kTabNets);
    panel.ActivateTab();
    panel.GetActiveTab();
    EXPECT_EQ(panel.ThemeTabControl->ActivePageIndex(), kTabNets);
    EXPECT_EQ(CallCount("CAMAPI_QueryDocumentData_GetActiveTab"), 0u);
}

TEST_F(PanelFrame, TheResetEmptiesTheListsAndShowsTheStepsTab) {
    NameLayers({{1, "top"}});
    TPLOTWISEPanel& panel = MakePanel();
    panel.Drc().SetDrcTitle("Checked");
    panel.Drc().InsertDrcTreeItem("Minimum Pad (1)", 0);
    panel.Nets().InsertNetsTreeItem("GND", "1.0", 0);
    panel.Info().AddInfoRow(nullptr, "Layer:", kInfoFlat, "1");
    panel.Info().SetInfoTitle("Query");
    // Adds a second layer after the panel was built. The layer list is filled anew by the reset,
    // not just emptied, so it ends with two rows.
    NameLayers({{2, "bottom"}});

    panel.ResetAllTrees();
    EXPECT_EQ(panel.dxLayersTList->Count(), 2);
    EXPECT_EQ(panel.dxInfoTList->Count(), 0);
    EXPECT_EQ(panel.dxInfoTList->Columns(0).Caption, "Name");
    EXPECT_EQ(panel.dxDrcTList->Count(), 0);
    // The DRC title outlives the reset, whereas the info list's title goes back to "Name".
    EXPECT_EQ(panel.dxDrcTList->Columns(0).Caption, "Checked");
    EXPECT_EQ(panel.dxNetsTList->Count(), 0);
    EXPECT_EQ(panel.ThemeTabControl->ActivePageIndex(), kTabSteps);
}

TEST_F(PanelFrame, LearnsItsDocumentFromTheFirstLayerUpdateOnly) {
    // The panel is made without a document. The first update supplies it, and the later one from
    // another document must not replace it.
    TPLOTWISEPanel& panel = MakePanel(false);
    TTestDocument other;
    panel.PanelUpdateLayerTree(&Document);
    panel.PanelUpdateLayerTree(&other);
    EXPECT_EQ(panel.DocumentObject, &Document);
}

} // namespace
