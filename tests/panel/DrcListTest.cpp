// The Drc tab: categories and errors as the engine sends them, zooming to an error, and the fix
// menu with the checks the panel cannot fix.
#include "panel/DrcList.h"
#include "fixtures/PanelTest.h"
#include "platform/win/VirtualKeys.h"

using namespace plotwise;

namespace {

using ui::packs::TdxTreeListNode;

// The check number found here is the one the fix calls hand to the engine, for example 7 for
// "Minimum Trace (3)". Texts that name no known check give -1, the empty text included.
TEST(DrcTexts, NameTheCheckAndTheErrorNumber) {
    const std::pair<const char*, int32_t> checks[] = {
        {"Min. Spacing: Pad->Pad (1)", 3},   {"Net Shorts (5)", 19},    {"Minimum Trace (3)", 7},
        {"Annular Ring: Drill->Pad (2)", 0}, {"Nothing known (1)", -1}, {"", -1}};
    for (const auto& [text, check] : checks) EXPECT_EQ(DrcCheckIndex(text), check) << text;

    // The reference must open the text, hold a number and be closed by a bracket. Anything else
    // gives no value, which is different from a reference of 0.
    const std::pair<const char*, std::optional<int32_t>> refs[] = {
        {"Ref(17) Pad", 17},
        {"Pad at (1.0, 2.0) Ref(17)", std::nullopt},
        {"Pad (17)", std::nullopt},
        {"Ref(x) Pad", std::nullopt},
        {"Ref(12", std::nullopt}};
    for (const auto& [text, ref] : refs) EXPECT_EQ(DrcRefOfText(text), ref) << text;
}

class DrcList : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        MakePanel();
    }
    TDrcList& Drc() { return Panel->Drc(); }
    ui::packs::TdxTreeList& List() { return *Panel->dxDrcTList; }
    // The report as the engine sends it while it rebuilds it.
    void SendReport(const std::vector<std::pair<std::string, uint8_t>>& items) {
        // The items are captured by value because the lambda runs later, when the engine entry is
        // called. By then the list passed to SendReport is gone.
        Control().React("CAMAPI_ExecDocumentMethod_SetDrcErrorReport", [this, items] {
            for (const auto& [text, level] : items) Drc().InsertDrcTreeItem(text, level);
        });
    }
    // Joins the integer arguments of all calls to one entry in call order. Two calls with one
    // argument each therefore read as two values in a row.
    std::vector<int64_t> ArgumentsOf(const std::string& entry) {
        std::vector<int64_t> values;
        for (const auto& call : CallsOf(entry))
            for (const auto& argument : call.Arguments) values.push_back(argument.Integer);
        return values;
    }
};

// Level 0 opens a category and level 2 adds an error to the newest one. Level 1 is dropped without
// changing which category is the newest, so the count of the first stays at 2.
TEST_F(DrcList, PutsErrorsUnderTheLastCategoryAndIgnoresOtherLevels) {
    Drc().InsertDrcTreeItem("Minimum Pad (2)", 0);
    Drc().InsertDrcTreeItem("Ref(1) pad", 2);
    Drc().InsertDrcTreeItem("Ref(2) pad", 2);
    Drc().InsertDrcTreeItem("odd", 1);
    Drc().InsertDrcTreeItem("Minimum Trace (1)", 0);
    Drc().InsertDrcTreeItem("Ref(3) trace", 2);
    ASSERT_EQ(List().Count(), 2);
    EXPECT_EQ(List().Items(0)->Count(), 2);
    EXPECT_EQ(List().Items(1)->Count(), 1);
    EXPECT_EQ(List().Items(1)->Items(0)->SelectedIndex, 1);

    // Once the nodes are gone an error has no category to go under.
    Drc().ClearDrcTView();
    Drc().InsertDrcTreeItem("Ref(4) trace", 2);
    EXPECT_EQ(List().Count(), 0);
    EXPECT_EQ(List().Columns(0).Caption, "Drc:");
}

