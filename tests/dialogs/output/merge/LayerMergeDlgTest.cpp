// The merge DXF layers dialog: its list of composite definitions through the composite editor.
#include "fixtures/ScratchFolders.h"
#include "platform/ui/driver/StringGridActions.h"
#include "platform/ui/driver/TreeListActions.h"
#include "platform/ui/driver/UserDriver.h"

#include <cstring>
#include <functional>

// Runs the merge dialog modally on a text buffer and checks the returned count and the text left
// behind. Definitions are separated by <MERGEDEF>; each holds a name, a number and then three
// fields per member, the last of which may be empty. Scripted answers stand in for the user, so
// they must be registered before the dialog runs. OK writes the list back and returns its length,
// while cancel returns 0.
extern "C" int32_t QUILLON_RunLayerMergeDialog(const char* Offered, char* Definitions, int32_t Mode);

namespace {

using ui::driver::Form;

constexpr const char* kList = "dxMergedLayersTList";

std::vector<std::string> Nodes(Form& f) {
    auto& list = ui::driver::findTreeList(f, kList);
    std::vector<std::string> nodes;
    for (int32_t i = 0; i < list.Count(); ++i) nodes.push_back(list.Items(i)->Text());
    return nodes;
}

class LayerMergeDlgTest : public ScratchFolders {
protected:
    void TearDown() override {
        // Failures recorded by the driver fail the test even when the dialog's result was right.
        EXPECT_TRUE(driver.failures().empty());
        ScratchFolders::TearDown();
    }
    int32_t Run(const char* text, std::function<void(Form&)> user) {
        // The dialog writes its result into the same buffer, so a literal cannot be passed
        // directly. The text must fit in 4096 characters with its terminator.
        std::strcpy(definitions, text);
        driver.answer("Merge DXF Layers", std::move(user));
        return QUILLON_RunLayerMergeDialog("0,outline,holes", definitions, 1);
    }

    ui::driver::TUserDriver driver;
    char definitions[4096] = {};
};

constexpr const char* kTwo = "A,0,outline,0,<MERGEDEF>B,1,holes,1,0.01";

TEST_F(LayerMergeDlgTest, AnUntouchedListComesBackAsItWas) {
    EXPECT_EQ(Run(kTwo,
                  [](Form& f) {
                      EXPECT_EQ(Nodes(f), (std::vector<std::string>{"A", "B"}));
                      f.ok();
                  }),
              2);
    EXPECT_STREQ(definitions, kTwo);
}

TEST_F(LayerMergeDlgTest, EditingKeepsTheDefinitionInItsPlace) {
    // The editor opens from inside the list dialog, so its answer is registered before Run.
    driver.answer("Merge Composite", [](Form& f) {
        EXPECT_EQ(f.find("NameEdt").Text(), "A");
        EXPECT_EQ(ui::driver::findGrid(f, "MembersGrid").Cells(1, 1), "outline");
        f.type("NameEdt", "A2");
        // Row 1 holds the existing member, so the pick in row 2 adds one; it is written as
        // holes,1, with an empty last field.
        ui::driver::pickInCell(f, "MembersGrid", 1, 2, "holes");
        f.ok();
    });
    EXPECT_EQ(Run(kTwo,
                  [](Form& f) {
                      ui::driver::clickNode(f, kList, "A");
                      f.click("EditBtn");
                      EXPECT_EQ(Nodes(f), (std::vector<std::string>{"A2", "B"}));
                      f.ok();
                  }),
              2);
    EXPECT_STREQ(definitions, "A2,0,outline,0,,holes,1,<MERGEDEF>B,1,holes,1,0.01");
}

TEST_F(LayerMergeDlgTest, AddAppendsAndRemoveTakesTheSelectedOne) {
    driver.answer("Merge Composite", [](Form& f) {
        EXPECT_EQ(f.find("NameEdt").Text(), "");
        f.type("NameEdt", "C");
        ui::driver::pickInCell(f, "MembersGrid", 1, 1, "outline");
        f.ok();
    });
    EXPECT_EQ(Run(kTwo,
                  [](Form& f) {
                      f.click("EditBtn"); // nothing selected: nothing to edit
                      // With no selection this must take nothing away: B and C remain only if the
                      // later click removes A alone.
                      f.click("RemoveBtn");
                      f.click("AddBtn");
                      ui::driver::clickNode(f, kList, "A");
                      f.click("RemoveBtn");
                      EXPECT_EQ(Nodes(f), (std::vector<std::string>{"B", "C"}));
                      f.ok();
                  }),
              2);
    EXPECT_STREQ(definitions, "B,1,holes,1,0.01<MERGEDEF>C,0,outline,1,");
}

TEST_F(LayerMergeDlgTest, RemovingTheOnlyDefinitionWritesAnEmptyText) {
    EXPECT_EQ(Run("A,0,outline,0,",
                  [](Form& f) {
                      ui::driver::clickNode(f, kList, "A");
                      f.click("RemoveBtn");
                      f.ok();
                  }),
              0);
    // The count of 0 matches that of a cancel, so the emptied buffer is what shows the removal was
    // stored.
    EXPECT_STREQ(definitions, "");
}

TEST_F(LayerMergeDlgTest, CancelLeavesTheBufferAlone) {
    driver.answer("Merge Composite", [](Form& f) {
        f.type("NameEdt", "C");
        ui::driver::pickInCell(f, "MembersGrid", 1, 1, "holes");
        f.ok();
    });
    EXPECT_EQ(Run(kTwo,
                  [](Form& f) {
                      f.click("AddBtn");
                      // The composite was already confirmed in its own editor, yet cancelling the
                      // list discards it.
                      f.cancel();
                  }),
              0);
    EXPECT_STREQ(definitions, kTwo);
}

TEST_F(LayerMergeDlgTest, EmptyPiecesAreDefinitionsToo) {
    // The empty piece before the separator counts as a nameless definition, and B has no members;
    // both return without added fields.
    EXPECT_EQ(Run("<MERGEDEF>B,0",
                  [](Form& f) {
                      EXPECT_EQ(Nodes(f), (std::vector<std::string>{"", "B"}));
                      f.ok();
                  }),
              2);
    EXPECT_STREQ(definitions, "<MERGEDEF>B,0");
}

} // namespace
