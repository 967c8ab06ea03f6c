/*
 * Checks how a tree list orders its nodes: on demand through ApplySort, automatically while
 * toAutoSort is set, and after header clicks. The last test calls MergeSortTail directly on chains
 * of sort keys. Each test builds its own list with the fixture helpers, sets a direction per
 * column and reads the result back as one string, so an expected order such as "b c d m" covers a
 * whole level. Two large tests use thousands of nodes, one with a comparison that contradicts
 * itself and one checked against std::stable_sort.
 */
#include "platform/ui/packs/TreeListModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace ui::packs;

namespace {

// The process-wide default is put back after each test.
class TreeListSort : public ::testing::Test {
protected:
    // Without this, the comparison by digits that one test installs would also decide the orders
    // expected by tests run later in the same process.
    void TearDown() override { SetDefaultSortCompare(nullptr); }

    TdxTreeListModel list;

    void Columns(int count) {
        for (int i = 0; i < count; ++i) list.CreateColumn();
    }
    // The texts fill the columns from 0 upward, and a null parent means the top level. The node
    // joins the list before it has any text, so automatic sorting has to take the later SetStrings
    // calls into account. The returned pointer is still used after sorts have moved the node.
    TdxTreeListNode* Append(std::initializer_list<const char*> texts, TdxTreeListNode* parent = nullptr) {
        TdxTreeListNode* node = parent ? parent->AddChild() : list.Add();
        int32_t column = 0;
        for (const char* text : texts) node->SetStrings(column++, text);
        return node;
    }
    // Reads a single level, either the top one or the direct children of the parent, and never
    // descends further. Under automatic sorting these reads must already see the nodes in their
    // places.
    std::string Order(int32_t column = 0, TdxTreeListNode* parent = nullptr) const {
        std::string texts;
        int32_t count = parent ? parent->Count() : list.Count();
        for (int32_t i = 0; i < count; ++i) {
            TdxTreeListNode* node = parent ? parent->Items(i) : list.Items(i);
            texts += (i ? " " : "") + node->Strings(column);
        }
        return texts;
    }
};

// Digits compared by value: enough of a natural order to tell it from the plain one.
int32_t DigitValueCompare(const TdxSortKey* A, const TdxSortKey* B) {
    // Both chains are walked in step, and the first pair of keys with different numbers decides.
    // If a chain ends before that, the nodes tie.
    for (; A && B; A = A->Next, B = B->Next) {
        auto number = [](std::string_view s) {
            // Parsing starts at the first digit and std::stol stops at the next character that is
            // none, so "L10" gives 10. A text without digits gives -1 and comes before every
            // number.
            auto at = s.find_first_of("0123456789");
            return at == std::string_view::npos ? -1L : std::stol(std::string(s.substr(at)));
        };
        long a = number(A->Value), b = number(B->Value);
        // The comparison itself has to apply the direction: 2 against 10 gives -1 for an ascending
        // key and 1 for a descending one.
        if (a != b) return (a < b ? -1 : 1) * (A->Descending ? -1 : 1);
    }
    return 0;
}

} // namespace

TEST_F(TreeListSort, UsesTheListsOwnComparisonOrTheInstalledDefault) {
    Columns(1);
    for (const char* name : {"L10", "L2", "l1"}) Append({name});
    list.SetColumnSort(0, csUp);
    list.ApplySort();
    EXPECT_EQ(Order(), "l1 L10 L2"); // the pack's own default: plain text, case folded
    // The list has no OnCompare yet, so the next ApplySort must pick up the newly installed
    // default, although the list existed before it.
    SetDefaultSortCompare(DigitValueCompare);
    list.ApplySort();
    EXPECT_EQ(Order(), "l1 L2 L10");
    list.SetColumnSort(0, csDown);
    list.ApplySort();
    EXPECT_EQ(Order(), "L10 L2 l1");
    // The list's own comparison wins over the installed default. The column is still descending,
    // so the plain comparison would give "L2 L10 l1", and the minus sign turns that round.
    list.OnCompare = [](const TdxSortKey* A, const TdxSortKey* B) { return -PlainSortCompare(A, B); };
    list.ApplySort();
    EXPECT_EQ(Order(), "l1 L10 L2");
}