// An error can be fixed unless its text says FIXED, and a category as long as one of its errors is
// still open. A category without errors is therefore disabled, whatever number stands in its
// brackets. Spacing, bridging and antenna checks are refused in every state, and for a spacing
// check the caption names only the pair.
TEST_F(DrcList, TheFixItemSaysWhatCanBeFixed) {
    struct Case {
        std::vector<std::pair<std::string, uint8_t>> Items;
        int32_t Category, Error; // -1: the category itself
        const char* Caption;
        bool Enabled;
    };
    // A category's name is its text before "(", the blank before it included.
    const Case cases[] = {
        {{{"Min. Spacing: Pad->Trace (4)", 0}}, 0, -1, "&Cannot Fix - Pad->Trace Clearance Errors...", false},
        {{{"Min. Spacing: Pad->Trace (1)", 0}, {"Ref(3) x", 2}},
         0,
         0,
         "&Cannot Fix - Pad->Trace Clearance Error...",
         false},
        {{{"Minimum Pad (2)", 0}, {"Ref(1) FIXED", 2}, {"Ref(2)", 2}},
         0,
         -1,
         "&Fix All - Minimum Pad  Errors...",
         true},
        {{{"Minimum Pad (2)", 0}, {"Ref(1) FIXED", 2}, {"Ref(2) FIXED", 2}},
         0,
         -1,
         "&Fix All - Minimum Pad  Errors...",
         false},
        {{{"Minimum Pad (0)", 0}}, 0, -1, "&Fix All - Minimum Pad  Errors...", false},
        {{{"Solder Bridging (1)", 0}}, 0, -1, "&Cannot Fix - Solder Bridging Errors...", false},
        {{{"Net Antennas (1)", 0}, {"Ref(9)", 2}}, 0, 0, "&Cannot Fix - Net Antennas Error...", false},
        {{{"Minimum Pad (2)", 0}, {"Ref(1) FIXED", 2}}, 0, 0, "&Fix DRC Error...", false},
        {{{"Minimum Pad (2)", 0}, {"Ref(2)", 2}}, 0, 0, "&Fix DRC Error...", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Caption);
        // The cases share one list, and Items(c.Category) counts from the top. Nodes left from the
        // case before would shift the index.
        Drc().ClearDrcTView();
        for (const auto& [text, level] : c.Items) Drc().InsertDrcTreeItem(text, level);
        TdxTreeListNode* node = List().Items(c.Category);
        // With an error index of -1 the node stays the category itself, which takes the plural
        // captions.
        if (c.Error >= 0) node = node->Items(c.Error);
        const TDrcFixItem item = DrcFixItemFor(*node);
        EXPECT_EQ(item.Caption, c.Caption);
        EXPECT_EQ(item.Enabled, c.Enabled);
    }
}

// The new report says "Minimum Trace (0)" where the focused node said "(3)". The category is still
// found again, so the search cannot rest on the full text with its count.
TEST_F(DrcList, FixingACategoryFixesItsCheckAndFindsItAgain) {
    Drc().InsertDrcTreeItem("Minimum Pad (1)", 0);
    Drc().InsertDrcTreeItem("Minimum Trace (3)", 0);
    List().SetFocusedNode(List().Items(1));
    // The reaction has to be in place before the click, since the report arrives while the fix is
    // running.
    SendReport({{"Minimum Pad (1)", 0}, {"Minimum Trace (0)", 0}});
    Drc().FixDRCErrorMnuClick();
    EXPECT_EQ(ArgumentsOf("CAMAPI_DRCChecks_FixAll"), (std::vector<int64_t>{EngineDocument, 7}));
    ASSERT_EQ(List().Count(), 2);
    EXPECT_TRUE(List().Items(1)->Selected());
    EXPECT_EQ(Panel->ThemeTabControl->ActivePageIndex(), kTabDrc);
}

