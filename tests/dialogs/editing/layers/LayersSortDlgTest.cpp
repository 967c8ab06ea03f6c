// The draw order dialog: rows by draw direction, the pinned current layer, drag and drop, and
// the positions it writes.
#include "fixtures/LayerDialogFixture.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/driver/TreeListActions.h"

#include <functional>

extern "C" int32_t QUILLON_RunLayersSortDialog();

namespace {

using ui::driver::Form;

// Column 0 holds the caption, such as "L3: c", and column 1 the layer type, so comparing these
// strings checks the row order alone.
std::vector<std::string> Rows(Form& f) {
    auto& list = ui::driver::findTreeList(f, "LayersTList");
    std::vector<std::string> rows;
    for (int32_t i = 0; i < list.Count(); ++i) rows.push_back(list.Items(i)->Strings(0));
    return rows;
}

class LayersSortDlgTest : public LayerDialogTest {
protected:
    // Layers 1, 2, 3 drawn as 3, 1, 2; layer 4 named but without a position; 2 is current.
    void SetUp() override {
        LayerDialogTest::SetUp();
        NameLayer(1, "a", "Top");
        NameLayer(2, "b", "Bottom");
        NameLayer(3, "c", "Silk Top");
        NameLayer(4, "d", "Border");
        SeedOrder();
        Document().CurrentLayer = 2;
    }
    // Clears the whole document first, because a stored run also gives positions to layers outside
    // the list; left in place, they would bring layer 4 into the next run's rows.
    void SeedOrder() {
        for (auto& layer : Document().Layers) layer.DrawOrder = 0;
        Layer(1).DrawOrder = 3;
        Layer(2).DrawOrder = 1;
        Layer(3).DrawOrder = 2;
    }
    // Index 0 of the result belongs to layer 1, so {2, 3, 1} means layer 1 is at position 2, layer
    // 2 at 3 and layer 3 at 1.
    std::vector<int32_t> Positions(int32_t last) {
        std::vector<int32_t> positions;
        for (int32_t n = 1; n <= last; ++n) positions.push_back(Layer(n).DrawOrder);
        return positions;
    }
    // The answer is queued before the export is called, since the form opens and closes inside
    // that call. Clearing the log limits later call counts to this one run. The result is 1 after
    // OK and 0 after Cancel.
    int32_t Run(std::function<void(Form&)> user) {
        driver.answer("View / Change Layers Order", std::move(user));
        Control().ClearLog();
        return QUILLON_RunLayersSortDialog();
    }
};

TEST_F(LayersSortDlgTest, TheCurrentLayerIsDrawnLastFromEitherEnd) {
    struct Case {
        const char* draw;
        std::vector<std::string> rows;
        const char* radio;
    };
    // By position alone the order is 2, 3, 1. Pinning the current layer 2 as the last one drawn
    // gives 3, 1, 2, shown downwards for "0" and upwards for "1".
    const Case cases[] = {
        {"0", {"L3: c", "L1: a", "L2: b"}, "TopToBottomRB"},
        {"1", {"L2: b", "L1: a", "L3: c"}, "BottomToTopRB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        WriteSetting("PrefGeneral", "Draw", c.draw);
        EXPECT_EQ(Run([&](Form& f) {
                      EXPECT_EQ(Rows(f), c.rows);
                      EXPECT_EQ(ui::driver::findNode(f, "LayersTList", "L3: c").Strings(1), "Silk Top");
                      EXPECT_TRUE(static_cast<ui::TRadioButton&>(f.find(c.radio)).Checked());
                      EXPECT_TRUE(static_cast<ui::TCheckBox&>(f.find("CurrentLastCB")).Checked());
                      f.ok();
                  }),
                  1);
        // Storing an untouched list keeps the order; the others follow in layer order.
        EXPECT_EQ(Positions(6), (std::vector<int32_t>{2, 3, 1, 4, 5, 6}));
        EXPECT_EQ(Layer(500).DrawOrder, 500);
        // The whole position table is written, not just the three listed rows.
        EXPECT_EQ(Writes("CAMAPI_QueryDocumentData_LayerOrder"), 1001);
        EXPECT_EQ(Setting("PrefGeneral", "Draw"), c.draw);
        EXPECT_EQ(Setting("PrefGeneral", "Current"), "1");
        EXPECT_EQ(Calls("CAMAPI_QueryViewData_CurrentLayerLast"),
                  (std::vector<std::string>{"CAMAPI_QueryViewData_CurrentLayerLast(0, " +
                                            std::to_string(Control().CurrentView()) + ", &)"}));
        EXPECT_EQ(Calls("CAMAPI_Redraw").size(), 1u);
        // The run above gave layers 4 and up positions of their own, so the next case needs the
        // seed restored.
        SeedOrder();
    }
}

TEST_F(LayersSortDlgTest, DragAndDropMovesARowBeforeItsTarget) {
    struct Case {
        const char* name;
        const char* current;
        const char* draw;
        const char* source;
        const char* target; // empty: below the last row
        std::vector<std::string> rows;
    };
    // The starting rows differ by case: L3, L1, L2 when pinned with "0", L2, L1, L3 when pinned
    // with "1", and L2, L3, L1 when the current layer is free. The three refused drags must
    // therefore leave their starting rows as they were.
    const Case cases[] = {
        {"onto the first row", "1", "0", "L1: a", "L3: c", {"L1: a", "L3: c", "L2: b"}},
        {"not below the pinned row", "1", "0", "L3: c", "", {"L3: c", "L1: a", "L2: b"}},
        {"not the pinned row itself", "1", "0", "L2: b", "L3: c", {"L3: c", "L1: a", "L2: b"}},
        {"not onto the pinned first row", "1", "1", "L3: c", "L2: b", {"L2: b", "L1: a", "L3: c"}},
        {"free current layer to the end", "0", "0", "L2: b", "", {"L3: c", "L1: a", "L2: b"}},
        {"free current layer to the top", "0", "0", "L1: a", "L2: b", {"L1: a", "L2: b", "L3: c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteSetting("PrefGeneral", "Current", c.current);
        WriteSetting("PrefGeneral", "Draw", c.draw);
        Run([&](Form& f) {
            ui::driver::dragNode(f, "LayersTList", c.source, c.target);
            EXPECT_EQ(Rows(f), c.rows);
            // Cancelling keeps the seeded positions, so the next case starts from the same order
            // without a new seed.
            f.cancel();
        });
    }
}

TEST_F(LayersSortDlgTest, ADraggedOrderIsStoredFromTheChosenEnd) {
    WriteSetting("PrefGeneral", "Current", "0");
    EXPECT_EQ(Run([](Form& f) {
                  EXPECT_EQ(Rows(f), (std::vector<std::string>{"L2: b", "L3: c", "L1: a"}));
                  f.click("BottomToTopRB");
                  EXPECT_EQ(Rows(f), (std::vector<std::string>{"L1: a", "L3: c", "L2: b"}));
                  ui::driver::dragNode(f, "LayersTList", "L2: b", "L1: a");
                  EXPECT_TRUE(ui::driver::findNode(f, "LayersTList", "L2: b").Selected());
                  // Layer 2 is already the first row of a bottom-to-top list, which is where
                  // pinning puts it, so ticking the box here leaves the dragged order alone.
                  f.click("CurrentLastCB");
                  f.ok();
              }),
              1);
    // Read from the bottom: L2, L1, L3 are drawn as 3, 2, 1.
    EXPECT_EQ(Positions(4), (std::vector<int32_t>{2, 3, 1, 4}));
    EXPECT_EQ(Setting("PrefGeneral", "Draw"), "1");
    EXPECT_EQ(Setting("PrefGeneral", "Current"), "1");
}

TEST_F(LayersSortDlgTest, CancelWritesNothing) {
    EXPECT_EQ(Run([](Form& f) { f.cancel(); }), 0);
    EXPECT_EQ(Writes("CAMAPI_QueryDocumentData_LayerOrder"), 0);
    EXPECT_TRUE(Calls("CAMAPI_Redraw").empty());
    // "none" is what the fixture reports for an entry that is absent, so this shows the key was
    // not even created.
    EXPECT_EQ(Setting("PrefGeneral", "Draw"), "none");
}

TEST_F(LayersSortDlgTest, WithoutTheEngineTheListIsEmptyAndOnlyTheSettingsAreWritten) {
    // Unbinding comes after SetUp, so the document still has named layers; the empty list comes
    // from the lost connection and not from an empty document.
    TEngineStandIn::Unbind();
    EXPECT_EQ(Run([](Form& f) {
                  EXPECT_TRUE(Rows(f).empty());
                  f.ok();
              }),
              1);
    EXPECT_TRUE(Control().Calls().empty());
    EXPECT_EQ(Setting("PrefGeneral", "Current"), "1");
    EXPECT_EQ(Setting("PrefGeneral", "Draw"), "0");
}

} // namespace
