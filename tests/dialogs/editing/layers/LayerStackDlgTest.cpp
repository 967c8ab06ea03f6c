// The layer sets dialog with its layer choice, and the physical layer order dialog.
#include "fixtures/LayerDialogFixture.h"
#include "fixtures/ListBoxSteps.h"
#include "platform/ui/driver/StringGridActions.h"

#include <functional>

extern "C" int32_t QUILLON_RunLayersSetsDialog();
extern "C" int32_t QUILLON_RunLayersOrderDialog();
// Selection is a text with its length in the first byte, read and written in place; MaxLength is
// the most characters the caller takes back.
extern "C" int32_t QUILLON_RunSelLayerPairsDialog(int32_t Left, int32_t Top,
                                                  const std::vector<std::string>* LayerNames,
                                                  unsigned char* Selection, int32_t MaxLength);

namespace {

using camvyro::TEngineLayerSet;
using ui::driver::findGrid;
using ui::driver::Form;

// The chosen items in list order, whatever order they were chosen in.
std::vector<std::string> Selected(Form& f) {
    auto& list = FindListBox(f, "LayersLB");
    std::vector<std::string> selected;
    for (int32_t i = 0; i < list.Count(); ++i)
        if (list.Selected(i)) selected.push_back(list.Items().Strings(i));
    return selected;
}

// A board of five layers, two of them drill layers, and one stored layer set. Layers 1 to 5 start
// without a physical place unless a test gives them one.
class LayerStackDlgTest : public LayerDialogTest {
protected:
    void SetUp() override {
        LayerDialogTest::SetUp();
        NameLayer(1, "top", "Top");
        NameLayer(2, "inner", "Internal");
        NameLayer(3, "bot", "Bottom");
        NameLayer(4, "drl", "Drill Top");
        NameLayer(5, "drl2", "Drill Int");
        // Both drill files end in .drl. While the extensions agree the drill layers are offered by
        // layer name; one test changes an extension to get file names instead.
        Layer(4).FileName = "/cam/board.drl";
        Layer(5).FileName = "/cam/buried.drl";
        // A set is its name, its drill layer and its member layers, these written as L, the layer
        // number, a colon and the name, parted by commas.
        Document().LayerSets = {{"S1", "drl", "L1:top,L3:bot"}};
    }
    // The log is cleared just before the dialog opens, so that Calls counts what the dialog asked
    // of the engine and not what the set-up did. RunOrder does the same.
    int32_t RunSets(std::function<void(Form&)> user) {
        driver.answer("Create / Update Layers Sets", std::move(user));
        Control().ClearLog();
        return QUILLON_RunLayersSetsDialog();
    }
    int32_t RunOrder(std::function<void(Form&)> user) {
        driver.answer("Create / Update Layers Order", std::move(user));
        Control().ClearLog();
        return QUILLON_RunLayersOrderDialog();
    }
};

constexpr const char* kSets = "SetsGrid";
constexpr const char* kOrder = "OrderGrid";

TEST_F(LayerStackDlgTest, TheSetsGridShowsTheEngineSetsAndOffersTheDrillLayers) {
    struct Case {
        const char* otherDrillFile;
        std::vector<std::string> drills;
    };
    const Case cases[] = {
        {"/cam/buried.drl", {"drl", "drl2"}},
        {"/cam/buried.xln", {"board.drl", "buried.xln"}}, // extensions differ: named by their files
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.otherDrillFile);
        Layer(5).FileName = c.otherDrillFile;
        EXPECT_EQ(RunSets([&](Form& f) {
                      auto& grid = findGrid(f, kSets);
                      // The heading row and one set. Row 0 holds the headings, so the sets start
                      // at row 1.
                      EXPECT_EQ(grid.RowCount(), 2);
                      EXPECT_EQ(grid.Cells(0, 1), " 1");
                      EXPECT_EQ(grid.Cells(1, 1), "S1");
                      EXPECT_EQ(grid.Cells(3, 1), "L1:top,L3:bot");
                      EXPECT_EQ(grid.Cells(3, 0), "Signal / Plane Layers In Set");
                      EXPECT_TRUE(f.find("OKBtn").Enabled());
                      EXPECT_TRUE(f.find("SelectBtn").Enabled());
                      // Entering the drill column fills the drop-down list, which is why the
                      // offered names are checked only after this click.
                      ui::driver::clickCell(f, kSets, 2, 1);
                      EXPECT_EQ(grid.ComboItems, c.drills);
                      f.cancel();
                  }),
                  0);
    }
    // Cancel must neither store the sets nor have the engine adjust its drills.
    EXPECT_EQ(Document().LayerSets, (std::vector<TEngineLayerSet>{{"S1", "drl", "L1:top,L3:bot"}}));
    EXPECT_TRUE(Calls("CAMAPI_ExecuteDocumentMethod_AdjustDrillsForLayerPairs").empty());
}

