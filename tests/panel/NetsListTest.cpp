// The Nets tab: nets as the engine sends them, longest first, and the zoom to one net or to the
// selected nets.
#include "panel/NetsList.h"
#include "fixtures/PanelTest.h"
#include "platform/win/VirtualKeys.h"
#include "server/ErrorReport.h"

using namespace plotwise;

namespace {

using ui::packs::TdxTreeListNode;

// The sink is set as a plain function, which cannot reach a fixture's members, so the messages are
// gathered here and SetUp empties the list before each test.
std::vector<std::string> shownErrors;
void NoteError(const std::string& message) {
    shownErrors.push_back(message);
}

// The engine starts with three nets whose numbers are their positions counted from 1: VCC is 1,
// GND is 2 and CLK is 3. The zoom tests compare these numbers, not row indexes. The error sink is
// set before the panel is made and removed before the base fixture is torn down.
class NetsList : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        Engine().Nets = {"VCC", "GND", "CLK"};
        Engine().HasNetlist = true;
        shownErrors.clear();
        SetErrorSink(&NoteError);
        MakePanel();
    }
    void TearDown() override {
        SetErrorSink(nullptr);
        PanelTest::TearDown();
    }
    TNetsList& Nets() { return Panel->Nets(); }
    ui::packs::TdxTreeList& List() { return *Panel->dxNetsTList; }
    void Fill(const std::vector<std::pair<std::string, std::string>>& nets) {
        Nets().ClearNetsList();
        for (const auto& [name, length] : nets) Nets().InsertNetsTreeItem(name, length, 0);
    }
    // The first row listed gets the focus, so the list must not be empty. The focus matters apart
    // from the selection, because the zoom to a single net goes by the focused row.
    void Select(std::initializer_list<int32_t> rows) {
        List().ClearSelection();
        for (int32_t row : rows) List().Items(row)->SetSelected(true);
        List().SetFocusedNode(List().Items(*rows.begin()));
    }
    // Calls the handler directly, so the key itself moves neither focus nor selection; a test sets
    // both beforehand with Select.
    void KeyUp(ui::WORD key, ui::TShiftState shift) { List().OnKeyUp(nullptr, key, shift); }
};

TEST_F(NetsList, ReadsTheNetNumberFromTheNameOrAsksTheEngine) {
    Fill({{"$Net42", ""}, {"GND", ""}, {"$NetX", ""}, {"NONE", ""}});
    Control().ClearLog();
    // "$Net42" carries its number in the name, so the engine is not asked. "GND" has to be looked
    // up, and "$NetX" has the prefix but no digits, which gives no number at all rather than 0.
    EXPECT_EQ(Nets().NetNumberOfNode(*List().Items(0)), 42);
    EXPECT_EQ(CallCount("CAMAPI_GetNetNoFromNetName"), 0u);
    EXPECT_EQ(Nets().NetNumberOfNode(*List().Items(1)), 2);
    EXPECT_EQ(Nets().NetNumberOfNode(*List().Items(2)), std::nullopt);
    EXPECT_EQ(Nets().NetNumberOfNode(*List().Items(3)), 0); // the engine's answer, taken as it is
}

TEST_F(NetsList, CaptionsTheLengthInTheDocumentsUnits) {
    Nets().ClearNetsList();
    EXPECT_EQ(List().Columns(1).Caption, "Length (Inch)");
    Engine().Units = 1;
    // The caption is set when the list is cleared, so a change of units shows in it after the next
    // clear.
    Nets().ClearNetsList();
    EXPECT_EQ(List().Columns(1).Caption, "Length (mm)");
    // With 2 as the last argument no row is added, unlike the 0 that Fill passes.
    Nets().InsertNetsTreeItem("GND", "1", 2);
    EXPECT_EQ(List().Count(), 0);
}

