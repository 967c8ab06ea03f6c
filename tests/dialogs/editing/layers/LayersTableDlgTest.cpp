// The layers table: what it reads, what storing writes into the engine, the deletions, the
// changed flag, the flag arrays it hands back and the plug-in's notification.
#include "PluginNotification.h"
#include "fixtures/LayerDialogFixture.h"
#include "platform/ui/Screen.h"
#include "platform/ui/driver/StringGridActions.h"

#include <algorithm>
#include <array>
#include <functional>
#include <memory>

extern "C" int32_t QUILLON_RunLayersTableDialog(int32_t* OffFlags, int32_t* LockFlags, int32_t* ClearFlags,
                                                uint8_t* Changed);

namespace {

using ui::driver::clickCell;
using ui::driver::findGrid;
using ui::driver::Form;
using ui::driver::pickInCell;
using ui::driver::tickCell;
using ui::driver::typeIntoCell;

constexpr const char* kGrid = "LayersGrid";
// Grid columns, counted from 0. The two without a constant are 0, the layer number, and 4, the
// flash colour.
constexpr int32_t kName = 1, kType = 2, kDraw = 3, kOn = 5, kLock = 6, kDelete = 7;

// The expectation on the return value matters: for a cell without a check box the result would
// stay false, and a test expecting an unticked box would pass for the wrong reason.
bool Checked(Form& f, int32_t col, int32_t row) {
    bool checked = false;
    EXPECT_TRUE(findGrid(f, kGrid).GetCheckBoxState(col, row, checked));
    return checked;
}

// Starts at row 1 because row 0 holds the headers. Rows follow the named layers, so a row number
// equals a layer number only while the names have no gaps.
std::vector<std::string> Column(Form& f, int32_t col) {
    auto& grid = findGrid(f, kGrid);
    std::vector<std::string> cells;
    for (int32_t row = 1; row < grid.RowCount(); ++row) cells.push_back(grid.Cells(col, row));
    return cells;
}

class LayersTableDlgTest : public LayerDialogTest {
protected:
    // Names layers 1 to 3 without a gap, so grid row and layer number agree until a test adds
    // another layer. The base SetUp has to run first, as the steps after it use its document and
    // paths.
    void SetUp() override {
        LayerDialogTest::SetUp();
        // Entries outside the layers carry values of their own, to see them come back unchanged.
        for (size_t i = 0; i < off.size(); ++i)
            off[i] = clear[i] = i >= 1 && i <= 500 ? 0 : int32_t(7000 + i);
        // The lock array ends at layer 500, so entry 0 is the only one that lies outside the
        // layers.
        lock[0] = 9000;
        plugin = std::make_unique<TPluginNotification>(Path("plugin"), Path("host/vyro"));
        NameLayer(1, "top", "Top");
        NameLayer(2, "inner", "Internal");
        NameLayer(3, "silk", "Silk Top");
        // These two flags are set here only in the caller's arrays, not in the layer records, so a
        // grid that shows them has to have read the arrays.
        off[2] = 1;
        lock[3] = 1;
    }
    // Passes the fixture's own arrays, so what one run hands back is the input of the next run in
    // the same test.
    int32_t Run(std::function<void(Form&)> user) {
        driver.answer("Layers Table", std::move(user));
        Control().ClearLog();
        return QUILLON_RunLayersTableDialog(off.data(), lock.data(), clear.data(), &changed);
    }