// A row with a name and nothing else blocks OK; once emptied it no longer counts against it.
TEST_F(LayerStackDlgTest, OkNeedsEveryRowCompleteOrEmpty) {
    EXPECT_EQ(RunSets([](Form& f) {
                  f.click("InsertBtn");
                  EXPECT_EQ(findGrid(f, kSets).Cells(0, 2), " 2");
                  ui::driver::typeIntoCell(f, kSets, 1, 2, "S2");
                  // The focus leaves the grid before the button is checked, here and after Del, so
                  // that the check does not depend on a cell still being edited.
                  f.focus("InsertBtn");
                  EXPECT_FALSE(f.find("OKBtn").Enabled());
                  ui::driver::clickCell(f, kSets, 1, 2);
                  f.press("Del");
                  f.focus("InsertBtn");
                  EXPECT_TRUE(f.find("OKBtn").Enabled());
                  f.ok();
              }),
              1);
    // The empty row is no set.
    EXPECT_EQ(Document().LayerSets, (std::vector<TEngineLayerSet>{{"S1", "drl", "L1:top,L3:bot"}}));
    // One adjustment for the whole OK, not one for each set.
    EXPECT_EQ(Calls("CAMAPI_ExecuteDocumentMethod_AdjustDrillsForLayerPairs").size(), 1u);
}

TEST_F(LayerStackDlgTest, TheOnlyRowIsEmptiedNotDeleted) {
    EXPECT_EQ(RunSets([](Form& f) {
                  ui::driver::clickCell(f, kSets, 1, 1);
                  // The button leaves the last remaining row as it is. Del empties the cells but
                  // keeps the row, and the empty row is then stored as no set at all.
                  f.click("DeleteBtn");
                  EXPECT_EQ(findGrid(f, kSets).Cells(1, 1), "S1");
                  ui::driver::clickCell(f, kSets, 1, 1);
                  f.press("Del");
                  EXPECT_EQ(findGrid(f, kSets).Cells(3, 1), "");
                  // Choosing layers needs a name and a drill layer in the row, and both have just
                  // gone.
                  EXPECT_FALSE(f.find("SelectBtn").Enabled());
                  f.ok();
              }),
              1);
    EXPECT_TRUE(Document().LayerSets.empty());
}

TEST_F(LayerStackDlgTest, ANameCannotBeBlankedWhileTheRestIsFilled) {
    RunSets([](Form& f) {
        // A blank alone does not count as a name: the cell goes back to S1, since the drill layer
        // and the members still need one.
        ui::driver::typeIntoCell(f, kSets, 1, 1, " ");
        EXPECT_EQ(findGrid(f, kSets).Cells(1, 1), "S1");
        f.cancel();
    });
}

