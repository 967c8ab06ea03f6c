/*
 * Delays sorting until it is needed: changes only note what has to be sorted, and EnsureSorted
 * does the work once no update is open. Either the whole tree waits, through FullSortPending_, or
 * single parents wait in SortQueue_, each with SortedCount_ as the length of its children's
 * ordered head. A full sort replaces the queue, and while it waits nothing is queued. SortChildren
 * sorts plain pointers first and only then moves the owning pointers.
 */
#include "platform/ui/packs/TreeListModel.h"

#include <algorithm>

// The list's sorting: which parents wait for a sort, and putting their children in order.
namespace ui::packs {

void TdxTreeListModel::SetColumnSort(int32_t column, TdxTreeListColumnSort direction, bool add) {
    if (column < 0 || column >= ColumnCount()) return;
    if (!add || !HasOption(toMultiSort)) {
        for (int32_t other : SortOrder_) Columns_[size_t(other)].Sorted = csNone;
        SortOrder_.clear();
    }
    // The column is taken out before it is added again, so it occurs once and becomes the last
    // key: adding column 2 to the order 2, 0 gives 0, 2.
    std::erase(SortOrder_, column);
    Columns_[size_t(column)].Sorted = direction;
    if (direction != csNone) SortOrder_.push_back(column);
    if (AutoSorting()) RequestFullSort();
    Changed();
}

void TdxTreeListModel::ApplySort() {
    if (SortOrder_.empty()) return;
    RequestFullSort();
    EnsureSorted();
}

// The first click on a column sorts it upwards and later ones alternate; a click never takes the
// sorting off.
void TdxTreeListModel::HeaderClick(int32_t column, bool shift) {
    if (!HasOption(toHeaderSort) || !HasOption(toAutoSort) || column < 0 || column >= ColumnCount()) return;
    TdxTreeListColumnSort next = Columns_[size_t(column)].Sorted == csUp ? csDown : csUp;
    SetColumnSort(column, next, shift);
}

void TdxTreeListModel::EnsureSorted() const {
    if (UpdateCount_ == 0) SortPending();
}

void TdxTreeListModel::SortPending() const {
    if (FullSortPending_) {
        FullSortPending_ = false;
        // The flags must be cleared along with the queue; a parent left marked as queued would
        // never be entered again by QueueSort.
        for (TdxTreeListNode* parent : SortQueue_) parent->SortQueued_ = false;
        SortQueue_.clear();
        SortAll(Root_);
        OrderChanged();
        return;
    }
    if (SortQueue_.empty()) return;
    std::vector<TdxTreeListNode*> queue;
    // The queue is emptied before the work starts, so the loop runs over a list that later
    // requests cannot change.
    queue.swap(SortQueue_);
    for (TdxTreeListNode* parent : queue) {
        parent->SortQueued_ = false;
        SortChildren(*parent, parent->SortedCount_);
    }
    OrderChanged();
}

void TdxTreeListModel::NodeAppended(TdxTreeListNode* parent) {
    // Only the new last child is out of order. After two appends to ten sorted children the count
    // stays at 10, since QueueSort keeps the smaller of 10 and 11.
    if (AutoSorting()) QueueSort(parent, parent->Children_.size() - 1);
    OrderChanged();
    Changed();
}

void TdxTreeListModel::NodeTextChanged(TdxTreeListNode* node, int32_t column) {
    if (!AutoSorting() || std::find(SortOrder_.begin(), SortOrder_.end(), column) == SortOrder_.end()) {
        Changed();
        return;
    }
    // A node in a parent's unsorted tail is put into place with that tail anyway.
    TdxTreeListNode* parent = node->Parent_;
    bool inTail = parent->SortQueued_ && size_t(node->Index_) >= parent->SortedCount_;
    // A changed text inside the sorted head spoils that head, so all the children must be sorted
    // again.
    if (!inTail) QueueSort(parent, 0);
    Changed();
}

void TdxTreeListModel::QueueSort(TdxTreeListNode* parent, size_t sortedCount) const {
    if (FullSortPending_) return;
    if (parent->SortQueued_) {
        // The smaller count wins, because only the head that every request regards as sorted can
        // be merged without sorting.
        parent->SortedCount_ = std::min(parent->SortedCount_, sortedCount);
        return;
    }
    parent->SortQueued_ = true;
    parent->SortedCount_ = sortedCount;
    SortQueue_.push_back(parent);
}

void TdxTreeListModel::RequestFullSort() {
    FullSortPending_ = true;
    OrderChanged();
}

void TdxTreeListModel::SortChildren(TdxTreeListNode& parent, size_t sortedCount) const {
    auto& children = parent.Children_;
    if (children.size() < 2 || SortOrder_.empty() || sortedCount >= children.size()) return;
    std::vector<TdxSortColumn> columns;
    for (int32_t column : SortOrder_) columns.push_back({column, Columns_[size_t(column)].Sorted == csDown});
    std::vector<TdxTreeListNode*> nodes;
    nodes.reserve(children.size());
    for (auto& child : children) nodes.push_back(child.get());
    // This works on a separate list of pointers; the children keep their order and ownership until
    // the result is complete.
    SortNodes(nodes, sortedCount, columns, OnCompare ? OnCompare : DefaultSortCompare());
    // Index_ still holds each node's place before the sort.
    std::vector<std::unique_ptr<TdxTreeListNode>> ordered(nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i) ordered[i] = std::move(children[size_t(nodes[i]->Index_)]);
    children.swap(ordered);
    parent.Renumber(0);
    parent.SortedCount_ = children.size();
}

void TdxTreeListModel::SortAll(TdxTreeListNode& parent) const {
    SortChildren(parent, 0);
    for (auto& child : parent.Children_) {
        // Goes down after the children are in their new order, which does not matter for the
        // result, as each parent is sorted on its own.
        if (child->HasChildren()) SortAll(*child);
    }
}

} // namespace ui::packs
