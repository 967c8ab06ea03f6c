/*
 * Tests the tree list's data and behaviour without a control: links between nodes, expansion,
 * focus, selection, keys, search, deletion and moves. Most tests build a SmallTree and compare the
 * shown rows or the selection as one string of node texts, which checks content and order
 * together. Shown rows leave out nodes under a closed parent, whereas absolute indexes count them;
 * several expected values depend on that difference.
 */
#include "platform/ui/packs/TreeListModel.h"

#include "platform/win/VirtualKeys.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

using namespace ui::packs;

namespace {

// A: A1, A2 (A2: A2x); B; C: C1. Expanded: A and A2.
struct SmallTree {
    TdxTreeListModel list;
    TdxTreeListNode* A = Named(list.Add(), "A");
    TdxTreeListNode* A1 = Named(A->AddChild(), "A1");
    TdxTreeListNode* A2 = Named(A->AddChild(), "A2");
    TdxTreeListNode* A2x = Named(A2->AddChild(), "A2x");
    TdxTreeListNode* B = Named(list.Add(), "B");
    TdxTreeListNode* C = Named(list.Add(), "C");
    TdxTreeListNode* C1 = Named(C->AddChild(), "C1");

    SmallTree() {
        // Runs after the member initialisers, so the node texts are set before the column exists.
        list.CreateColumn();
        A->Expand(false);
        A2->Expand(false);
    }
    // Returns the node so that it can be created and named in one initialiser.
    static TdxTreeListNode* Named(TdxTreeListNode* node, const char* text) {
        node->SetStrings(0, text);
        return node;
    }
    std::string RowTexts() const {
        std::string texts;
        for (int32_t i = 0; i < list.RowCount(); ++i) texts += (i ? " " : "") + list.Rows(i)->Text();
        return texts;
    }
    // Joins the texts in the order of selection, which can differ from row order.
    std::string SelectionTexts() const {
        std::string texts;
        for (int32_t i = 0; i < list.SelectedCount(); ++i)
            texts += (i ? " " : "") + list.SelectedNodes(i)->Text();
        return texts;
    }
};

std::string Name(const TdxTreeListNode* node) {
    return node ? node->Text() : "-";
}

} // namespace

TEST(TreeListModel, NavigatesParentsSiblingsAndChildren) {
    SmallTree t;
    struct Case {
        TdxTreeListNode* node;
        // From here on "-" means that there is no such node.
        const char* parent;
        const char* prev;
        const char* next;
        const char* first;
        const char* last;
        int32_t count, level, index, absolute;
    };
    // Absolute indexes go depth first through closed nodes as well: C1 is 6 although C is closed,
    // while the row texts below end at C.
    const Case cases[] = {
        {t.A, "-", "-", "B", "A1", "A2", 2, 0, 0, 0},     {t.A1, "A", "-", "A2", "-", "-", 0, 1, 0, 1},
        {t.A2, "A", "A1", "-", "A2x", "A2x", 1, 1, 1, 2}, {t.A2x, "A2", "-", "-", "-", "-", 0, 2, 0, 3},
        {t.B, "-", "A", "C", "-", "-", 0, 0, 1, 4},       {t.C1, "C", "-", "-", "-", "-", 0, 1, 0, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node->Text());
        EXPECT_EQ(Name(c.node->Parent()), c.parent);
        EXPECT_EQ(Name(c.node->GetPrevSibling()), c.prev);
        EXPECT_EQ(Name(c.node->GetNextSibling()), c.next);
        EXPECT_EQ(Name(c.node->GetFirstChild()), c.first);
        EXPECT_EQ(Name(c.node->GetLastChild()), c.last);
        EXPECT_EQ(c.node->Count(), c.count);
        EXPECT_EQ(c.node->Level(), c.level);
        EXPECT_EQ(c.node->Index(), c.index);
        EXPECT_EQ(c.node->AbsoluteIndex(), c.absolute);
        EXPECT_EQ(t.list.AbsoluteItems(c.absolute), c.node);
    }
    EXPECT_EQ(t.list.AbsoluteCount(), 7);
    EXPECT_EQ(t.RowTexts(), "A A1 A2 A2x B C");
}

TEST(TreeListModel, ExpandAndCollapseAskTheirEvents) {
    SmallTree t;
    std::vector<std::string> asked;
    // Refuses on level 1, so A2 stays open while A, on level 0, may close. The event is asked in
    // both cases.
    t.list.OnCollapsing = [&](TdxTreeListNode* node, bool& allow) {
        asked.push_back("collapse " + node->Text());
        allow = node->Level() != 1; // as the DRC list refuses for depth-1 nodes
    };
    t.list.OnExpanding = [&](TdxTreeListNode* node, bool&) { asked.push_back("expand " + node->Text()); };
    t.A2->Collapse(false);
    EXPECT_TRUE(t.A2->Expanded());
    t.C->Expand(false);
    t.A->Collapse(false);
    EXPECT_EQ(asked, (std::vector<std::string>{"collapse A2", "expand C", "collapse A"}));
    EXPECT_EQ(t.RowTexts(), "A B C C1");
    // A2x keeps its absolute index when A is closed, but it no longer has a row, hence -1.
    EXPECT_EQ(t.A2x->AbsoluteIndex(), 3);
    EXPECT_EQ(t.list.RowIndex(t.A2x), -1);
}

