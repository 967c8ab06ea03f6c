#pragma once
// What a tree list holds, apart from its window: bands and columns, the nodes, the rows shown
// (nodes whose parents are all expanded), the focused node, the selection, the scroll position,
// the sort and the built-in keyboard steps. The control (TreeList.h) draws it and feeds it
// mouse and keys.
//
// Rules:
// - The selection keeps the order in which the nodes were selected; a Shift range adds its new
//   nodes in order from the anchor towards the target.
// - Sorting: with toAutoSort on and a column sorted, appended nodes are put into place when the
//   order is next read (each parent's new tail is sorted and merged once), so appending n nodes
//   costs O(n log n) in all. Inside a bulk update reading the order does not sort: nodes read in
//   the order they came, and the last EndUpdate sorts once, however the update interleaved
//   appends and reads. Changing a sorted column's direction, the options or a sorted text
//   re-sorts while toAutoSort is on; ApplySort sorts on request (at the end of an update).
//   Switching toAutoSort off, moving and deleting nodes first finish a sort still pending.
// - A collapse that hides the focused node moves the focus to the collapsed node; deleting the
//   focused node leaves no node focused.
// - Incremental search looks, from the focused row on and round to the top, for the first row
//   whose text in column 0 starts with the typed text (ASCII case ignored); a key that moves the
//   focus otherwise starts a new search.
#include "platform/ui/packs/TreeListColumns.h"
#include "platform/ui/packs/TreeListNode.h"
#include "platform/ui/packs/TreeListSort.h"

#include <functional>
#include <string>
#include <vector>

namespace ui::packs {

using TdxTreeListOptions = uint32_t;
inline constexpr TdxTreeListOptions toShowRoot = 1;
inline constexpr TdxTreeListOptions toShowLines = 2;
inline constexpr TdxTreeListOptions toShowButtons = 4;
inline constexpr TdxTreeListOptions toRowSelect = 8;
inline constexpr TdxTreeListOptions toShowGrid = 16;
inline constexpr TdxTreeListOptions toColumnSizing = 32;
inline constexpr TdxTreeListOptions toAutoWidth = 64;
inline constexpr TdxTreeListOptions toDblClickExpand = 128;
inline constexpr TdxTreeListOptions toMultiSelect = 256; // extended selection with Shift and Ctrl
inline constexpr TdxTreeListOptions toIncSearch = 512;
inline constexpr TdxTreeListOptions toAutoSort = 1024;
inline constexpr TdxTreeListOptions toMultiSort = 2048;  // Shift+header click adds a column
inline constexpr TdxTreeListOptions toHeaderSort = 4096; // a header click sorts (with toAutoSort)
inline constexpr TdxTreeListOptions toEditing = 8192;
inline constexpr TdxTreeListOptions kDefaultTreeListOptions =
    toShowRoot | toShowLines | toShowButtons | toDblClickExpand | toColumnSizing;

using TdxNodeEvent = std::function<void(TdxTreeListNode* node)>;
using TdxNodeAllowEvent = std::function<void(TdxTreeListNode* node, bool& allow)>;
using TdxChangeNodeEvent = std::function<void(TdxTreeListNode* oldNode, TdxTreeListNode* newNode)>;

class TdxTreeListModel {
public:
    TdxTreeListModel();
    ~TdxTreeListModel();
    TdxTreeListModel(const TdxTreeListModel&) = delete;
    TdxTreeListModel& operator=(const TdxTreeListModel&) = delete;

    // Bands and columns.
    TdxTreeListBand& CreateBand();
    int32_t BandCount() const { return int32_t(Bands_.size()); }
    TdxTreeListBand& Bands(int32_t index) { return Bands_.at(size_t(index)); }
    TdxTreeListColumn& CreateColumn();
    int32_t ColumnCount() const { return int32_t(Columns_.size()); }
    const TdxTreeListColumn& Columns(int32_t index) const { return Columns_.at(size_t(index)); }
    void SetColumnCaption(int32_t column, std::string caption);
    void SetColumnWidth(int32_t column, int32_t width);

    TdxTreeListOptions Options() const { return Options_; }
    bool HasOption(TdxTreeListOptions option) const { return (Options_ & option) != 0; }
    void SetOptions(TdxTreeListOptions options);
    void SetOption(TdxTreeListOptions option, bool on);

    // Nodes.
    TdxTreeListNode* Add();
    // A new node just before the given one, among its siblings.
    TdxTreeListNode* Insert(TdxTreeListNode* before);
    int32_t Count() const { return Root_.Count(); }
    TdxTreeListNode* Items(int32_t index) const { return Root_.Items(index); }
    TdxTreeListNode* TopNode() const { return Root_.GetFirstChild(); }
    int32_t AbsoluteCount() const;
    TdxTreeListNode* AbsoluteItems(int32_t index) const;
    void ClearNodes();
    void DeleteSelection();
    void DeleteNodes(const std::vector<TdxTreeListNode*>& nodes);

