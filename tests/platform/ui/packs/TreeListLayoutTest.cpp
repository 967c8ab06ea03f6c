/*
 * Checks the geometry of the tree list without a control: which node, part and column lie under a
 * point, and where rows, cells and headers are. LaidOutTree builds a small tree with fixed
 * measures, and its Layout makes a new layout from the current list, so changes to options,
 * scrolling or expansion show in the next call. Points and rectangles are in client coordinates.
 */
#include "platform/ui/packs/TreeListLayout.h"

#include <gtest/gtest.h>

using namespace ui::packs;

namespace {

// A (state image 1): A1, A2; B. Bands and headers 17 high, rows 17, indent 16, images 16 wide;
// columns 100 and 60 wide in a client area of 300 x 200.
struct LaidOutTree {
    TdxTreeListModel list;
    TdxTreeListNode* A = list.Add();
    TdxTreeListNode* A1 = A->AddChild();
    TdxTreeListNode* A2 = A->AddChild();
    TdxTreeListNode* B = list.Add();
    TdxTreeListMetrics metrics{17, 17, 17, 16, 16, 16};
    LaidOutTree() {
        list.CreateColumn().Width = 100;
        list.CreateColumn().Width = 60;
        A->StateIndex = 1;
        // With A open the rows are A, A1, A2 and B, starting at 34, 51, 68 and 85.
        A->Expand(false);
        list.SetOptions(toShowRoot | toShowButtons);
    }
    TdxTreeListLayout Layout() const { return TdxTreeListLayout(list, metrics, win::Rect(0, 0, 300, 200)); }
};

// Nodes have no text in this tree, so they are told apart by address.
const char* Name(const LaidOutTree& t, const TdxTreeListNode* node) {
    return node == t.A ? "A" : node == t.A1 ? "A1" : node == t.A2 ? "A2" : node == t.B ? "B" : "-";
}

} // namespace

TEST(TreeListLayout, HitTestsNamePartsOfRowsAndHeaders) {
    struct Case {
        TdxTreeListOptions options;
        win::TPoint at;
        const char* node;
        TdxTreeListHitPart part;
        int32_t column;
    };
    // Row A reads from the left: button 0 to 16, state image to 32, icon to 48, label to 100, then
    // column 1 to 160. Beyond the columns a hit names no node, unless toRowSelect is on: then the
    // node is given, but still no part or column.
    const Case cases[] = {
        {toShowRoot | toShowButtons, {8, 40}, "A", htButton, 0},
        {toShowRoot | toShowButtons, {20, 40}, "A", htStateIcon, 0},
        {toShowRoot | toShowButtons, {40, 40}, "A", htIcon, 0},
        {toShowRoot | toShowButtons, {60, 40}, "A", htLabel, 0},
        {toShowRoot | toShowButtons, {120, 40}, "A", htLabel, 1},
        {toShowRoot | toShowButtons, {200, 40}, "-", htNowhere, -1},
        {toShowRoot | toRowSelect, {200, 40}, "A", htNowhere, -1},
        {toShowRoot | toShowButtons,
         {20, 55},
         "A1",
         htIndent,
         0}, // no state image: the icon follows the indent
        {toShowRoot | toShowButtons, {40, 55}, "A1", htIcon, 0},
        {toShowRoot | toShowButtons, {8, 90}, "B", htIndent, 0}, // no children, no button
        {toShowRoot | toShowButtons, {20, 5}, "-", htBandHeader, 0},
        {toShowRoot | toShowButtons, {120, 25}, "-", htColumnHeader, 1},
        {toShowRoot | toShowButtons, {20, 190}, "-", htNowhere, -1},
        {toShowButtons, {8, 40}, "A", htStateIcon, 0},             // without the root, no indent at level 0
        {toShowButtons | toAutoWidth, {250, 40}, "A", htLabel, 1}, // 187 + 113 across 300
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.at.X) + "," + std::to_string(c.at.Y) + " options " +
                     std::to_string(c.options));
        LaidOutTree t;
        t.list.SetOptions(c.options);
        TdxTreeListHitInfo hit = t.Layout().HitTest(c.at);
        EXPECT_STREQ(Name(t, hit.Node), c.node);
        EXPECT_EQ(hit.Part, c.part);
        EXPECT_EQ(hit.Column, c.column);
    }
}

TEST(TreeListLayout, RowRectanglesFollowScrollingAndExpansion) {
    LaidOutTree t;
    t.list.SetPageRows(t.Layout().PageRows());
    EXPECT_EQ(t.Layout().PageRows(), 9); // (200 - 34) / 17
    EXPECT_EQ(t.Layout().RowRect(t.A2), win::Rect(0, 68, 300, 85));
    EXPECT_EQ(t.Layout().CellRect(t.A2, 1), win::Rect(100, 68, 160, 85));
    // A2 is one level down, so its indent is 2 x 16 = 32; it has no state image, and the icon ends
    // at 48.
    EXPECT_EQ(t.Layout().PartRect(t.A2, htLabel), win::Rect(48, 68, 100, 85));
    EXPECT_EQ(t.Layout().HeaderRect(1), win::Rect(100, 17, 160, 34));
    t.list.SetPageRows(2);
    // A scrolls out and gets an empty rectangle, and A1 takes its place just below the headers.
    t.list.SetTopIndex(1);
    EXPECT_EQ(t.Layout().RowRect(t.A), win::TRect{});
    EXPECT_EQ(t.Layout().RowRect(t.A1), win::Rect(0, 34, 300, 51));
    // Only A and B are left, which fit a page of two, so the top index falls back to 0.
    t.A->Collapse(false);
    EXPECT_EQ(t.Layout().RowRect(t.A1), win::TRect{});
    EXPECT_EQ(t.Layout().RowRect(t.A), win::Rect(0, 34, 300, 51)); // the scroll position is clamped
}
