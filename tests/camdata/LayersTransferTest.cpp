// Layer sets and the physical layer order with the engine.
#include "camdata/LayersOrder.h"
#include "camdata/LayersSets.h"
#include "fixtures/FakeEngine.h"
#include "platform/win/Buffer.h"

using namespace dialogs;

namespace {

// Exchanges layer sets and the physical layer order with a fake engine whose rows the tests set
// and inspect directly. Sets are read into a list and written back as a whole, replacing what the
// engine held, so they are all checked before the old ones are deleted. The order arrives as an
// announced size and one text of items such as L1:Top$1 separated by semicolons, and each item is
// parsed into its entry.
void Fill(TLayerText& text, std::string_view value) {
    win::CopyToBuffer(text.data(), text.size(), value);
}

} // namespace

class LayersTransferTest : public fake::TransferTest {};

TEST_F(LayersTransferTest, SetsReadAndWriteInListOrder) {
    Fake().Sets = {{"Drill 1-2", "Drill Top", "1,2"}, {"Drill 2-3", "Drill Mid", "2,3"}};
    TLayersSets sets;
    ASSERT_TRUE(sets.Transfer(kEngineFills));
    ASSERT_EQ(sets.Sets.size(), 2u);
    EXPECT_STREQ(sets.Sets[1]->Name.data(), "Drill 2-3");
    EXPECT_STREQ(sets.Sets[1]->Layers.data(), "2,3");
    EXPECT_EQ(sets.Sets[1]->Index, 1);
    EXPECT_EQ(sets.Sets[1]->Document, document);

    // Removing the first set leaves the second with its old Index of 1. It is renumbered by hand
    // to match its new place in the list before the write.
    sets.Sets.erase(sets.Sets.begin());
    sets.Sets[0]->Index = 0;
    Fill(sets.Sets[0]->Layers, "2,3,4");
    EXPECT_TRUE(sets.Transfer(kEngineWrites));
    EXPECT_EQ(Fake().Sets, (std::vector<fake::TLayerSetRow>{{"Drill 2-3", "Drill Mid", "2,3,4"}}));
}

TEST_F(LayersTransferTest, ASetWithAnEmptyTextIsRefusedBeforeAnyIsDeleted) {
    Fake().Sets = {{"A", "Drill Top", "1,2"}, {"B", "Drill Mid", "2,3"}};
    TLayersSets sets;
    sets.Transfer(kEngineFills);
    Fill(sets.Sets[1]->DrillLayer, "");
    Fake().Calls.clear();
    EXPECT_FALSE(sets.Transfer(kEngineWrites));
    EXPECT_EQ(Fake().Sets.size(), 2u);
    // Only the second set is faulty, yet nothing is deleted; a refusal after the deletion would
    // have lost both sets.
    EXPECT_EQ(Fake().Count("QueryDocumentData_DeleteLayersSets"), 0);

    TLayersSet single(0);
    // Only the name is filled; the other texts are still empty, and the set is refused before the
    // engine is called.
    Fill(single.Name, "C");
    EXPECT_FALSE(single.Transfer(kEngineWrites));
    EXPECT_EQ(Fake().Count("QueryDocumentData_LayersSet"), 0);
}

TEST(LayerOrder, ParsesOneItem) {
    struct Case {
        const char* item;
        int32_t logical;
        const char* name;
        int32_t physical;
    };
    // The number after the dollar ends at the first other character, so 1x gives 1. Without a
    // colon the logical number becomes 0 but the name is kept; without a dollar the name is
    // emptied and the physical number is 0. An item with no capital L changes nothing.
    const Case cases[] = {
        {"L3:Inner 1$5", 3, "L3:Inner 1", 5},   {"L12:Top$1x", 12, "L12:Top", 1},
        {"L7 no colon$2", 0, "L7 no colon", 2}, {"L4:no dollar", 4, "", 0},
        {"no letter 9", -1, "old", -1},         {"", -1, "old", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        TLayerOrder entry;
        // The -1 and the old name tell a field that Parse left alone from one that it reset to 0
        // or to an empty text.
        entry.LogicalNumber = entry.PhysicalNumber = -1;
        win::CopyToBuffer(entry.Name.data(), entry.Name.size(), "old");
        entry.Parse(c.item);
        EXPECT_EQ(entry.LogicalNumber, c.logical);
        EXPECT_STREQ(entry.Name.data(), c.name);
        EXPECT_EQ(entry.PhysicalNumber, c.physical);
    }
    TLayerOrder longName;
    longName.Parse("L1:" + std::string(400, 'n') + "$2");
    // The name is 403 characters long and is cut to 255, but the number behind it is still found.
    EXPECT_EQ(std::string(longName.Name.data()).size(), 255u);
    EXPECT_EQ(longName.PhysicalNumber, 2);
}

TEST_F(LayersTransferTest, TheOrderTextFillsTheAnnouncedEntries) {
    struct Case {
        int32_t size;
        const char* text;
        std::vector<std::string> names;
    };
    // The announced size decides the number of entries: with size 3 and two items the third stays
    // empty, and with size 2 the third item is dropped.
    const Case cases[] = {
        {1, "L1:Top$1", {"L1:Top"}},
        {3, "L1:Top$1;L2:Bottom$2;", {"L1:Top", "L2:Bottom", ""}},
        {2, "L1:Top$1;L2:Bottom$2;L3:Extra$3", {"L1:Top", "L2:Bottom"}},
        {2, "L1:Top$1;L2:Bottom$2", {"L1:Top", "L2:Bottom"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Fake().OrderSize = c.size;
        Fake().OrderText = c.text;
        TLayersOrder order;
        order.Transfer(kEngineFills);
        ASSERT_EQ(order.Entries.size(), c.names.size());
        for (size_t i = 0; i < c.names.size(); ++i) EXPECT_EQ(order.Entries[i]->Name.data(), c.names[i]);
    }
}

TEST_F(LayersTransferTest, AWriteSendsEveryLayerItReadAndNoEmptyOne) {
    Fake().OrderSize = 3;
    Fake().OrderText = "L1:Top$1;L2:Bottom$2";
    TLayersOrder order;
    order.Transfer(kEngineFills);
    // The two layers swap places. The third announced entry received no item, so it must not
    // appear among the rows written.
    order.Entries[0]->PhysicalNumber = 2;
    order.Entries[1]->PhysicalNumber = 1;
    order.Transfer(kEngineWrites);
    const std::vector<std::pair<std::string, int32_t>> written = {{"L1:Top", 2}, {"L2:Bottom", 1}};
    EXPECT_EQ(Fake().OrderWritten, written);
}