TEST_F(TreeListSort, SortsBySeveralColumnsEachInItsOwnDirection) {
    Columns(2);
    list.SetOption(toMultiSort, true);
    for (auto [a, b] : {std::pair{"x", "1"}, {"y", "2"}, {"x", "3"}, {"y", "1"}}) Append({a, b});
    list.SetColumnSort(0, csDown);
    // The third argument adds the column behind those already sorted, so it only decides between
    // rows that are equal in column 0. The two y rows come out as 1, 2 and the two x rows as 1, 3.
    list.SetColumnSort(1, csUp, true);
    list.ApplySort();
    EXPECT_EQ(Order(0), "y y x x");
    EXPECT_EQ(Order(1), "1 2 1 3");
    EXPECT_EQ(list.SortedColumns(), (std::vector<int32_t>{0, 1}));
    list.SetColumnSort(1, csDown); // not added: the only sorted column now
    EXPECT_EQ(list.Columns(0).Sorted, csNone);
    list.ApplySort();
    EXPECT_EQ(Order(1), "3 2 1 1");
    // The order kept is that of the previous sort, not of insertion. That sort left y1 ahead of
    // x1, so the two rows with "1" read y, x, although x1 was appended first.
    EXPECT_EQ(Order(0), "x y y x"); // ties keep their order
}

TEST_F(TreeListSort, AutomaticSortingPlacesAppendedNodesAtEveryLevel) {
    Columns(1);
    list.SetOption(toAutoSort, true);
    list.SetColumnSort(0, csUp);
    // Both passes use the same list, so ClearNodes has to leave the column and its direction in
    // place for the second one.
    for (bool bulk : {false, true}) {
        SCOPED_TRACE(bulk);
        list.ClearNodes();
        if (bulk) list.BeginUpdate();
        TdxTreeListNode* parent = Append({"m"});
        for (const char* name : {"d", "b", "c"}) Append({name});
        // Read while appending: placed already, except inside an update, which sorts at its end.
        EXPECT_EQ(Order(), bulk ? "m d b c" : "b c d m");
        // These two arrive after the level has been read in order, so they must be fitted into
        // nodes that are already sorted.
        for (const char* name : {"a", "e"}) Append({name});
        for (const char* name : {"z", "k"}) Append({name}, parent);
        if (bulk) {
            // The update holds back child levels as well, so the children are still in the order
            // they were appended.
            EXPECT_EQ(Order(0, parent), "z k");
            list.EndUpdate();
        }
        EXPECT_EQ(Order(), "a b c d e m");
        EXPECT_EQ(Order(0, parent), "k z");
        // A node's Index must follow its move: "m" was appended first and now stands last of six.
        EXPECT_EQ(list.Items(5)->Index(), 5);
    }
}

TEST_F(TreeListSort, ChangingASortedTextReSortsWhileAutomatic) {
    Columns(2);
    list.SetOption(toAutoSort, true);
    list.SetColumnSort(0, csUp);
    TdxTreeListNode* b = Append({"b"});
    Append({"c"});
    EXPECT_EQ(Order(), "b c");
    // The node moves from first to last because its new text "d" belongs after "c". Nothing calls
    // ApplySort here.
    b->SetStrings(0, "d");
    EXPECT_EQ(Order(), "c d");
    b->SetStrings(1, "a"); // not a sorted column
    EXPECT_EQ(Order(), "c d");
}

TEST_F(TreeListSort, SwitchingAutomaticSortingOffFinishesThePendingSort) {
    Columns(1);
    // The layer list's way: automatic only while the direction is set.
    for (const char* name : {"L10", "L2", "L1"}) Append({name});
    list.SetOption(toAutoSort, true);
    list.SetColumnSort(0, csDown);
    // Nothing has read the list since the direction was set, so a sort still waiting must be
    // carried out before the option goes. Otherwise the order would remain L10 L2 L1. As plain
    // text, descending, "L2" comes before "L10" and "L10" before "L1".
    list.SetOption(toAutoSort, false);
    EXPECT_EQ(Order(), "L2 L10 L1");
    Append({"L3"});
    EXPECT_EQ(Order(), "L2 L10 L1 L3"); // no longer automatic
    list.SetColumnSort(0, csUp);
    EXPECT_EQ(Order(), "L2 L10 L1 L3"); // a direction alone does not sort
}

TEST_F(TreeListSort, HeaderClicksToggleTheDirectionWhenEnabled) {
    Columns(2);
    for (auto [a, b] : {std::pair{"b", "1"}, {"a", "2"}}) Append({a, b});
    list.HeaderClick(0, false);
    EXPECT_EQ(list.Columns(0).Sorted, csNone); // header sorting is off
    list.SetOptions(list.Options() | toAutoSort | toHeaderSort | toMultiSort);
    struct Case {
        int32_t column;
        bool shift;
        TdxTreeListColumnSort first, second;
        const char* order;
    };
    // The cases build on each other: each click starts from the directions left by the one before.
    // A plain click on another column clears the first, a repeated click reverses the direction,
    // and the click with shift adds column 0 while column 1 stays descending.
    const Case cases[] = {
        {0, false, csUp, csNone, "a b"},   {0, false, csDown, csNone, "b a"}, {1, false, csNone, csUp, "b a"},
        {1, false, csNone, csDown, "a b"}, {0, true, csUp, csDown, "a b"},
    };
    for (const Case& c : cases) {
        list.HeaderClick(c.column, c.shift);
        EXPECT_EQ(list.Columns(0).Sorted, c.first);
        EXPECT_EQ(list.Columns(1).Sorted, c.second);
        EXPECT_EQ(Order(), c.order);
    }
    // The list gives the order of precedence, not of position: column 1 was sorted first and
    // column 0 was added behind it.
    EXPECT_EQ(list.SortedColumns(), (std::vector<int32_t>{1, 0}));
}

