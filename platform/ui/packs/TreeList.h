#pragma once
// The tree list control: a TdxTreeListModel (nodes, sort, selection, keys) with a window, the
// mouse, in-place editors and drag and drop.
//
// Rules:
// - A left press on a node runs the selection step (the button toggles the node; elsewhere
//   the node is focused and selected, with Shift and Ctrl as in TreeListModel.h), then
//   OnMouseDown; a double click toggles a node with children while toDblClickExpand is on.
// - A left press on a column header sorts by it (TdxTreeListModel::HeaderClick); with
//   toColumnSizing a press within kSizingMargin pixels of a header's right edge drags that
//   edge instead, and the column takes the width the release leaves it (at least 0).
// - Keys: Up, Down, PageUp, PageDown, Home and End move the focus after OnKeyDown (when it
//   left the key set) and before OnKeyUp; a typed character goes to incremental search.
// - In-place editing (toEditing and a column editor other than ceNone): F2 or a double click
//   opens the editor of the focused node's focused column, its text selected; Enter (or Ctrl+Enter in a memo)
//   commits through OnEdited, which may change the text or refuse it; Escape cancels.
// - Drag and drop (DragMode dmAutomatic): a press on a node and a move of more than
//   kDragThreshold pixels starts a drag; the release asks OnDragOverNode (target nullptr
//   below the last row), then runs OnDragDropNode, or, without one, moves the node before the
//   target (or to the end).
// - Painting: band and column headers (raised button faces), then the shown rows' texts;
//   selected nodes on the highlight colour (the whole row with toRowSelect, else from the
//   text on), the expand button (a plus, or a minus while open) of nodes that have one, grid
//   lines under each row and right of each column in GridLineColor with toShowGrid. Images
//   are left to the owner's image lists, which this list does not draw.
#include "platform/ui/CustomControl.h"
#include "platform/ui/Edit.h"
#include "platform/ui/packs/TreeListLayout.h"
#include "platform/ui/packs/TreeListModel.h"

#include <string>
#include <vector>

namespace ui::packs {

enum TdxColumnEditor { ceNone, ceEdit, cePickList, ceMemo };
enum TDragMode { dmManual, dmAutomatic };

inline constexpr int32_t kDragThreshold = 5;
inline constexpr int32_t kSizingMargin = 3;

using TdxDragOverNodeEvent =
    std::function<void(TObject* Sender, TdxTreeListNode* source, TdxTreeListNode* target, bool& accept)>;
using TdxDragDropNodeEvent =
    std::function<void(TObject* Sender, TdxTreeListNode* source, TdxTreeListNode* target)>;
using TdxEditedEvent = std::function<void(TObject* Sender, TdxTreeListNode* node, int32_t column,
                                          std::string& text, bool& accept)>;
using TdxHeaderClickEvent = std::function<void(TObject* Sender, int32_t column)>;

class TdxTreeList : public TCustomControl, public TdxTreeListModel {
public:
    explicit TdxTreeList(TComponent* owner);
    ~TdxTreeList() override;

    TdxTreeListMetrics Metrics;
    TColor GridLineColor = clBtnFace;
    TdxTreeListLayout Layout() const;
    TdxTreeListHitInfo GetHitInfo(TPoint clientPoint) const { return Layout().HitTest(clientPoint); }
    TdxTreeListNode* GetNodeAt(int32_t x, int32_t y) const { return GetHitInfo({x, y}).Node; }
    TRect RowRect(const TdxTreeListNode* node) const { return Layout().RowRect(node); }
    TRect ScreenRowRect(const TdxTreeListNode* node) const;
    TRect PartRect(const TdxTreeListNode* node, TdxTreeListHitPart part) const {
        return Layout().PartRect(node, part);
    }
    TRect HeaderRect(int32_t column) const { return Layout().HeaderRect(column); }

    // The column keys and editors act on.
    int32_t FocusedColumn() const { return FocusedColumn_; }
    void SetFocusedColumn(int32_t column);
    void SetColumnEditor(int32_t column, TdxColumnEditor editor, std::vector<std::string> pickItems = {});
    TdxColumnEditor ColumnEditor(int32_t column) const;
    bool ShowEditor();
    void HideEditor(bool commit);
    // The open in-place editor (a memo for ceMemo, an edit otherwise), or nullptr.
    TCustomEdit* InplaceEditor() const { return EditorOpen_ ? Editor_ : nullptr; }
    const std::vector<std::string>& PickItems(int32_t column) const;

    TDragMode DragMode = dmManual;
    bool Dragging() const { return Dragging_; }

    // Picks an item of the open pick-list editor (what a user does in its list).
    bool UserSelect(std::string_view item) override;

    TdxDragOverNodeEvent OnDragOverNode;
    TdxDragDropNodeEvent OnDragDropNode;
    TdxEditedEvent OnEdited;
    TdxHeaderClickEvent OnHeaderClick;

protected:
    void MouseSelect(TMouseButton button, TShiftState shift, int32_t x, int32_t y) override;
    void MouseMove(TShiftState shift, int32_t x, int32_t y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int32_t x, int32_t y) override;
    void DblClick() override;
    void DefaultKeyDown(WORD key, TShiftState shift) override;
    void DefaultKeyPress(char key) override;
    LRESULT DialogCode() const override;
    void BoundsChanged(bool moved, bool resized) override;
    void Paint() override;

private:
    struct TColumnEditing {
        TdxColumnEditor Editor = ceNone;
        std::vector<std::string> Items;
    };
    std::vector<TColumnEditing> Editors_;
    int32_t FocusedColumn_ = 0;
    TCustomEdit* Editor_ = nullptr; // owned by the list, kept for reuse
    bool EditorOpen_ = false;
    TdxTreeListNode* EditNode_ = nullptr;
    int32_t EditColumn_ = 0;
    TdxTreeListNode* DragSource_ = nullptr;
    TPoint DragStart_{};
    bool Dragging_ = false;
    int32_t SizingColumn_ = -1;
    int32_t SizingLeft_ = 0;

    int32_t ColumnEdgeAt(TPoint p) const;

    void UpdatePageRows();
    void PaintHeaders(const TdxTreeListLayout& layout);
    void PaintRow(const TdxTreeListLayout& layout, const TdxTreeListNode& node);
    void PaintGridLines(const TdxTreeListLayout& layout, const TRect& row);
    void EditorKeyDown(WORD& key, TShiftState shift);
    void FinishDrag(TPoint at);
};

} // namespace ui::packs