    // Rows shown, and the scroll position in rows.
    int32_t RowCount() const;
    TdxTreeListNode* Rows(int32_t index) const;
    // -1 for a node hidden under a collapsed parent.
    int32_t RowIndex(const TdxTreeListNode* node) const;
    int32_t TopIndex() const;
    void SetTopIndex(int32_t index);
    TdxTreeListNode* TopVisibleNode() const { return Rows(TopIndex()); }
    void SetTopVisibleNode(TdxTreeListNode* node);
    // Rows that fit in the window; the control sets it from its height.
    int32_t PageRows() const { return PageRows_; }
    void SetPageRows(int32_t rows);
    void MakeVisible(TdxTreeListNode* node);

    // Focus and selection.
    TdxTreeListNode* FocusedNode() const { return Focused_; }
    void SetFocusedNode(TdxTreeListNode* node);
    int32_t SelectedCount() const { return int32_t(Selection_.size()); }
    TdxTreeListNode* SelectedNodes(int32_t index) const { return Selection_.at(size_t(index)); }
    void SetSelected(TdxTreeListNode* node, bool selected);
    void ClearSelection();
    // What a click (or a key) on a row does to focus and selection, with the keys held.
    void SelectNode(TdxTreeListNode* node, bool shift, bool ctrl);

    // Bulk update: no repaint until the last EndUpdate.
    void BeginUpdate() { ++UpdateCount_; }
    void EndUpdate();
    bool Updating() const { return UpdateCount_ > 0; }

    // Sorting. Without toMultiSort (or with add false) the column becomes the only sorted one.
    void SetColumnSort(int32_t column, TdxTreeListColumnSort direction, bool add = false);
    const std::vector<int32_t>& SortedColumns() const { return SortOrder_; }
    void ApplySort();
    // A header click: toggles the column's direction (up first) when toHeaderSort and
    // toAutoSort are on; Shift with toMultiSort adds the column to the sort.
    void HeaderClick(int32_t column, bool shift);
    // Puts pending appended nodes into place, unless a bulk update is open; every reader of the
    // order calls it.
    void EnsureSorted() const;

    // The built-in keys: Up, Down, PageUp, PageDown, Home, End; true when the key was one.
    bool NavigateKey(uint16_t key, bool shift, bool ctrl);
    // A typed character for incremental search; true when a row was found.
    bool SearchChar(char c);
    const std::string& SearchText() const { return SearchText_; }

    // The list's own comparison; none uses DefaultSortCompare().
    TdxSortCompare OnCompare;
    TdxNodeAllowEvent OnExpanding;
    TdxNodeAllowEvent OnCollapsing;
    TdxChangeNodeEvent OnChangeNode;
    // Something shown changed; the control repaints.
    std::function<void()> OnInvalidate;

private:
    friend class TdxTreeListNode;
    mutable TdxTreeListNode Root_;
    std::vector<TdxTreeListBand> Bands_;
    std::vector<TdxTreeListColumn> Columns_;
    TdxTreeListOptions Options_ = kDefaultTreeListOptions;
    std::vector<int32_t> SortOrder_;
    mutable std::vector<TdxTreeListNode*> SortQueue_;
    mutable bool FullSortPending_ = false;
    mutable std::vector<TdxTreeListNode*> Flat_;
    mutable std::vector<TdxTreeListNode*> Rows_;
    mutable bool FlatValid_ = false;
    mutable bool RowsValid_ = false;
    std::vector<TdxTreeListNode*> Selection_;
    TdxTreeListNode* Focused_ = nullptr;
    TdxTreeListNode* Anchor_ = nullptr;
    int32_t TopIndex_ = 0;
    int32_t PageRows_ = 10;
    int32_t UpdateCount_ = 0;
    std::string SearchText_;
    bool Searching_ = false;

    bool AutoSorting() const { return HasOption(toAutoSort) && !SortOrder_.empty(); }
    void NodeAppended(TdxTreeListNode* parent);
    void NodeTextChanged(TdxTreeListNode* node, int32_t column);
    void QueueSort(TdxTreeListNode* parent, size_t sortedCount) const;
    void RequestFullSort();
    void SortChildren(TdxTreeListNode& parent, size_t sortedCount) const;
    void SortAll(TdxTreeListNode& parent) const;
    // What EnsureSorted does outside an update; changes of the structure call it even inside one.
    void SortPending() const;
    void OrderChanged() const;
    void BuildFlat() const;
    void BuildRows() const;
    bool ChangeExpanded(TdxTreeListNode* node, bool expanded);
    void Move(TdxTreeListNode* node, TdxTreeListNode* destination, TdxNodeAttachMode mode);
    void SelectRange(TdxTreeListNode* anchor, TdxTreeListNode* target);
    void Changed();
};

} // namespace ui::packs