// The same five layers are offered in two orders: by layer number while no physical places are
// set, by place once they are.
TEST_F(LayerStackDlgTest, TheLayersOfASetAreChosenInTheirOwnDialog) {
    struct Case {
        bool physicalOrder;
        std::vector<std::string> offered;
    };
    const Case cases[] = {
        {false, {"L1:top", "L2:inner", "L3:bot", "L4:drl", "L5:drl2"}},
        {true, {"L2:inner", "L3:bot", "L1:top", "L5:drl2", "L4:drl"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.physicalOrder);
        // The places of layers 1 to 5. Layer 2 has place 1, layer 3 place 2, layer 1 place 3,
        // layer 5 place 4 and layer 4 place 5, which gives the second offered order.
        const int32_t places[] = {3, 1, 2, 5, 4};
        for (int32_t n = 1; n <= 5; ++n) Layer(n).PhysicalOrder = c.physicalOrder ? places[n - 1] : 0;
        // The inner dialog opens while the outer one is still running, so its answer has to be
        // waiting before RunSets starts.
        driver.answer("Select Layer Pairs", [&](Form& f) {
            auto& list = FindListBox(f, "LayersLB");
            std::vector<std::string> items;
            for (int32_t i = 0; i < list.Count(); ++i) items.push_back(list.Items().Strings(i));
            EXPECT_EQ(items, c.offered);
            // The set's own L1:top and L3:bot open chosen.
            EXPECT_EQ(Selected(f).size(), 2u);
            ChooseItems(f, "LayersLB", {"L2:inner", "L3:bot"});
            f.ok();
        });
        EXPECT_EQ(RunSets([](Form& f) {
                      // A click in the layers column opens the choice at once when the row has a
                      // name and a drill layer.
                      ui::driver::clickCell(f, kSets, 3, 1);
                      f.ok();
                  }),
                  1);
        EXPECT_EQ(Document().LayerSets, (std::vector<TEngineLayerSet>{{"S1", "drl", "L2:inner,L3:bot"}}));
        // The OK above changed the stored set; the next case starts from the first one again.
        Document().LayerSets = {{"S1", "drl", "L1:top,L3:bot"}};
    }
}

TEST_F(LayerStackDlgTest, ANewSetIsChosenWithSpaceOnceItHasANameAndADrillLayer) {
    driver.answer("Select Layer Pairs", [](Form& f) {
        EXPECT_TRUE(Selected(f).empty());
        ChooseItems(f, "LayersLB", {"L2:inner"});
        f.ok();
    });
    EXPECT_EQ(RunSets([](Form& f) {
                  f.click("InsertBtn");
                  ui::driver::typeIntoCell(f, kSets, 1, 2, "S2");
                  ui::driver::pickInCell(f, kSets, 2, 2, "drl2");
                  // The layers column is reached by keys from the name column, because a click in
                  // it would open the choice before Space is tried.
                  ui::driver::clickCell(f, kSets, 1, 2);
                  f.press("Right");
                  f.press("Right");
                  EXPECT_TRUE(f.find("SelectBtn").Enabled());
                  f.press("Space");
                  f.ok();
              }),
              1);
    EXPECT_EQ(Document().LayerSets,
              (std::vector<TEngineLayerSet>{{"S1", "drl", "L1:top,L3:bot"}, {"S2", "drl2", "L2:inner"}}));
}

// Calls the layer choice directly through its export, as a caller with its own names, position and
// text limit.
class SelLayerPairsTest : public LayerDialogTest {
protected:
    int32_t Run(const std::string& selection, int32_t maxLength, std::function<void(Form&)> user) {
        // The first byte is the length and the characters follow without a terminator, so a
        // selection passed in here may have at most 255 characters.
        text[0] = static_cast<unsigned char>(selection.size());
        std::copy(selection.begin(), selection.end(), text + 1);
        driver.answer("Select Layer Pairs", std::move(user));
        return QUILLON_RunSelLayerPairsDialog(40, 60, &names, text, maxLength);
    }
    // Reads just as many characters as the length byte says; bytes left over from a longer earlier
    // text do not show.
    std::string Text() const { return std::string(reinterpret_cast<const char*>(text + 1), text[0]); }

    std::vector<std::string> names = {"L1", "L2", "L3", "L4"};
    // One length byte and room for 255 characters.
    unsigned char text[256] = {};
};

TEST_F(SelLayerPairsTest, TheSelectionOpensChosenAndComesBackJoined) {
    // "l2" chooses L2, so case does not matter in the text passed in; what comes back is spelled
    // as in the list.
    EXPECT_EQ(Run("l2,L4", 255,
                  [](Form& f) {
                      EXPECT_EQ(f.form().Left(), 40);
                      EXPECT_EQ(f.form().Top(), 60);
                      EXPECT_EQ(f.form().BorderIcons(), 0u);
                      EXPECT_EQ(Selected(f), (std::vector<std::string>{"L2", "L4"}));
                      // The button's caption follows the selection: it offers to clear once all
                      // items are chosen, and to select while some are not.
                      EXPECT_EQ(f.find("SelectAllBtn").Caption(), "&Select All");
                      f.click("SelectAllBtn");
                      EXPECT_EQ(f.find("SelectAllBtn").Caption(), "&Clear All");
                      f.ok();
                  }),
              1);
    EXPECT_EQ(Text(), "L1,L2,L3,L4");
}

TEST_F(SelLayerPairsTest, TheNewSelectionIsCutAtAWholeNameToWhatTheCallerTakes) {
    struct Case {
        const char* name;
        int32_t maxLength;
        std::function<void(Form&)> user;
        int32_t result;
        std::string text;
    };
    const std::string longName(100, 'n');
    // "L1,L2" is 5 characters and just fits a limit of 5. With a limit of 4 the second name is
    // dropped whole, which leaves "L1". Clearing everything and pressing OK is a valid answer and
    // stores an empty text, while cancel keeps the old one.
    const Case cases[] = {
        {"all selected at start", 255,
         [](Form& f) {
             EXPECT_EQ(f.find("SelectAllBtn").Caption(), "&Clear All");
             f.click("SelectAllBtn");
             f.ok();
         },
         1, ""},
        {"to the caller's length", 5, [](Form& f) { f.ok(); }, 1, "L1,L2"},
        {"never inside a name", 4, [](Form& f) { f.ok(); }, 1, "L1"},
        {"cancel", 255,
         [](Form& f) {
             f.click("SelectAllBtn");
             f.cancel();
         },
         0, "L1,L2,L3,L4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Run("L1,L2,L3,L4", c.maxLength, c.user), c.result);
        EXPECT_EQ(Text(), c.text);
    }
    // Each name has 101 characters. Two with their comma take 203, a third would make 305, and the
    // length byte cannot hold more than 255, so the limit of 1000 passed by the caller does not
    // help.
    names = {"a" + longName, "b" + longName, "c" + longName};
    EXPECT_EQ(Run("", 1000,
                  [](Form& f) {
                      f.click("SelectAllBtn");
                      f.ok();
                  }),
              1);
    EXPECT_EQ(Text(), "a" + longName + ",b" + longName);
}

// Layers 2, 4 and 5 have no place and come first, in the order of their numbers; then L3:bot with
// place 1 and L1:top with place 2.
TEST_F(LayerStackDlgTest, ThePhysicalOrderIsChosenPerLayerAndWritten) {
    Layer(1).PhysicalOrder = 2;
    Layer(3).PhysicalOrder = 1;
    EXPECT_EQ(RunOrder([](Form& f) {
                  auto& grid = findGrid(f, kOrder);
                  // The heading and five layers. A failure here leaves just this function, as the
                  // asserts of the test library return from where they stand.
                  ASSERT_EQ(grid.RowCount(), 6);
                  // Without a place first, then by place.
                  EXPECT_EQ(grid.Cells(1, 1), "L2:inner");
                  // A single blank in the place column stands for a layer without a place.
                  EXPECT_EQ(grid.Cells(3, 1), " ");
                  EXPECT_EQ(grid.Cells(1, 4), "L3:bot");
                  EXPECT_EQ(grid.Cells(1, 5), "L1:top");
                  // Column 2 holds the layer number, here 1, and not the place, which is 2 for
                  // this layer.
                  EXPECT_EQ(grid.Cells(2, 5), "1");
                  EXPECT_EQ(grid.Cells(0, 5), " 5");
                  ui::driver::clickCell(f, kOrder, 3, 1);
                  // As many places are offered as there are layers, including the two already
                  // taken; duplicates are looked for at OK.
                  EXPECT_EQ(grid.ComboItems, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
                  f.select(kOrder, "3");
                  ui::driver::pickInCell(f, kOrder, 3, 2, "4");
                  ui::driver::pickInCell(f, kOrder, 3, 3, "5");
                  f.ok();
              }),
              1);
    // Rows 1, 2 and 3 were layers 2, 4 and 5, so they take places 3, 4 and 5, while the two layers
    // not touched keep theirs.
    EXPECT_EQ(Layer(2).PhysicalOrder, 3);
    EXPECT_EQ(Layer(4).PhysicalOrder, 4);
    EXPECT_EQ(Layer(5).PhysicalOrder, 5);
    EXPECT_EQ(Layer(3).PhysicalOrder, 1);
    EXPECT_EQ(Layer(1).PhysicalOrder, 2);
}

TEST_F(LayerStackDlgTest, AMissingOrDuplicatePlaceWritesNothing) {
    // Leaves three layers, all without a place, so the grid has three rows to fill.
    for (int32_t n = 4; n <= 5; ++n) Layer(n) = {};
    struct Case {
        // A null entry leaves its row as it opened, without a place.
        std::vector<const char*> places; // for the rows in their order
        const char* message;
    };
    const Case cases[] = {
        {{"1", "2", "2"}, "There are duplicate values for the physical order of the layers."},
        {{"1", "2", nullptr}, "Please set physical order for all layers."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        driver.answerMessage(c.message, "OK");
        // After the message the dialog ends with 0, as if cancelled, although OK was pressed.
        EXPECT_EQ(RunOrder([&](Form& f) {
                      for (size_t i = 0; i < c.places.size(); ++i)
                          if (c.places[i]) ui::driver::pickInCell(f, kOrder, 3, int32_t(i) + 1, c.places[i]);
                      f.ok();
                  }),
                  0);
        EXPECT_TRUE(driver.transcript().Contains(c.message));
        EXPECT_EQ(Calls("CAMAPI_QueryDocumentData_LayerOrderEx").size(), 1u); // the read only
        // The places are checked before the first one is written, so even the valid choices of the
        // other rows are not stored. That also lets the second case start from the same unplaced
        // layers.
        for (int32_t n = 1; n <= 3; ++n) EXPECT_EQ(Layer(n).PhysicalOrder, 0);
    }
}

TEST_F(LayerStackDlgTest, WithoutLayersTheOrderHasOneEmptyRowAndNoOk) {
    for (auto& layer : Document().Layers) layer = {};
    RunOrder([](Form& f) {
        // The heading and one empty row, so the grid keeps a row to stand on even with nothing to
        // order.
        EXPECT_EQ(findGrid(f, kOrder).RowCount(), 2);
        EXPECT_FALSE(f.find("OKBtn").Enabled());
        f.cancel();
    });
}

} // namespace
