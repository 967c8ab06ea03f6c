/*
 * Turns node texts and column captions into points on a tree list and passes them to the form
 * handle as mouse actions. The node functions go through findNode, which may scroll the list, so a
 * rectangle is valid only if it is taken after the last findNode call.
 */
#include "platform/ui/driver/TreeListActions.h"

#include "platform/ui/Exceptions.h"

namespace ui::driver {
namespace {

TPoint Centre(const TRect& r) {
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

[[noreturn]] void Fail(std::string_view list, const std::string& what) {
    throw EDriverFailure("Tree list '" + std::string(list) + "': " + what);
}

} // namespace

packs::TdxTreeList& findTreeList(Form& f, std::string_view list) {
    auto* tree = dynamic_cast<packs::TdxTreeList*>(&f.find(list));
    if (!tree) Fail(list, "not a tree list");
    return *tree;
}

// Compares the text of column 0 exactly and takes the first match, so a later row with the same
// text cannot be reached by name. Besides searching, it scrolls the list to the node.
packs::TdxTreeListNode& findNode(Form& f, std::string_view list, std::string_view nodeText) {
    packs::TdxTreeList& tree = findTreeList(f, list);
    for (int32_t row = 0; row < tree.RowCount(); ++row) {
        packs::TdxTreeListNode* node = tree.Rows(row);
        if (node->Strings(0) == nodeText) {
            // The page size is brought in line with the current layout before MakeVisible scrolls.
            tree.SetPageRows(tree.Layout().PageRows());
            tree.MakeVisible(node);
            return *node;
        }
    }
    Fail(list, "no node \"" + std::string(nodeText) + "\" shown");
}

void clickNode(Form& f, std::string_view list, std::string_view nodeText, packs::TdxTreeListHitPart part,
               TShiftState shift, TMouseButton button) {
    packs::TdxTreeListNode& node = findNode(f, list, nodeText);
    TRect r = findTreeList(f, list).PartRect(&node, part);
    // An empty rectangle means the node does not show this part, so there is no point to click.
    if (r.IsEmpty()) Fail(list, "node \"" + std::string(nodeText) + "\" has no such part");
    f.clickAt(list, Centre(r), shift, button);
}

void doubleClickNode(Form& f, std::string_view list, std::string_view nodeText) {
    packs::TdxTreeListNode& node = findNode(f, list, nodeText);
    f.doubleClickAt(list, Centre(findTreeList(f, list).PartRect(&node, packs::htLabel)));
}

// For A, B and C this is a plain click on A, then Ctrl clicks on B and C. An empty list clicks
// nothing.
void selectNodes(Form& f, std::string_view list, std::initializer_list<std::string_view> nodeTexts) {
    bool first = true;
    for (std::string_view text : nodeTexts) {
        clickNode(f, list, text, packs::htLabel, first ? 0 : ssCtrl);
        first = false;
    }
}

void clickHeader(Form& f, std::string_view list, std::string_view columnCaption, TShiftState shift) {
    packs::TdxTreeList& tree = findTreeList(f, list);
    for (int32_t column = 0; column < tree.ColumnCount(); ++column) {
        if (tree.Columns(column).Caption == columnCaption) {
            f.clickAt(list, Centre(tree.HeaderRect(column)), shift);
            return;
        }
    }
    Fail(list, "no column \"" + std::string(columnCaption) + "\"");
}

void dragNode(Form& f, std::string_view list, std::string_view nodeText, std::string_view targetText) {
    packs::TdxTreeList& tree = findTreeList(f, list);
    packs::TdxTreeListNode& node = findNode(f, list, nodeText);
    TPoint from = Centre(tree.PartRect(&node, packs::htLabel));
    TPoint to;
    if (targetText.empty()) {
        // Just below the last row shown, inside the window.
        packs::TdxTreeListNode* last = tree.Rows(tree.RowCount() - 1);
        TRect r = tree.RowRect(last);
        // With the last row's bottom at 120 the drop is at Y 121; if that row has no rectangle,
        // the lowest client line is used.
        to = {from.X, r.IsEmpty() ? tree.ClientHeight() - 1 : r.Bottom + 1};
    } else {
        packs::TdxTreeListNode& target = findNode(f, list, targetText);
        // Finding the target may have scrolled the list, so the start point taken above is
        // computed again.
        from = Centre(tree.PartRect(&node, packs::htLabel));
        to = Centre(tree.PartRect(&target, packs::htLabel));
    }
    f.dragBetween(list, from, to);
}

} // namespace ui::driver
