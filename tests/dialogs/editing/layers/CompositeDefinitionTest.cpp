// The composite definition text: lenient reading, building back, lists and spreads.
#include "dialogs/editing/layers/CompositeDefinition.h"

#include <gtest/gtest.h>

using namespace dialogs;

TEST(CompositeDefinition, ReadsLenientlyAndBuildsBack) {
    struct Case {
        const char* text;
        bool negative;
        std::vector<TCompositeMember> members;
        const char* built; // from the name "x"
    };
    // After the name and the polarity, a member takes three fields: layer, sense, spread. Sense 7
    // reads as Clear and is built back as 1. A missing spread becomes an empty field, hence the
    // closing comma in "x,1,a,0,". A member without a layer name is read but left out when
    // building, so the next to last case keeps it in members and the last loses it in built.
    const Case cases[] = {
        {"x,0", false, {}, "x,0"},
        {"x,1", false, {}, "x,0"}, // a last field is taken only as a spread
        {"", false, {}, "x,0"},
        {"x,1,a,0,1.5,b,1,", true, {{"a", "Dark", "1.5"}, {"b", "Clear", ""}}, "x,1,a,0,1.5,b,1,"},
        {"x,1,a,0", true, {{"a", "Dark", ""}}, "x,1,a,0,"},
        {"x,1,a,1", true, {{"a", "Clear", ""}}, "x,1,a,1,"},
        {"x,0,a,0,0.25", false, {{"a", "Dark", "0.25"}}, "x,0,a,0,0.25"},
        {"x,0,a,7,,", false, {{"a", "Clear", ""}}, "x,0,a,1,"},
        {"x,0,,0,1,b,0,2", false, {{"", "Dark", "1"}, {"b", "Dark", "2"}}, "x,0,b,0,2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const TCompositeRecipe recipe = ReadCompositeDefinition(c.text);
        EXPECT_EQ(recipe.Negative, c.negative);
        EXPECT_EQ(recipe.Members, c.members);
        EXPECT_EQ(BuildCompositeDefinition("x", recipe), c.built);
    }
}

TEST(CompositeDefinition, KeepsAtMostFiveHundredMembers) {
    std::string text = "big,0";
    // Adds layer, sense 0 and an empty spread, 510 times; members l0 to l499 fit and the last ten
    // are dropped without an error.
    for (int i = 0; i < 510; ++i) text += ",l" + std::to_string(i) + ",0,";
    const TCompositeRecipe recipe = ReadCompositeDefinition(text);
    ASSERT_EQ(recipe.Members.size(), 500u);
    EXPECT_EQ(recipe.Members.back().Layer, "l499");
    EXPECT_EQ(CountCompositeMembers(recipe), 500);
}

// Empty pieces are treated by their place: before a leading separator there is an empty item,
// after a trailing one there is none, and an empty text is an empty list. The name of a definition
// is the text up to its first comma, or all of it when there is no comma.
TEST(CompositeDefinition, ListsSplitAtEachSeparatorAndJoinBack) {
    const std::vector<std::string> three = {"a,0,l1,0,", "b,1", "c,0,l2,1,0.1"};
    const std::string joined = JoinDefinitionList(three);
    EXPECT_EQ(joined, "a,0,l1,0,<MERGEDEF>b,1<MERGEDEF>c,0,l2,1,0.1");
    EXPECT_EQ(SplitDefinitionList(joined), three);
    EXPECT_TRUE(SplitDefinitionList("").empty());
    EXPECT_EQ(SplitDefinitionList("<MERGEDEF>b,0"), (std::vector<std::string>{"", "b,0"}));
    EXPECT_EQ(SplitDefinitionList("a,0<MERGEDEF>"), (std::vector<std::string>{"a,0"}));
    EXPECT_EQ(CompositeName("gnd,1,l2,0,"), "gnd");
    EXPECT_EQ(CompositeName("plain"), "plain");
    // A comma counts as a separator too, as it parts the fields within one definition. An
    // incomplete marker such as <MERGE> does not.
    for (const char* text : {"a,b", "x<MERGEDEF>y", "<MERGEDEF>"})
        EXPECT_TRUE(HoldsDefinitionSeparator(text)) << text;
    for (const char* text : {"", "0.010", "<MERGE>"}) EXPECT_FALSE(HoldsDefinitionSeparator(text)) << text;
}

TEST(CompositeDefinition, SpreadsConvertToTwentyThousandthsOfAnInch) {
    struct Case {
        const char* spread;
        bool metric;
        int32_t units;
    };
    // 0.005 inch times 20000 is 100, and 0.127 mm is the same 0.005 inch. 0.000025 inch would be
    // half a unit and gives 0. Text that is no number gives 0, a negative spread keeps its sign,
    // and a value too large stops at the highest int32_t.
    const Case cases[] = {
        {"0.005", false, 100},  {"0.127", true, 100},   {"abc", false, 0},           {"", true, 0},
        {"-0.01", false, -200}, {"0.000025", false, 0}, {"1e12", false, 2147483647},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spread);
        EXPECT_EQ(SpreadToEngineUnits(c.spread, c.metric), c.units);
    }
}