    // Indexed by layer number, with entry 0 belonging to no layer. These two run on to 1000, past
    // the last layer, while the lock array stops at 500.
    std::array<int32_t, 1001> off{}, clear{};
    std::array<int32_t, 501> lock{};
    // Neither 0 nor 1, so a test can tell a flag the dialog never wrote from one it wrote as 0.
    uint8_t changed = 77;
    // Created in SetUp after the base has run. As a member of the derived class it is destroyed
    // before the base fixture, and its destructor drops the dialogs' binding for the next test.
    std::unique_ptr<TPluginNotification> plugin;
};

TEST_F(LayersTableDlgTest, TheGridShowsEveryNamedLayer) {
    Layer(2).Color = 0x00FF00;
    EXPECT_EQ(Run([](Form& f) {
                  auto& grid = findGrid(f, kGrid);
                  EXPECT_EQ(Column(f, 0), (std::vector<std::string>{"1", "2", "3"}));
                  EXPECT_EQ(Column(f, kName), (std::vector<std::string>{"top", "inner", "silk"}));
                  EXPECT_EQ(Column(f, kType), (std::vector<std::string>{"Top", "Internal", "Silk Top"}));
                  EXPECT_EQ(grid.Cells(7, 0), "Delete");
                  EXPECT_EQ(grid.CellColor(kDraw, 2), 0x00FF00u);
                  EXPECT_EQ(grid.CellAlignment(kOn, 1), ui::packs::gaCenter);
                  EXPECT_EQ(grid.CellAlignment(kName, 1), ui::packs::gaLeft);
                  EXPECT_EQ(grid.CellHint(kLock, 2), "Lock / Unlock Layer");
                  EXPECT_TRUE(Checked(f, kOn, 1));
                  // The On box is the inverse of the off flag: off[2] is 1, so layer 2 shows
                  // unticked.
                  EXPECT_FALSE(Checked(f, kOn, 2));
                  EXPECT_TRUE(Checked(f, kLock, 3));
                  EXPECT_FALSE(Checked(f, kDelete, 1));
                  EXPECT_TRUE(f.find("OKBtn").Enabled());
                  f.cancel();
              }),
              0);
}

TEST_F(LayersTableDlgTest, OkStoresTheRowsAndHandsTheArraysBack) {
    // This number comes back as the first half of the plug-in's notification below.
    dialogs::AssignDocumentHandle(42);
    // Copied before the run because the dialog writes into the same array.
    const auto before = off;
    EXPECT_EQ(Run([](Form& f) {
                  typeIntoCell(f, kGrid, kName, 1, "top_new");
                  pickInCell(f, kGrid, kType, 3, "Clear Image");
                  tickCell(f, kGrid, kOn, 1);
                  tickCell(f, kGrid, kLock, 2);
                  f.ok();
              }),
              1);
    EXPECT_EQ(Layer(1).Name, "top_new");
    EXPECT_EQ(Layer(3).TypeName, "Clear Image");
    EXPECT_EQ(Layer(1).Off, 1);
    // Row 2's On box was never touched; its unticked state came from the caller's array and is
    // stored in the engine along with the edited rows.
    EXPECT_EQ(Layer(2).Off, 1);
    EXPECT_EQ(Layer(2).Locked, 1);
    EXPECT_EQ(Layer(3).Locked, 1);
    EXPECT_EQ(off[1], 1);
    EXPECT_EQ(lock[2], 1);
    EXPECT_EQ(clear[1], 0);
    // The clear flag follows from the type "Clear Image" picked for row 3; no column of the grid
    // is ticked for it.
    EXPECT_EQ(clear[3], 1);
    // Only the layers' entries are the dialog's; the rest come back as they went in.
    EXPECT_EQ(off[0], before[0]);
    EXPECT_EQ(lock[0], 9000);
    EXPECT_EQ(clear[0], 7000);
    // Entries 501 to 1000 belong to no layer, and each was seeded with 7000 plus its index, so an
    // overwritten or shifted entry would show.
    EXPECT_TRUE(std::equal(off.begin() + 501, off.end(), before.begin() + 501));
    EXPECT_EQ(clear[1000], 8000);
    // Written as 0 over the 77: a new name, ticked flags and a move from "Silk Top" to "Clear
    // Image" do not count as a change here.
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(TPluginNotification::Received(), (std::vector<std::pair<int32_t, int32_t>>{{42, 1}}));
    EXPECT_EQ(Calls("CAMAPI_Redraw").size(), 1u);
}

TEST_F(LayersTableDlgTest, OnlyASignalOrPlaneTypeChangeSetsTheChangedFlag) {
    struct Case {
        const char* from;
        const char* to;
        uint8_t changed;
    };
    // The pairs fix the direction too: "Top" to "Silk Top" and "Drill Top" to "Neg Plane" set the
    // flag, while "Pos Plane" to "Drill Top" does not. Picking the type a layer already has leaves
    // it 0.
    const Case cases[] = {
        {"Top", "Silk Top", 1},        {"Silk Top", "Mask Top", 0}, {"Pos Plane", "Drill Top", 0},
        {"Drill Top", "Neg Plane", 1}, {"Internal", "Internal", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        // Each round stores its new type, so the starting type has to be set again before the
        // dialog opens.
        Layer(1).TypeName = c.from;
        EXPECT_EQ(Run([&](Form& f) {
                      pickInCell(f, kGrid, kType, 1, c.to);
                      f.ok();
                  }),
                  1);
        // The flag is not reset between rounds. A 0 expected after a round that gave 1 shows that
        // OK writes the flag both ways.
        EXPECT_EQ(changed, c.changed);
        EXPECT_EQ(Layer(1).TypeName, c.to);
    }
}

TEST_F(LayersTableDlgTest, AClearImageTypeInAnyCaseMarksTheClearFlag) {
    // No cell is edited in this run, so the flag has to come from comparing the type on store,
    // without regard to case.
    Layer(2).TypeName = "CLEAR image";
    EXPECT_EQ(Run([](Form& f) { f.ok(); }), 1);
    EXPECT_EQ(clear[2], 1);
    EXPECT_EQ(clear[1], 0);
}

TEST_F(LayersTableDlgTest, NamesOutsideTheRuleAreRefused) {
    struct Case {
        const char* typed;
        const char* kept;
    };
    // Each refused name breaks one rule: a capital letter, a space, a leading dot, a second dot.
    // The last row is accepted and shows that one inner dot, digits, "_", "+" and "-" are allowed.
    // A refusal restores the old name as a whole instead of dropping the bad character.
    const Case cases[] = {
        {"Top2", "top"}, {"a b", "top"}, {".ab", "top"}, {"a.b.c", "top"}, {"a.b_+-2", "a.b_+-2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Run([&](Form& f) {
            typeIntoCell(f, kGrid, kName, 1, c.typed);
            EXPECT_EQ(findGrid(f, kGrid).Cells(kName, 1), c.kept);
            f.cancel();
        });
    }
}

TEST_F(LayersTableDlgTest, ADuplicateNameStoresNoRowAndKeepsTheFormOpen) {
    Layer(3).Color = 5;
    driver.answerMessage(
        "Cannot Have Identical Layers names: top (layers 1 and 2).\nPlease choose a new name.", "OK");
    EXPECT_EQ(Run([](Form& f) {
                  // The edits sit before, on and after the row that clashes. None of them may
                  // reach the engine, so the names have to be checked before the first row is
                  // stored.
                  pickInCell(f, kGrid, kType, 1, "Bottom");
                  typeIntoCell(f, kGrid, kName, 2, "top");
                  tickCell(f, kGrid, kOn, 3);
                  f.ok();
                  EXPECT_FALSE(f.closed());
                  // The refused OK leaves the form open, so the callback has to close it itself,
                  // and the run returns 0.
                  f.cancel();
              }),
              0);
    EXPECT_EQ(Layer(1).TypeName, "Top");
    EXPECT_EQ(Layer(2).Name, "inner");
    EXPECT_EQ(Layer(3).Off, 0);
    EXPECT_EQ(changed, 77);
    EXPECT_EQ(off[3], 0);
    EXPECT_TRUE(Calls("CAMAPI_Redraw").empty());
    EXPECT_TRUE(TPluginNotification::Received().empty());
}

TEST_F(LayersTableDlgTest, TwoLayersCanSwapTheirNames) {
    EXPECT_EQ(Run([](Form& f) {
                  // For a moment rows 1 and 3 both read "silk". This works only because duplicates
                  // are looked for among the final names on store, not while typing or against the
                  // names still in the engine.
                  typeIntoCell(f, kGrid, kName, 1, "silk");
                  typeIntoCell(f, kGrid, kName, 3, "top");
                  f.ok();
              }),
              1);
    EXPECT_EQ(Layer(1).Name, "silk");
    EXPECT_EQ(Layer(3).Name, "top");
}

TEST_F(LayersTableDlgTest, MarkedLayersAreDeletedOnlyAfterAYes) {
    // "No" has to come first, since "Yes" removes the layers that both rounds need.
    for (const char* button : {"No", "Yes"}) {
        SCOPED_TRACE(button);
        driver.answerMessage("Delete 3 layers?", button);
        Run([&](Form& f) {
            pickInCell(f, kGrid, kType, 1, "Bottom");
            // A click on the Delete header marks all three rows at once, which gives the count of
            // 3 in the question.
            ui::driver::clickGridHeader(f, kGrid, kDelete);
            f.click("ApplyBtn");
            f.cancel();
        });
        const bool yes = std::string(button) == "Yes";
        EXPECT_EQ(Layer(1).InUse(), !yes);
        EXPECT_EQ(Layer(3).InUse(), !yes);
        EXPECT_EQ(Calls("CAMAPI_QueryDocumentData_DeleteLayer").size(), yes ? 3u : 0u);
        if (!yes) {
            // Answering No drops the whole store and not just the deletions: the type picked for
            // row 1 is not written either.
            EXPECT_EQ(Layer(1).TypeName, "Top");
        }
    }
}

TEST_F(LayersTableDlgTest, MarkedLayersAreDeletedInLayerOrderAndLeaveTheGrid) {
    NameLayer(7, "seven", "Border");
    Layer(3).FileName = "silk.gbr";
    Layer(7).FileName = "seven.gbr";
    driver.answerMessage("Delete 2 layers?", "Yes");
    Run([&](Form& f) {
        // Row 4 shows layer 7, as layers 4 to 6 have no name. The rows are ticked in the order 4,
        // 3, yet the calls below must name layer 3 before layer 7.
        tickCell(f, kGrid, kDelete, 4);
        tickCell(f, kGrid, kDelete, 3);
        f.click("ApplyBtn");
        EXPECT_EQ(Column(f, kName), (std::vector<std::string>{"top", "inner"}));
        EXPECT_EQ(Calls("CAMAPI_QueryDocumentData_DeleteLayer"),
                  (std::vector<std::string>{
                      "CAMAPI_QueryDocumentData_DeleteLayer(" + std::to_string(document) + ", 3, 1)",
                      "CAMAPI_QueryDocumentData_DeleteLayer(" + std::to_string(document) + ", 7, 1)"}));
        EXPECT_EQ(Writes("CAMAPI_QueryDocumentData_CompFiles"), 2);
        // Apply may change the cursor while it works, but has to put it back before control
        // returns to the form.
        EXPECT_EQ(ui::ScreenInstance().Cursor(), ui::crDefault);
        f.cancel();
    });
    EXPECT_FALSE(Layer(3).InUse());
    EXPECT_FALSE(Layer(7).InUse());
    EXPECT_EQ(Layer(7).FileName, "");
    EXPECT_EQ(Calls("CAMAPI_QueryDocumentData_GetLayerExtents").size(), 2u);
}

TEST_F(LayersTableDlgTest, CancelAfterApplyKeepsTheEngineAndLeavesTheCallerAlone) {
    const auto offBefore = off;
    const auto lockBefore = lock;
    EXPECT_EQ(Run([](Form& f) {
                  pickInCell(f, kGrid, kType, 1, "Silk Bot");
                  f.click("ApplyBtn");
                  f.cancel();
              }),
              0);
    // What Apply stored stays in the engine; Cancel does not roll it back. It only keeps the
    // arrays and the changed flag from being handed to the caller.
    EXPECT_EQ(Layer(1).TypeName, "Silk Bot");
    EXPECT_EQ(off, offBefore);
    EXPECT_EQ(lock, lockBefore);
    EXPECT_EQ(changed, 77);
    // Apply told the plug-in; with no handle assigned it names none.
    EXPECT_EQ(TPluginNotification::Received(), (std::vector<std::pair<int32_t, int32_t>>{{0, 1}}));
}

TEST_F(LayersTableDlgTest, AHeaderClickInvertsItsColumnAndItsFlags) {
    EXPECT_EQ(Run([](Form& f) {
                  // Inverts each row on its own instead of setting all alike: layers 1 and 3 go
                  // off while layer 2, which was off, comes on.
                  ui::driver::clickGridHeader(f, kGrid, kOn);
                  EXPECT_FALSE(Checked(f, kOn, 1));
                  EXPECT_TRUE(Checked(f, kOn, 2));
                  ui::driver::clickGridHeader(f, kGrid, kLock);
                  // The second click undoes the first, so the lock flags must come back as they
                  // went in.
                  ui::driver::clickGridHeader(f, kGrid, kLock);
                  EXPECT_TRUE(Checked(f, kLock, 3));
                  f.ok();
              }),
              1);
    EXPECT_EQ(off[1], 1);
    EXPECT_EQ(off[2], 0);
    EXPECT_EQ(Layer(2).Off, 0);
    EXPECT_EQ(lock[1], 0);
    EXPECT_EQ(lock[3], 1);
}

TEST_F(LayersTableDlgTest, ADocumentWithoutLayersShowsOneEmptyRowAndStoresNothing) {
    // Resetting the records removes the names, and a layer without a name gets no row.
    for (auto& layer : Document().Layers) layer = {};
    EXPECT_EQ(Run([](Form& f) {
                  // The grid keeps one data row even with nothing to show. Apply must not take
                  // that blank row for a layer, so no name, type or on/off call may follow, only
                  // the redraw.
                  EXPECT_EQ(Column(f, kName), (std::vector<std::string>{""}));
                  f.click("ApplyBtn");
                  f.cancel();
              }),
              0);
    for (const char* entry :
         {"CAMAPI_QueryLayerNameEx", "CAMAPI_QueryLayerType", "CAMAPI_QueryDocumentData_OnOff"})
        EXPECT_TRUE(Calls(entry).empty()) << entry;
    EXPECT_EQ(Calls("CAMAPI_Redraw").size(), 1u);
}

TEST_F(LayersTableDlgTest, ABlankTypeKeepsOkDisabled) {
    // Spaces alone count as a blank type. The button is judged again on each pick, so filling in
    // the cell enables it while the form is open.
    Layer(2).TypeName = "  ";
    Run([](Form& f) {
        EXPECT_FALSE(f.find("OKBtn").Enabled());
        pickInCell(f, kGrid, kType, 2, "Bottom");
        EXPECT_TRUE(f.find("OKBtn").Enabled());
        f.cancel();
    });
}

TEST_F(LayersTableDlgTest, CompressAsksTheEngineFirst) {
    driver.answerMessage("Compression not Required!", "OK");
    Run([](Form& f) {
        f.click("CompressBtn");
        f.cancel();
    });
    // The engine reported no need, so the dialog only shows its message: no compress call and no
    // notification.
    EXPECT_TRUE(Calls("CAMAPI_ExecDocumentMethod_CompressLayerTypes").empty());
    EXPECT_TRUE(TPluginNotification::Received().empty());

    Document().LayerTypesNeedCompressing = true;
    Run([](Form& f) {
        f.click("CompressBtn");
        f.cancel();
    });
    EXPECT_EQ(Calls("CAMAPI_ExecDocumentMethod_CompressLayerTypes").size(), 1u);
    // The count covers both runs, so the single notification belongs to the run that really
    // compressed.
    EXPECT_EQ(TPluginNotification::Received().size(), 1u);
}

TEST_F(LayersTableDlgTest, APickedColourIsStoredForItsColumn) {
    // A click on a Draw cell, then Insert on a Flash cell (the picker's first and last colours).
    driver.answer("Change Layer Color", [](Form& f) { clickCell(f, "ColorGrid", 0, 0); });
    // Both answers wait under the same caption and are used in the order they were queued: the
    // first for the click, the second for the Insert key.
    driver.answer("Change Layer Color", [](Form& f) { clickCell(f, "ColorGrid", 9, 4); });
    Layer(3).FlashColor = 7;
    EXPECT_EQ(Run([](Form& f) {
                  auto& grid = findGrid(f, kGrid);
                  clickCell(f, kGrid, kDraw, 2);
                  EXPECT_EQ(grid.CellColor(kDraw, 2), 0x0000FFu);
                  // The click left the focus on column 3, row 2. Down and Right move it to column
                  // 4, row 3, the flash colour of layer 3, where Insert opens the picker.
                  f.press("Down");
                  f.press("Right");
                  f.press("Ins");
                  EXPECT_EQ(grid.CellColor(4, 3), 0xE2A7C4u);
                  f.ok();
              }),
              1);
    EXPECT_EQ(Layer(2).Color, 0x0000FF);
    EXPECT_EQ(Layer(3).FlashColor, 0xE2A7C4);
}

TEST_F(LayersTableDlgTest, ViewLayerOrderStoresFirstThenOpensTheDrawOrder) {
    driver.answer("View / Change Layers Order", [this](Form& f) {
        // Checked while the second dialog is open, which shows that the type picked in the table
        // reached the engine before the draw order was read.
        EXPECT_EQ(Layer(1).TypeName, "Bottom");
        f.cancel();
    });
    Run([](Form& f) {
        pickInCell(f, kGrid, kType, 1, "Bottom");
        f.click("ViewOrderBtn");
        f.cancel();
    });
    // Storing on the way to the draw order does not notify the plug-in, unlike Apply and OK.
    EXPECT_TRUE(TPluginNotification::Received().empty());
}

// Runs outside the fixture, so no other plug-in object is alive. The constructor forgets an
// earlier binding, the call has to look for the plug-in afresh, and on finding none it returns
// quietly.
TEST(PlotwiseApi, WithoutThePluginTheNotificationIsSkipped) {
    TPluginNotification none("", "/nowhere/vyro");
    dialogs::NotifyDocumentHasChanged();
    EXPECT_TRUE(TPluginNotification::Received().empty());
}

} // namespace
