/*
 * Gives each node its texts, its place among its relatives and its open or closed state, while
 * anything that concerns the whole list is passed on to the owning model. Children are owned
 * through Children_, and Parent_ points back up, ending at the model's hidden root. Public readers
 * of positions let the model sort first; internal walks use the raw fields.
 */
#include "platform/ui/packs/TreeListNode.h"

#include "platform/ui/packs/TreeListModel.h"

namespace ui::packs {

const std::string& TdxTreeListNode::Strings(int32_t column) const {
    static const std::string empty;
    return column >= 0 && size_t(column) < Texts_.size() ? Texts_[size_t(column)] : empty;
}

// Skipped columns are filled with empty texts: setting column 2 on a node without texts makes
// three. The list is told afterwards, since a sort may depend on the text.
void TdxTreeListNode::SetStrings(int32_t column, std::string text) {
    if (column < 0) return;
    if (size_t(column) >= Texts_.size()) Texts_.resize(size_t(column) + 1);
    Texts_[size_t(column)] = std::move(text);
    Owner_.NodeTextChanged(this, column);
}

// Hides the root from callers, so walks using Parent() stop at the top-level node.
TdxTreeListNode* TdxTreeListNode::Parent() const {
    return Parent_ == &Owner_.Root_ ? nullptr : Parent_;
}

TdxTreeListNode* TdxTreeListNode::Items(int32_t index) const {
    Owner_.EnsureSorted();
    // An index out of range gives nullptr, which GetLastChild relies on for a node without
    // children (index -1) and the sibling getters at either end.
    return index >= 0 && index < Count() ? Children_[size_t(index)].get() : nullptr;
}

TdxTreeListNode* TdxTreeListNode::GetFirstChild() const {
    return Items(0);
}
TdxTreeListNode* TdxTreeListNode::GetLastChild() const {
    return Items(Count() - 1);
}

TdxTreeListNode* TdxTreeListNode::GetPrevSibling() const {
    return Parent_ == nullptr ? nullptr : Parent_->Items(Index() - 1);
}

TdxTreeListNode* TdxTreeListNode::GetNextSibling() const {
    return Parent_ == nullptr ? nullptr : Parent_->Items(Index() + 1);
}

int32_t TdxTreeListNode::Level() const {
    int32_t level = 0;
    for (const TdxTreeListNode* p = Parent(); p != nullptr; p = p->Parent()) ++level;
    return level;
}

int32_t TdxTreeListNode::Index() const {
    Owner_.EnsureSorted();
    return Index_;
}

int32_t TdxTreeListNode::AbsoluteIndex() const {
    Owner_.BuildFlat();
    return AbsoluteIndex_;
}

bool TdxTreeListNode::IsParentOf(const TdxTreeListNode* node) const {
    // Starts at the node's parent, so a node is not a parent of itself, and null gives false.
    for (const TdxTreeListNode* p = node ? node->Parent_ : nullptr; p != nullptr; p = p->Parent_) {
        if (p == this) return true;
    }
    return false;
}

TdxTreeListNode* TdxTreeListNode::AddChild() {
    Children_.push_back(std::make_unique<TdxTreeListNode>(Owner_, this));
    TdxTreeListNode* node = Children_.back().get();
    // The new node takes the last position for now; NodeAppended lets the model place it later,
    // once its texts can be set.
    node->Index_ = Count() - 1;
    Owner_.NodeAppended(this);
    return node;
}

void TdxTreeListNode::SetExpanded(bool expanded) {
    if (expanded != Expanded_) Owner_.ChangeExpanded(this, expanded);
}

void TdxTreeListNode::Expand(bool recurse) {
    SetExpanded(true);
    if (!recurse) return;
    // Goes on into the children even if this node was refused, so deeper nodes may open under a
    // closed one.
    for (auto& child : Children_) child->Expand(true);
}

void TdxTreeListNode::Collapse(bool recurse) {
    if (recurse) {
        // Children close before their parent, so a focus deep inside climbs one level at a time
        // and stops at the last node that agreed to collapse.
        for (auto& child : Children_) child->Collapse(true);
    }
    SetExpanded(false);
}

void TdxTreeListNode::SetSelected(bool selected) {
    Owner_.SetSelected(this, selected);
}
bool TdxTreeListNode::Focused() const {
    return Owner_.FocusedNode() == this;
}

void TdxTreeListNode::SetFocused(bool focused) {
    if (focused)
        Owner_.SetFocusedNode(this);
    else if (Focused())
        Owner_.SetFocusedNode(nullptr);
}

void TdxTreeListNode::MakeVisible() {
    Owner_.MakeVisible(this);
}

void TdxTreeListNode::MoveTo(TdxTreeListNode* destination, TdxNodeAttachMode mode) {
    Owner_.Move(this, destination, mode);
}

void TdxTreeListNode::Delete() {
    // This node is destroyed by the call, so neither it nor its children may be used afterwards.
    Owner_.DeleteNodes({this});
}

// Restores the rule that Index_ equals the position in Children_ from the given place on.
void TdxTreeListNode::Renumber(size_t from) {
    for (size_t i = from; i < Children_.size(); ++i) Children_[i]->Index_ = int32_t(i);
}

} // namespace ui::packs
