/*
 * Checks how two grid rows are ordered by a chain of sort keys. Each row is a linked list of
 * TNodeVariant, and the comparison moves to the next key only when the current ones are equal.
 */
#include "dialogs/core/controls/AlphaSorter.h"

#include <gtest/gtest.h>

using namespace dialogs;

namespace {

// Two sort keys per row: the first sorted column, then the second.
struct TRow {
    // The first key points at the second inside the same object. A copied row would still point
    // into its source, which is why copying is deleted.
    TNodeVariant first, second;
    TRow(TSortValue a, bool firstDescending, TSortValue b, bool secondDescending) {
        first.Value = std::move(a);
        first.Descending = firstDescending;
        second.Value = std::move(b);
        second.Descending = secondDescending;
        first.Next = &second;
    }
    TRow(const TRow&) = delete;
};

} // namespace

TEST(AlphaSortCompare, FollowsEachSortedColumnInItsOwnDirection) {
    struct Case {
        TSortValue a1, a2, b1, b2;
        bool firstDescending, secondDescending;
        int32_t result;
    };
    // Digits inside text compare as numbers, so "Step2" comes before "Step10" and gives -1;
    // descending order turns that into 1. Case does not count, so "Top" and "top" tie and the
    // second key decides.
    const Case cases[] = {
        {std::string("Step2"), int64_t(1), std::string("Step10"), int64_t(0), false, false, -1},
        {std::string("Step2"), int64_t(1), std::string("Step10"), int64_t(0), true, false, 1},
        {std::string("Top"), int64_t(5), std::string("Top"), int64_t(40), true, false,
         -1}, // tie: ascending second
        {std::string("Top"), int64_t(5), std::string("top"), int64_t(40), false, true,
         1}, // equal text, descending second
        {std::string("Top"), 1.5, std::string("Top"), 1.5, false, false, 0},
        {int64_t(10), std::monostate{}, std::string("10"), std::monostate{}, false, false,
         0},                                                    // same text, other type
        {true, int64_t(0), false, int64_t(0), false, false, 1}, // "True" after "False"
        {2.5, int64_t(0), int64_t(10), int64_t(0), false, false, -1},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        TRow a(c.a1, c.firstDescending, c.a2, c.secondDescending);
        // Both rows carry the same directions, as rows of one grid do.
        TRow b(c.b1, c.firstDescending, c.b2, c.secondDescending);
        EXPECT_EQ(AlphaSortProc(&a.first, &b.first), c.result);
    }
}

TEST(AlphaSortCompare, EndOfChainIsEqual) {
    EXPECT_EQ(AlphaSortCompare(nullptr, nullptr), 0);
    TNodeVariant key;
    key.Value = std::string("x");
    // A chain that has ended equals any key, even one with a value.
    EXPECT_EQ(AlphaSortCompare(nullptr, &key), 0);
}
