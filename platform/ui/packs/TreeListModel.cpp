/*
 * Turns the tree of nodes under a hidden root into two cached lists, Flat_ with the whole tree in
 * order and Rows_ with the part that is shown, and moves focus, selection and scroll position by
 * row number over them. Changes to the tree only clear the validity flags; the next read rebuilds
 * through BuildRows, which calls BuildFlat, which calls EnsureSorted. The selection, focus and
 * anchor are plain pointers to nodes owned by their parents, so code that frees nodes drops those
 * pointers first. Changes to what is shown end in Changed, which stays silent while an update is
 * open.
 */
#include "platform/ui/packs/TreeListModel.h"

#include "platform/win/AsciiCase.h"
#include "platform/win/VirtualKeys.h"

#include <algorithm>

namespace ui::packs {
namespace {

bool StartsWithFolded(std::string_view text, std::string_view prefix) {
    if (prefix.size() > text.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (win::LowerAscii(text[i]) != win::LowerAscii(prefix[i])) return false;
    }
    return true;
}

} // namespace

TdxTreeListModel::TdxTreeListModel() : Root_(*this, nullptr) {
    Root_.Expanded_ = true;
}

TdxTreeListModel::~TdxTreeListModel() {
    // Nodes freed with the root must not call back into a half-gone list.
    OnInvalidate = nullptr;
}

// The reference holds only until the next CreateBand, which may move the bands to new storage;
// CreateColumn has the same limit.
TdxTreeListBand& TdxTreeListModel::CreateBand() {
    return Bands_.emplace_back();
}

TdxTreeListColumn& TdxTreeListModel::CreateColumn() {
    return Columns_.emplace_back();
}

void TdxTreeListModel::SetColumnCaption(int32_t column, std::string caption) {
    Columns_.at(size_t(column)).Caption = std::move(caption);
    Changed();
}

void TdxTreeListModel::SetColumnWidth(int32_t column, int32_t width) {
    Columns_.at(size_t(column)).Width = std::max(0, width);
    Changed();
}

void TdxTreeListModel::SetOptions(TdxTreeListOptions options) {
    bool wasAuto = HasOption(toAutoSort);
    // The pending sort runs before Options_ is replaced, while toAutoSort still counts as on.
    if (wasAuto && (options & toAutoSort) == 0) SortPending();
    Options_ = options;
    if (!wasAuto && AutoSorting()) RequestFullSort();
    // Leaving multi-selection keeps the node selected first: a selection made in the order C, A, B
    // shrinks to C. The pointer is taken before ClearSelection empties the list.
    if (!HasOption(toMultiSelect) && Selection_.size() > 1) {
        TdxTreeListNode* keep = Selection_.front();
        ClearSelection();
        SetSelected(keep, true);
    }
    RowsValid_ = false;
    Changed();
}

void TdxTreeListModel::SetOption(TdxTreeListOptions option, bool on) {
    SetOptions(on ? (Options_ | option) : (Options_ & ~option));
}

TdxTreeListNode* TdxTreeListModel::Add() {
    return Root_.AddChild();
}

int32_t TdxTreeListModel::AbsoluteCount() const {
    BuildFlat();
    return int32_t(Flat_.size());
}

TdxTreeListNode* TdxTreeListModel::AbsoluteItems(int32_t index) const {
    BuildFlat();
    return index >= 0 && size_t(index) < Flat_.size() ? Flat_[size_t(index)] : nullptr;
}

void TdxTreeListModel::ClearNodes() {
    // Every pointer and queue entry that names a node goes before the nodes themselves are freed.
    // The focus is reset directly, so OnChangeNode is not called.
    Selection_.clear();
    Focused_ = Anchor_ = nullptr;
    SortQueue_.clear();
    FullSortPending_ = false;
    Root_.Children_.clear();
    Root_.SortQueued_ = false;
    TopIndex_ = 0;
    SearchText_.clear();
    OrderChanged();
    Changed();
}

void TdxTreeListModel::DeleteSelection() {
    DeleteNodes(Selection_);
}

void TdxTreeListModel::DeleteNodes(const std::vector<TdxTreeListNode*>& nodes) {
    if (nodes.empty()) return;
    SortPending();
    // A copy is needed because DeleteSelection passes Selection_ itself, which is thinned out
    // below. Sorting by address allows the binary searches.
    std::vector<TdxTreeListNode*> doomed(nodes.begin(), nodes.end());
    std::sort(doomed.begin(), doomed.end());
    // True for a doomed node and for anything beneath one, found by climbing Parent_; a null node
    // gives false, so an unset focus or anchor passes through unharmed.
    auto inDoomedTree = [&](const TdxTreeListNode* node) {
        for (const TdxTreeListNode* p = node; p != nullptr; p = p->Parent_) {
            if (std::binary_search(doomed.begin(), doomed.end(), p)) return true;
        }
        return false;
    };
    std::erase_if(Selection_, inDoomedTree);
    if (inDoomedTree(Focused_)) Focused_ = nullptr;
    if (inDoomedTree(Anchor_)) Anchor_ = nullptr;
    // Each parent's children are erased in one pass, so deleting many siblings shifts their
    // list once, not once per node.
    std::vector<TdxTreeListNode*> parents;
    for (TdxTreeListNode* node : doomed) {
        // A node whose parent is going too is freed along with it. With A and its child A1 both
        // doomed, only A's parent is recorded, and A's own list is never touched after A is gone.
        if (!inDoomedTree(node->Parent_)) parents.push_back(node->Parent_);
    }
    std::sort(parents.begin(), parents.end());
    parents.erase(std::unique(parents.begin(), parents.end()), parents.end());
    for (TdxTreeListNode* parent : parents) {
        std::erase_if(parent->Children_, [&](const std::unique_ptr<TdxTreeListNode>& child) {
            return std::binary_search(doomed.begin(), doomed.end(), child.get());
        });
        parent->Renumber(0);
        // The sort was finished at the start and erasing keeps the order, so all remaining
        // children count as sorted.
        parent->SortedCount_ = parent->Children_.size();
    }
    OrderChanged();
    // Fewer rows may leave the stored position past the end, so it is clamped again: with 10 rows
    // to a page, top 20 becomes 15 when 25 rows remain.
    SetTopIndex(TopIndex_);
    Changed();
}

int32_t TdxTreeListModel::RowCount() const {
    BuildRows();
    return int32_t(Rows_.size());
}

TdxTreeListNode* TdxTreeListModel::Rows(int32_t index) const {
    BuildRows();
    return index >= 0 && size_t(index) < Rows_.size() ? Rows_[size_t(index)] : nullptr;
}

int32_t TdxTreeListModel::RowIndex(const TdxTreeListNode* node) const {
    if (node == nullptr) return -1;
    // RowIndex_ is only current once the rows have been rebuilt.
    BuildRows();
    return node->RowIndex_;
}

// Clamps on reading too, because the row count and PageRows_ can change without TopIndex_ being
// updated.
int32_t TdxTreeListModel::TopIndex() const {
    int32_t last = std::max(0, RowCount() - PageRows_);
    return std::clamp(TopIndex_, 0, last);
}

void TdxTreeListModel::SetTopIndex(int32_t index) {
    int32_t last = std::max(0, RowCount() - PageRows_);
    index = std::clamp(index, 0, last);
    if (index == TopIndex_) return;
    TopIndex_ = index;
    Changed();
}

void TdxTreeListModel::SetTopVisibleNode(TdxTreeListNode* node) {
    int32_t row = RowIndex(node);
    if (row >= 0) SetTopIndex(row);
}

void TdxTreeListModel::SetPageRows(int32_t rows) {
    PageRows_ = std::max(1, rows);
}

void TdxTreeListModel::MakeVisible(TdxTreeListNode* node) {
    if (node == nullptr) return;
    // Opens the ancestors from the nearest upwards; each one that is closed goes through the
    // OnExpanding question.
    for (TdxTreeListNode* p = node->Parent(); p != nullptr; p = p->Parent()) p->SetExpanded(true);
    int32_t row = RowIndex(node);
    if (row < 0) return; // an ancestor refused to expand
    int32_t top = TopIndex();
    // Scrolls no further than needed. With 10 rows to a page and top 0, row 12 gives top 3, so
    // rows 3 to 12 show and the node is last.
    if (row < top)
        SetTopIndex(row);
    else if (row >= top + PageRows_)
        SetTopIndex(row - PageRows_ + 1);
}

void TdxTreeListModel::SetFocusedNode(TdxTreeListNode* node) {
    // Cleared before the test for an unchanged focus, so focusing the same node again also ends a
    // search. SearchChar sets Searching_ to keep its text through its own focus change.
    if (!Searching_) SearchText_.clear();
    if (node == Focused_) return;
    TdxTreeListNode* old = Focused_;
    Focused_ = node;
    if (OnChangeNode) OnChangeNode(old, node);
    Changed();
}

void TdxTreeListModel::SetSelected(TdxTreeListNode* node, bool selected) {
    // Leaving early when nothing changes keeps a node from entering Selection_ twice and keeps the
    // flag and the list in step.
    if (node == nullptr || node->Selected_ == selected) return;
    if (selected && !HasOption(toMultiSelect)) ClearSelection();
    node->Selected_ = selected;
    if (selected)
        Selection_.push_back(node);
    else
        std::erase(Selection_, node);
    Changed();
}

void TdxTreeListModel::ClearSelection() {
    for (TdxTreeListNode* node : Selection_) node->Selected_ = false;
    Selection_.clear();
    Changed();
}

// Shift takes precedence over Ctrl and extends from the anchor, which stays put so that the next
// Shift step pivots on the same node. Ctrl toggles one node and a plain click selects it alone;
// both make it the new anchor. Without toMultiSelect both keys are ignored.
void TdxTreeListModel::SelectNode(TdxTreeListNode* node, bool shift, bool ctrl) {
    if (node == nullptr) return;
    bool multi = HasOption(toMultiSelect);
    if (multi && shift) {
        SelectRange(Anchor_ ? Anchor_ : node, node);
    } else if (multi && ctrl) {
        SetSelected(node, !node->Selected_);
        Anchor_ = node;
    } else {
        ClearSelection();
        SetSelected(node, true);
        Anchor_ = node;
    }
    SetFocusedNode(node);
    MakeVisible(node);
}

void TdxTreeListModel::SelectRange(TdxTreeListNode* anchor, TdxTreeListNode* target) {
    int32_t from = RowIndex(anchor);
    int32_t to = RowIndex(target);
    // An anchor hidden under a collapsed node has no row, so the range shrinks to the target
    // alone.
    if (from < 0) from = to;
    int32_t step = to >= from ? 1 : -1;
    std::vector<TdxTreeListNode*> range;
    // Walks from anchor to target in either direction, both ends included: anchor row 5 and target
    // row 2 give 5, 4, 3, 2, the order in which new nodes join the selection.
    for (int32_t row = from;; row += step) {
        range.push_back(Rows(row));
        if (row == to) break;
    }
    // Nodes outside the new range go; those already in keep their place in the order.
    for (TdxTreeListNode* node : std::vector<TdxTreeListNode*>(Selection_)) {
        if (std::find(range.begin(), range.end(), node) == range.end()) SetSelected(node, false);
    }
    for (TdxTreeListNode* node : range) SetSelected(node, true);
    Anchor_ = anchor;
}

void TdxTreeListModel::EndUpdate() {
    // An EndUpdate without a matching BeginUpdate is ignored, so the count never drops below zero.
    if (UpdateCount_ == 0) return;
    if (--UpdateCount_ > 0) return;
    SortPending();
    Changed();
}

bool TdxTreeListModel::NavigateKey(uint16_t key, bool shift, bool ctrl) {
    int32_t rows = RowCount();
    int32_t current = RowIndex(Focused_);
    // A page step keeps one row of overlap: with 10 rows to a page, PageDown from row 4 goes to
    // row 13.
    int32_t page = std::max(1, PageRows_ - 1);
    int32_t target;
    switch (key) {
    case win::VK_UP:
        target = current - 1;
        break;
    case win::VK_DOWN:
        target = current + 1;
        break;
    case win::VK_PRIOR:
        target = current - page;
        break;
    case win::VK_NEXT:
        target = current + page;
        break;
    case win::VK_HOME:
        target = 0;
        break;
    case win::VK_END:
        target = rows - 1;
        break;
    default:
        return false;
    }
    if (rows == 0) return true;
    // With no focused row, every navigation key, End included, starts at row 0.
    if (current < 0) target = 0;
    TdxTreeListNode* node = Rows(std::clamp(target, 0, rows - 1));
    // Ctrl alone moves the focus and leaves the selection and anchor as they are.
    if (ctrl && HasOption(toMultiSelect) && !shift) {
        SetFocusedNode(node);
        MakeVisible(node);
    } else {
        SelectNode(node, shift, false);
    }
    return true;
}

bool TdxTreeListModel::SearchChar(char c) {
    if (!HasOption(toIncSearch) || RowCount() == 0) return false;
    // The longer text is only stored once a row matches, so a character that finds nothing leaves
    // the search as it was.
    std::string text = SearchText_ + c;
    int32_t rows = RowCount();
    // The focused row is tried first, so typing on stays there while it still matches. With 5 rows
    // and the focus on row 3 the order is 3, 4, 0, 1, 2.
    int32_t start = std::max(0, RowIndex(Focused_));
    for (int32_t i = 0; i < rows; ++i) {
        TdxTreeListNode* node = Rows((start + i) % rows);
        if (!StartsWithFolded(node->Strings(0), text)) continue;
        Searching_ = true;
        SelectNode(node, false, false);
        Searching_ = false;
        SearchText_ = text;
        return true;
    }
    return false;
}

void TdxTreeListModel::OrderChanged() const {
    FlatValid_ = false;
    RowsValid_ = false;
}

void TdxTreeListModel::BuildFlat() const {
    // Sorting comes before the flag is tested, because it may change the order the cached list was
    // built from.
    EnsureSorted();
    if (FlatValid_) return;
    Flat_.clear();
    std::vector<TdxTreeListNode*> stack;
    // Children are pushed in reverse so that the first is popped first. For A with children A1 and
    // A2, followed by B, the result is A, A1, A2, B with indexes 0 to 3.
    for (auto it = Root_.Children_.rbegin(); it != Root_.Children_.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        TdxTreeListNode* node = stack.back();
        stack.pop_back();
        node->AbsoluteIndex_ = int32_t(Flat_.size());
        Flat_.push_back(node);
        for (auto it = node->Children_.rbegin(); it != node->Children_.rend(); ++it)
            stack.push_back(it->get());
    }
    FlatValid_ = true;
}

void TdxTreeListModel::BuildRows() const {
    BuildFlat();
    if (RowsValid_) return;
    Rows_.clear();
    for (TdxTreeListNode* node : Flat_) {
        bool shown = true;
        // One collapsed ancestor at any depth hides the node. With A collapsed over A1 and
        // followed by B, A gets row 0, A1 gets -1 and B gets row 1.
        for (TdxTreeListNode* p = node->Parent(); p != nullptr; p = p->Parent()) {
            if (!p->Expanded_) {
                shown = false;
                break;
            }
        }
        node->RowIndex_ = shown ? int32_t(Rows_.size()) : -1;
        if (shown) Rows_.push_back(node);
    }
    RowsValid_ = true;
}

bool TdxTreeListModel::ChangeExpanded(TdxTreeListNode* node, bool expanded) {
    bool allow = true;
    const TdxNodeAllowEvent& ask = expanded ? OnExpanding : OnCollapsing;
    if (ask) ask(node, allow);
    if (!allow) return false;
    node->Expanded_ = expanded;
    // Only the rows become stale; expanding does not alter the order in Flat_.
    RowsValid_ = false;
    if (!expanded && node->IsParentOf(Focused_)) SetFocusedNode(node);
    SetTopIndex(TopIndex_);
    Changed();
    return true;
}

void TdxTreeListModel::Move(TdxTreeListNode* node, TdxTreeListNode* destination, TdxNodeAttachMode mode) {
    // Moving a node beneath itself would cut the subtree off from the root in a cycle, so it is
    // refused along with null and self moves.
    if (node == nullptr || destination == nullptr || node == destination || node->IsParentOf(destination))
        return;
    SortPending();
    TdxTreeListNode* newParent = mode == natAddChild ? destination : destination->Parent_;
    auto& from = node->Parent_->Children_;
    std::unique_ptr<TdxTreeListNode> owned = std::move(from[size_t(node->Index_)]);
    from.erase(from.begin() + node->Index_);
    // Closing the gap first makes destination->Index_ right for natInsert within the same parent.
    // Moving A before C in A, B, C leaves B, C with C at 1, and inserting there gives B, A, C.
    node->Parent_->Renumber(0);
    node->Parent_->SortedCount_ = std::min(node->Parent_->SortedCount_, from.size());
    auto& to = newParent->Children_;
    auto at = mode == natInsert ? to.begin() + destination->Index_ : to.end();
    to.insert(at, std::move(owned));
    node->Parent_ = newParent;
    newParent->Renumber(0);
    // The node may land anywhere among the siblings, so no leading part is assumed sorted.
    if (AutoSorting()) QueueSort(newParent, 0);
    OrderChanged();
    Changed();
}

void TdxTreeListModel::Changed() {
    if (UpdateCount_ == 0 && OnInvalidate) OnInvalidate();
}

} // namespace ui::packs