TEST_F(TreeListSort, AnInconsistentComparisonKeepsEveryNode) {
    Columns(1);
    std::mt19937 random(7);
    const int count = 9000; // past the cache blocks, so the wide passes run too
    for (int i = 0; i < count; ++i) Append({std::to_string(i).c_str()});
    // Answers at random, and differently when asked twice: no order at all.
    list.OnCompare = [&](const TdxSortKey*, const TdxSortKey*) { return int32_t(random() % 3) - 1; };
    list.SetOption(toAutoSort, true);
    list.SetColumnSort(0, csUp);
    // A hundred equal texts are added once sorting is automatic, so the tail has to be placed
    // under the random comparison too.
    for (int i = 0; i < 100; ++i) Append({"tail"});
    std::vector<std::string> seen;
    for (int32_t i = 0; i < list.Count(); ++i) {
        EXPECT_EQ(list.Items(i)->Index(), i);
        seen.push_back(list.Items(i)->Text());
    }
    // No particular order can be expected, so both sides are sorted as text and compared whole. A
    // lost or doubled node among the 9100 would show up as a difference.
    std::sort(seen.begin(), seen.end());
    std::vector<std::string> expected;
    for (int i = 0; i < count; ++i) expected.push_back(std::to_string(i));
    expected.insert(expected.end(), 100, "tail");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(seen, expected);
}

TEST_F(TreeListSort, LargeListsMatchAStableSortByTwoColumns) {
    Columns(2);
    list.SetOption(toMultiSort, true);
    list.SetOption(toAutoSort, true);
    list.SetColumnSort(0, csUp);
    list.SetColumnSort(1, csDown, true);
    std::mt19937 random(3);
    std::vector<std::tuple<std::string, std::string, int>> rows;
    for (int i = 0; i < 12000; ++i) {
        // Twenty letters and fifty numbers make 1000 pairs for 12000 rows, so many rows tie in
        // both columns. The third value is the row's position when appended, which tells tied rows
        // apart.
        rows.emplace_back(std::string(1, char('a' + random() % 20)), std::to_string(random() % 50), i);
        Append(
            {std::get<0>(rows.back()).c_str(), std::get<1>(rows.back()).c_str(), std::to_string(i).c_str()});
        // At this point 9001 rows are in the list, which leaves 2999 to come after the read.
        if (i == 9000) {
            EXPECT_EQ(list.Items(0)->Index(), 0); // a read in between: the rest merges in
        }
    }
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        if (std::get<0>(a) != std::get<0>(b)) return std::get<0>(a) < std::get<0>(b);
        // The numbers are compared as text, as the list does by default, so in descending order
        // "9" comes before "49".
        return std::get<1>(a) > std::get<1>(b);
    });
    ASSERT_EQ(list.Count(), int32_t(rows.size()));
    for (int32_t i = 0; i < list.Count(); ++i) {
        // Comparing the append position identifies the exact row, so swapped ties fail as well.
        // The assertion stops at the first mismatch instead of reporting thousands.
        ASSERT_EQ(list.Items(i)->Strings(2), std::to_string(std::get<2>(rows[size_t(i)]))) << i;
    }
}

TEST(TreeListMergeSort, MergesASortedRunWithItsSortedTail) {
    struct Case {
        std::vector<std::string> values;
        // The number of leading values taken to be in order already. With a, c, e, d, b and 3, the
        // tail d, b becomes b, d and is then merged with a, c, e.
        size_t sorted;
        std::string expected;
    };
    const Case cases[] = {
        {{}, 0, ""},
        {{"b"}, 0, "b"},
        {{"a", "c", "e", "d", "b"}, 3, "abcde"},
        {{"e", "d", "c", "b", "a"}, 0, "abcde"},
        {{"a", "b", "c"}, 3, "abc"},
        {{"c", "a", "b"}, 9, "cab"}, // a run longer than the list is the whole list
    };
    for (const Case& c : cases) {
        // The vector gets its full size at once because the chains hold pointers to its elements,
        // which growth would invalidate.
        std::vector<TdxSortKey> keys(c.values.size());
        TdxKeyChains chains;
        for (size_t i = 0; i < keys.size(); ++i) {
            keys[i].Value = c.values[i];
            chains.push_back(&keys[i]);
        }
        MergeSortTail(chains, c.sorted, PlainSortCompare);
        std::string order;
        for (const TdxSortKey* key : chains) order += key->Value;
        EXPECT_EQ(order, c.expected);
    }
}