TEST(TreeListModel, CollapseMovesTheFocusOutOfTheHiddenRowsAndMakeVisibleExpands) {
    SmallTree t;
    t.A2x->SetFocused(true);
    // The focused A2x would be hidden two levels down; the focus goes up to A, which is still
    // shown.
    t.A->Collapse(false);
    EXPECT_EQ(t.list.FocusedNode(), t.A);
    t.list.SetPageRows(2);
    // C is opened first, giving rows A, B, C and C1. Scrolling just far enough to show C1 at the
    // bottom of a two-row page puts C on top.
    t.C1->MakeVisible();
    EXPECT_TRUE(t.C->Expanded());
    EXPECT_EQ(Name(t.list.TopVisibleNode()), "C");
    t.A->MakeVisible();
    EXPECT_EQ(t.list.TopIndex(), 0);
}

TEST(TreeListModel, KeepsTheSelectionInTheOrderItWasMade) {
    struct Step {
        const char* node;
        bool shift, ctrl;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        const char* selection;
        const char* focused;
    };
    // A shift range is listed from the anchor outwards, so B up to A1 gives "B A2x A2 A1". A
    // second shift click measures from the same anchor and drops what lies outside the new range.
    // A ctrl click moves both focus and anchor, even when it removes the node it hits.
    const Case cases[] = {
        {"plain click replaces", {{"B", 0, 0}, {"A1", 0, 0}}, "A1", "A1"},
        {"ctrl adds in order", {{"C", 0, 0}, {"A1", 0, 1}, {"B", 0, 1}}, "C A1 B", "B"},
        {"ctrl toggles off", {{"C", 0, 0}, {"A1", 0, 1}, {"C", 0, 1}}, "A1", "C"},
        {"shift range from the anchor upwards", {{"B", 0, 0}, {"A1", 1, 0}}, "B A2x A2 A1", "A1"},
        {"shift range shrinks and keeps order", {{"A", 0, 0}, {"B", 1, 0}, {"A2", 1, 0}}, "A A1 A2", "A2"},
        {"ctrl moves the anchor", {{"A", 0, 0}, {"B", 0, 1}, {"C", 1, 0}}, "B C", "C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SmallTree t;
        t.list.SetOption(toMultiSelect, true);
        // Looks through shown rows only, so a step must not name a hidden node such as C1. The
        // cast on the last return is needed because both returns must deduce the same type.
        auto find = [&](const char* text) {
            for (int32_t i = 0; i < t.list.RowCount(); ++i)
                if (t.list.Rows(i)->Text() == text) return t.list.Rows(i);
            return static_cast<TdxTreeListNode*>(nullptr);
        };
        for (const Step& s : c.steps) t.list.SelectNode(find(s.node), s.shift, s.ctrl);
        EXPECT_EQ(t.SelectionTexts(), c.selection);
        EXPECT_EQ(Name(t.list.FocusedNode()), c.focused);
    }
}

TEST(TreeListModel, WithoutMultiSelectionOneNodeIsSelected) {
    SmallTree t;
    t.list.SelectNode(t.A, false, false);
    // Without toMultiSelect the shift and ctrl flags have no effect, and SetSelected also replaces
    // the one selected node.
    t.list.SelectNode(t.B, true, true);
    t.C->SetSelected(true);
    EXPECT_EQ(t.SelectionTexts(), "C");
}

TEST(TreeListModel, KeysMoveTheFocusThroughTheShownRows) {
    struct Case {
        const char* start;
        uint16_t key;
        bool shift, ctrl;
        const char* focused;
        const char* selection;
    };
    // Moves stop at the first and last row. A page keeps one row in common: from C, row 5, it goes
    // up to A2x, row 3. Shift extends from the start row, while ctrl moves the focus and leaves
    // the selection behind.
    const Case cases[] = {
        {"A", win::VK_DOWN, 0, 0, "A1", "A1"},
        {"A2x", win::VK_DOWN, 0, 0, "B", "B"},
        {"B", win::VK_UP, 0, 0, "A2x", "A2x"},
        {"A", win::VK_UP, 0, 0, "A", "A"},
        {"C", win::VK_DOWN, 0, 0, "C", "C"},
        {"B", win::VK_HOME, 0, 0, "A", "A"},
        {"A1", win::VK_END, 0, 0, "C", "C"},
        {"A", win::VK_NEXT, 0, 0, "A2", "A2"}, // page of 3 rows moves by 2
        {"C", win::VK_PRIOR, 0, 0, "A2x", "A2x"},
        {"A1", win::VK_DOWN, 1, 0, "A2", "A1 A2"},
        {"A1", win::VK_END, 1, 0, "C", "A1 A2 A2x B C"},
        {"A1", win::VK_DOWN, 0, 1, "A2", "A1"},
        {nullptr, win::VK_END, 0, 0, "A", "A"}, // nothing focused: the first row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start ? c.start : "none") + " key " + std::to_string(c.key));
        SmallTree t;
        t.list.SetOption(toMultiSelect, true);
        t.list.SetPageRows(3);
        // A null start skips the loop, so the key meets a list with no focus.
        for (int32_t i = 0; c.start && i < t.list.RowCount(); ++i)
            if (t.list.Rows(i)->Text() == c.start) t.list.SelectNode(t.list.Rows(i), false, false);
        EXPECT_TRUE(t.list.NavigateKey(c.key, c.shift, c.ctrl));
        EXPECT_EQ(Name(t.list.FocusedNode()), c.focused);
        EXPECT_EQ(t.SelectionTexts(), c.selection);
    }
    SmallTree t;
    // Return is no navigation key, so the call reports it as not handled.
    EXPECT_FALSE(t.list.NavigateKey(win::VK_RETURN, false, false));
}

TEST(TreeListModel, IncrementalSearchFindsTheTypedPrefix) {
    SmallTree t;
    t.list.SetOption(toIncSearch, true);
    struct Case {
        char c;
        bool found;
        const char* focused;
        const char* text;
    };
    // The steps share one tree and build up a prefix. The failing 'q' is not added to it and moves
    // nothing, so the search text stays "a2x".
    const Case cases[] = {
        {'a', true, "A", "a"},
        {'2', true, "A2", "a2"},
        {'x', true, "A2x", "a2x"},
        {'q', false, "A2x", "a2x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.c);
        EXPECT_EQ(t.list.SearchChar(c.c), c.found);
        EXPECT_EQ(Name(t.list.FocusedNode()), c.focused);
        EXPECT_EQ(t.list.SearchText(), c.text);
    }
    // Moving by key clears the prefix. Otherwise the next letter would be looked up as "a2xc".
    t.list.NavigateKey(win::VK_DOWN, false, false);
    EXPECT_EQ(t.list.SearchText(), "");
    EXPECT_TRUE(t.list.SearchChar('c')); // from B on, found below
    EXPECT_EQ(Name(t.list.FocusedNode()), "C");
    t.list.SetOption(toIncSearch, false);
    EXPECT_FALSE(t.list.SearchChar('a'));
}

TEST(TreeListModel, DeletesNodesSelectionAndAll) {
    SmallTree t;
    t.list.SetOption(toMultiSelect, true);
    t.list.SelectNode(t.A2, false, false);
    t.list.SelectNode(t.B, false, true);
    t.list.SelectNode(t.C1, false, true);
    // A2x is selected along with its parent A2. Deleting A2 takes A2x with it, so the deletion has
    // to cope with a selected node that is already gone.
    t.A2x->SetSelected(true);
    t.list.DeleteSelection();
    EXPECT_EQ(t.list.SelectedCount(), 0);
    EXPECT_EQ(t.list.FocusedNode(), nullptr);
    EXPECT_EQ(t.RowTexts(), "A A1 C");
    // B is deleted, so C moves from index 2 to 1, and it has lost its only child.
    EXPECT_EQ(t.C->Index(), 1);
    EXPECT_FALSE(t.C->HasChildren());
    t.A1->Delete();
    EXPECT_EQ(t.A->Count(), 0);
    t.list.ClearNodes();
    EXPECT_EQ(t.list.Count(), 0);
    EXPECT_EQ(t.list.RowCount(), 0);
}

TEST(TreeListModel, MovesNodesWithTheirChildren) {
    struct Case {
        TdxNodeAttachMode mode;
        const char* rows;
    };
    // natAdd puts the node last on the target's own level, natAddChild last among its children,
    // and natInsert in front of it. The first two give the same row texts, so the level check is
    // what tells them apart.
    const Case cases[] = {
        {natAdd, "A A1 B C C1 A2 A2x"},
        {natAddChild, "A A1 B C C1 A2 A2x"},
        {natInsert, "A A1 B A2 A2x C C1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        SmallTree t;
        // C must be open, or a node added under it would have no row to show.
        t.C->Expand(false);
        t.A2->MoveTo(t.C, c.mode);
        EXPECT_EQ(t.RowTexts(), c.rows);
        EXPECT_EQ(t.A2->Level(), c.mode == natAddChild ? 1 : 0);
    }
    SmallTree t;
    t.A->MoveTo(t.A2x, natAddChild); // into its own subtree: ignored
    EXPECT_EQ(t.RowTexts(), "A A1 A2 A2x B C");
}

TEST(TreeListModel, BulkUpdateRepaintsOnceAtTheEnd) {
    TdxTreeListModel list;
    list.CreateColumn();
    int repaints = 0;
    // Assigned after the column is created, so that setting up the list is not counted.
    list.OnInvalidate = [&] { ++repaints; };
    list.BeginUpdate();
    list.BeginUpdate();
    for (int i = 0; i < 5; ++i) list.Add()->SetStrings(0, "x");
    // Updates nest: the inner end repaints nothing, and the outer one repaints once for all five
    // additions.
    list.EndUpdate();
    EXPECT_EQ(repaints, 0);
    list.EndUpdate();
    EXPECT_EQ(repaints, 1);
    EXPECT_FALSE(list.Updating());
}