TEST_F(NetsList, ARefreshShowsTheLongestNetFirst) {
    // The reaction runs while the refresh call is being made, so the nets arrive in the middle of
    // RefreshNetsList and the sort has to come after that call.
    Control().React("CAMAPI_ExecDocumentMethod_RefreshNetsTree", [this] {
        for (const auto& [name, length] :
             {std::pair{"A", "1.5"}, {"B", "10.2"}, {"C", "3"}, {"D", "1.25"}, {"E", "1.125"}})
            Nets().InsertNetsTreeItem(name, length, 0);
    });
    Engine().Nets.clear();
    Nets().RefreshNetsList();
    std::vector<std::string> order;
    for (int32_t row = 0; row < List().Count(); ++row) order.push_back(List().Items(row)->Text());
    // Lengths are compared as numbers: 10.2 comes before 3, which text order would reverse, and
    // 1.25 comes before 1.125 although it has fewer digits.
    EXPECT_EQ(order, (std::vector<std::string>{"B", "C", "A", "D", "E"}));
}

TEST_F(NetsList, ShiftZoomsToTheSelectionOnlyWhenItsSizeChanged) {
    Fill({{"VCC", "3"}, {"GND", "2"}, {"CLK", "1"}});
    Select({0, 1});
    KeyUp(win::VK_DOWN, ui::ssShift);
    EXPECT_EQ(Engine().ZoomedNets, (std::vector<int32_t>{1, 2}));
    Engine().ZoomedNets.clear();
    // Two nets are still selected, the same count as at the last zoom, so the second release of
    // the key sends nothing.
    KeyUp(win::VK_DOWN, ui::ssShift);
    EXPECT_TRUE(Engine().ZoomedNets.empty());
    Select({0, 1, 2});
    KeyUp(win::VK_DOWN, ui::ssCtrl);
    EXPECT_EQ(Engine().ZoomedNets, (std::vector<int32_t>{1, 2, 3}));
    // Ctrl with Home zooms to the focused net alone.
    KeyUp(win::VK_HOME, ui::ssCtrl);
    EXPECT_EQ(Engine().ZoomedNets, (std::vector<int32_t>{1}));
}

TEST_F(NetsList, ANetWithoutANumberLeavesItsPlaceFree) {
    Fill({{"VCC", "3"}, {"$NetX", "2"}, {"CLK", "1"}});
    Select({0, 1, 2});
    List().OnMouseUp(nullptr, ui::mbLeft, ui::ssCtrl, 0, 0);
    // The array has one place per selected row, three here. The numbers found close up at the
    // front, so CLK's 3 follows VCC's 1 directly and the unused last place stays 0.
    EXPECT_EQ(Engine().ZoomedNets, (std::vector<int32_t>{1, 3, 0}));
}

TEST_F(NetsList, KeysAndClicksZoomToOneNet) {
    Fill({{"VCC", "3"}, {"GND", "2"}});
    Select({0});
    ui::WORD down = win::VK_DOWN;
    List().OnKeyDown(nullptr, down, 0);
    // Row 0 is still focused when the key goes down, so the handler zooms to the row the key is
    // about to reach, GND with number 2. The click afterwards uses the focused row itself and
    // gives 1.
    EXPECT_EQ(Engine().ZoomedNets, (std::vector<int32_t>{2}));
    List().OnClick(nullptr);
    EXPECT_EQ(Engine().ZoomedNets, (std::vector<int32_t>{1}));
    Engine().ZoomedNets.clear();
    KeyUp(win::VK_LEFT, 0); // moves nothing
    EXPECT_TRUE(Engine().ZoomedNets.empty());
}

TEST_F(NetsList, AReleaseWithoutAnEngineDocumentIsAnInternalError) {
    Fill({{"VCC", "3"}});
    // After the reset the panel has no engine document to work with. Both release handlers report
    // this, once each, hence two equal messages.
    Control().Reset();
    KeyUp(win::VK_RETURN, 0);
    List().OnMouseUp(nullptr, ui::mbLeft, 0, 0, 0);
    EXPECT_EQ(shownErrors,
              (std::vector<std::string>{"Invalid document handle !!!", "Invalid document handle !!!"}));
}

} // namespace
