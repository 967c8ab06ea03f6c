#pragma once
// A node of a tree list: one text per column, an image, a selected image and a state image,
// and its children in list order. Nodes belong to their list (TreeListModel.h); top-level
// nodes have no parent. Reading the order (children, siblings, indexes) first puts nodes
// appended under automatic sorting into place.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ui::packs {

class TdxTreeListModel;

enum TdxNodeAttachMode { natAdd, natAddChild, natInsert };

class TdxTreeListNode {
public:
    TdxTreeListNode(TdxTreeListModel& owner, TdxTreeListNode* parent) : Owner_(owner), Parent_(parent) {}
    TdxTreeListNode(const TdxTreeListNode&) = delete;
    TdxTreeListNode& operator=(const TdxTreeListNode&) = delete;

    TdxTreeListModel& Owner() const { return Owner_; }

    // An empty text for a column the node has no text for.
    const std::string& Strings(int32_t column) const;
    void SetStrings(int32_t column, std::string text);
    std::string Text() const { return Strings(0); }

    int32_t ImageIndex = -1;
    int32_t SelectedIndex = -1;
    int32_t StateIndex = -1;
    void* Data = nullptr;

    // nullptr for a top-level node.
    TdxTreeListNode* Parent() const;
    int32_t Count() const { return int32_t(Children_.size()); }
    bool HasChildren() const { return !Children_.empty(); }
    TdxTreeListNode* Items(int32_t index) const;
    TdxTreeListNode* GetFirstChild() const;
    TdxTreeListNode* GetLastChild() const;
    TdxTreeListNode* GetPrevSibling() const;
    TdxTreeListNode* GetNextSibling() const;
    // 0 for a top-level node.
    int32_t Level() const;
    // The position among the siblings.
    int32_t Index() const;
    // The position in the whole list, every node counted, parents before their children.
    int32_t AbsoluteIndex() const;
    bool IsParentOf(const TdxTreeListNode* node) const;

    TdxTreeListNode* AddChild();

    bool Expanded() const { return Expanded_; }
    // Expanding or collapsing asks the list's refusal events first.
    void SetExpanded(bool expanded);
    void Expand(bool recurse);
    void Collapse(bool recurse);

    bool Selected() const { return Selected_; }
    void SetSelected(bool selected);
    bool Focused() const;
    void SetFocused(bool focused);
    void MakeVisible();

    // Moves the node (with its children): natAdd as the last sibling of the destination,
    // natAddChild as its last child, natInsert just before it. A move into the node's own
    // subtree is ignored.
    void MoveTo(TdxTreeListNode* destination, TdxNodeAttachMode mode);
    // Frees the node and its children.
    void Delete();

private:
    friend class TdxTreeListModel;
    TdxTreeListModel& Owner_;
    TdxTreeListNode* Parent_; // the list's hidden root for a top-level node
    std::vector<std::unique_ptr<TdxTreeListNode>> Children_;
    std::vector<std::string> Texts_;
    int32_t Index_ = 0;
    mutable int32_t AbsoluteIndex_ = 0;
    mutable int32_t RowIndex_ = -1;
    size_t SortedCount_ = 0; // children[0, SortedCount_) are in the current sort order
    bool SortQueued_ = false;
    bool Expanded_ = false;
    bool Selected_ = false;

    void Renumber(size_t from);
};

} // namespace ui::packs
