// The Info tab: its rows, the engine's copy of every row a report adds, and the rebuild of the
// list from that copy.
#include "panel/InfoList.h"
#include "fixtures/PanelTest.h"

using namespace plotwise;

namespace {

using ui::packs::TdxTreeListNode;

// Only the first bar divides, so "a|b|c" keeps "b|c" as its value. The name is cut in place in the
// first argument.
TEST(SplitInfoRow, CutsAtTheFirstBar) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"Layer:|3", "Layer:", "3"},
        {"a|b|c", "a", "b|c"},
        {"Objects Touch!", "Objects Touch!", ""},
        {"|x", "", "x"}};
    for (const auto& [line, name, value] : cases) {
        // The old value must be overwritten even when the line has no bar, otherwise a row would
        // show the value of the row before it.
        std::string text = line, rest = "old";
        SplitInfoRow(text, rest);
        EXPECT_EQ(text, name);
        EXPECT_EQ(rest, value);
    }
}

class InfoList : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        MakePanel();
    }
    TInfoList& Info() { return Panel->Info(); }
    ui::packs::TdxTreeList& List() { return *Panel->dxInfoTList; }
    // Replaces the engine's kept lines, report type and title together, so that nothing of an
    // earlier report takes part in the rebuild. Type 1 is the flat report and 2 the grouped one.
    void Keep(std::vector<std::pair<std::string, int32_t>> lines, int32_t type, std::string title = "") {
        Engine().Info.clear();
        for (auto& [text, level] : lines) Engine().Info.push_back({text, level});
        Engine().InfoType = type;
        Engine().InfoTitle = std::move(title);
    }
};

// A child needs its header as the parent, while a flat row goes to the top level. That leaves two
// top rows here: the header and the flat one. Values are cut at 255 characters, and an unknown
// kind gives null and adds no row.
TEST_F(InfoList, AddsRowsOfTheThreeKindsAndNoOther) {
    TdxTreeListNode* header = Info().AddInfoRow(nullptr, "Object:", kInfoHeader, "1");
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->ImageIndex, 0);
    EXPECT_EQ(header->SelectedIndex, 1);
    TdxTreeListNode* child = Info().AddInfoRow(header, "Layer:", kInfoChild, "3");
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->Parent(), header);
    EXPECT_EQ(child->Strings(1), "3");
    EXPECT_EQ(Info().AddInfoRow(nullptr, "flat", kInfoFlat, std::string(300, 'v'))->Strings(1).size(), 255u);
    EXPECT_EQ(Info().AddInfoRow(header, "odd", 3, "x"), nullptr);
    EXPECT_EQ(List().Count(), 2);
    // The engine gets its copy from the reports, not from here.
    EXPECT_TRUE(Engine().Info.empty());
    Info().AddReportRow(nullptr, "Net:", kInfoFlat, "GND");
    ASSERT_EQ(Engine().Info.size(), 1u);
    EXPECT_EQ(Engine().Info[0].Text, "Net:|GND");
    EXPECT_EQ(Engine().Info[0].Level, kInfoRowLevel);
}

// In a flat report the level 0 line is skipped, so three kept lines give two rows. The row added
// beforehand is gone, and the empty title falls back to "Name".
TEST_F(InfoList, RebuildsAFlatReportFromItsRowLinesOnly) {
    Keep({{"Query|1", 0}, {"Layer:|3", 2}, {"Net:|GND", 2}}, 1);
    Info().AddInfoRow(nullptr, "stale", kInfoFlat, "");
    Info().RebuildInfoReport();
    ASSERT_EQ(List().Count(), 2);
    EXPECT_EQ(List().Items(0)->Text(), "Layer:");
    EXPECT_EQ(List().Items(1)->Strings(1), "GND");
    EXPECT_EQ(List().Columns(0).Caption, "Name");
    EXPECT_FALSE(List().HasOption(ui::packs::toShowRoot));
    EXPECT_EQ(Panel->ThemeTabControl->ActivePageIndex(), kTabInfo);
}

// Each level 0 line opens a new header, and the level 2 lines after it become its children until
// the next one. The order of the kept lines therefore decides the grouping: a and b go under the
// first header, c under the second.
TEST_F(InfoList, RebuildsAGroupedReportUnderItsHeaders) {
    Keep({{"Object:|1", 0}, {"a|1", 2}, {"b|2", 2}, {"Object:|2", 0}, {"c|3", 2}}, 2, "Group Query");
    Info().RebuildInfoReport();
    ASSERT_EQ(List().Count(), 2);
    EXPECT_EQ(List().Items(0)->Count(), 2);
    EXPECT_EQ(List().Items(1)->Count(), 1);
    EXPECT_EQ(List().Items(1)->Items(0)->Text(), "c");
    EXPECT_EQ(List().Columns(0).Caption, "Group Query");
    EXPECT_EQ(List().Columns(1).Caption, "Value");
    EXPECT_TRUE(List().HasOption(ui::packs::toShowRoot));
}

// The kept line "a|1" would be a valid row in a flat report, but with type 5 no row is built from
// it.
TEST_F(InfoList, AnUnknownReportTypeSetsOnlyTheTitle) {
    Keep({{"a|1", 2}}, 5, "Other");
    Info().RebuildInfoReport();
    EXPECT_EQ(List().Count(), 0);
    EXPECT_EQ(List().Columns(0).Caption, "Other");
    // Without an engine document the list is left empty with its captions.
    Control().Reset();
    Info().RebuildInfoReport();
    EXPECT_EQ(List().Columns(0).Caption, "Name");
    // The update lock must be released on the early way out too, or the list would stop
    // repainting.
    EXPECT_FALSE(List().Updating());
}

// The cut applies to the title as well as to row values. Clearing the list also puts back the
// default caption.
TEST_F(InfoList, TheTitleTakesAtMost255Characters) {
    Info().SetInfoTitle(std::string(300, 't'));
    EXPECT_EQ(List().Columns(0).Caption, std::string(255, 't'));
    Info().ClearInfoList();
    EXPECT_EQ(List().Columns(0).Caption, "Name");
}

} // namespace