// The engine gets the document, the check number of the parent category (6 for Minimum Pad) and
// the number read from Ref(17). The rebuilt text ends in FIXED, yet the same error is selected
// again.
TEST_F(DrcList, FixingAnErrorFixesItByNumberAndZoomsToIt) {
    Drc().InsertDrcTreeItem("Minimum Pad (2)", 0);
    Drc().InsertDrcTreeItem("Ref(16) pad", 2);
    Drc().InsertDrcTreeItem("Ref(17) pad", 2);
    List().SetFocusedNode(List().Items(0)->Items(1));
    SendReport({{"Minimum Pad (2)", 0}, {"Ref(16) pad", 2}, {"Ref(17) pad FIXED", 2}});
    Drc().FixDRCErrorMnuClick();
    EXPECT_EQ(ArgumentsOf("CAMAPI_DRCChecks_FixOneItem"), (std::vector<int64_t>{EngineDocument, 6, 17}));
    EXPECT_EQ(ArgumentsOf("CAMAPI_ZoomDrc"), (std::vector<int64_t>{17}));
    EXPECT_TRUE(List().Items(0)->Items(1)->Selected());

    // An error whose number does not read is not fixed.
    Control().ClearLog();
    // The rebuilt category already holds errors 16 and 17, so this one becomes index 2. Its text
    // does not begin with the reference, and DrcRefOfText gives no number for it.
    Drc().InsertDrcTreeItem("Pad at (1.0, 2.0) Ref(18)", 2);
    List().SetFocusedNode(List().Items(0)->Items(2));
    Drc().FixDRCErrorMnuClick();
    EXPECT_EQ(CallCount("CAMAPI_DRCChecks_FixOneItem"), 0u);
}

// Down is handled when the key goes down, before the focus has moved, so the error it will reach
// has to be worked out from the focused node. The other keys are handled on release, and Left is
// left out there.
TEST_F(DrcList, KeysAndClicksZoomToTheErrorTheyReach) {
    Drc().InsertDrcTreeItem("Minimum Pad (2)", 0);
    Drc().InsertDrcTreeItem("Ref(5) pad", 2);
    Drc().InsertDrcTreeItem("Ref(6) pad", 2);
    // Down only leads to the first error if the category is open.
    List().Items(0)->Expand(false);
    List().SetFocusedNode(List().Items(0));
    // Dereferencing the temporary pointer gives the handler a modifiable key, which lives until
    // the end of the statement.
    Panel->dxDrcTList->OnKeyDown(nullptr, *std::make_unique<ui::WORD>(win::VK_DOWN), 0);
    Panel->dxDrcTList->SetFocusedNode(List().Items(0)->Items(1));
    Panel->dxDrcTList->OnClick(nullptr);
    Panel->dxDrcTList->OnKeyUp(nullptr, *std::make_unique<ui::WORD>(ui::WORD('A')), 0);
    Panel->dxDrcTList->OnKeyUp(nullptr, *std::make_unique<ui::WORD>(win::VK_LEFT), 0);
    // Down on an open category reaches its first error; the click and the letter the second.
    EXPECT_EQ(ArgumentsOf("CAMAPI_ZoomDrc"), (std::vector<int64_t>{5, 6, 6}));
}

// The category shows that expanding works in general, so the refusal below belongs to the error
// level.
TEST_F(DrcList, ErrorsCannotBeCollapsedOrExpanded) {
    Drc().InsertDrcTreeItem("Minimum Pad (1)", 0);
    Drc().InsertDrcTreeItem("Ref(5) pad", 2);
    TdxTreeListNode* error = List().Items(0)->Items(0);
    // An error normally has no children. Without this one the node might stay closed simply
    // because there is nothing to open.
    error->AddChild();
    error->Expand(false);
    EXPECT_FALSE(error->Expanded());
    List().Items(0)->Expand(false);
    EXPECT_TRUE(List().Items(0)->Expanded());
}

} // namespace
