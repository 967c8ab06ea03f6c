/*
 * Joins the tree list model to a window: input handlers turn a point into a node, column and part
 * through a layout, then call the model to select, sort, expand or move. The layout is built
 * afresh for each use, so geometry follows the current metrics, columns and client size. A left
 * press can arm a column resize or a drag, which MouseMove carries on and MouseUp ends. One
 * in-place editor is created on demand, shown over a cell by ShowEditor and closed by HideEditor,
 * which stores the text. Painting walks the rows from TopIndex down.
 */
#include "platform/ui/packs/TreeList.h"

#include "platform/ui/ControlLook.h"
#include "platform/ui/Form.h"
#include "platform/ui/Memo.h"
#include "platform/ui/WinNames.h"

#include <algorithm>
#include <cstdlib>

namespace ui::packs {

TdxTreeList::TdxTreeList(TComponent* owner) : TCustomControl(owner) {
    SetTabStop(true);
    SetColor(clWindow);
    OnInvalidate = [this] { Invalidate(); };
}

TdxTreeList::~TdxTreeList() {
    // The bases are destroyed after this body runs; with the callback cleared, nothing they do can
    // reach Invalidate through it.
    OnInvalidate = nullptr;
}

TdxTreeListLayout TdxTreeList::Layout() const {
    return TdxTreeListLayout(*this, Metrics, ClientRect());
}

TRect TdxTreeList::ScreenRowRect(const TdxTreeListNode* node) const {
    TRect r = RowRect(node);
    if (r.IsEmpty()) return r;
    TPoint origin = ClientOrigin();
    return Rect(r.Left + origin.X, r.Top + origin.Y, r.Right + origin.X, r.Bottom + origin.Y);
}

void TdxTreeList::SetFocusedColumn(int32_t column) {
    if (column >= 0 && column < ColumnCount()) FocusedColumn_ = column;
}

void TdxTreeList::SetColumnEditor(int32_t column, TdxColumnEditor editor,
                                  std::vector<std::string> pickItems) {
    if (column < 0) return;
    // Columns skipped by the growth get the default ceNone: setting column 3 on an empty table
    // makes four entries, of which 0 to 2 have no editor.
    if (size_t(column) >= Editors_.size()) Editors_.resize(size_t(column) + 1);
    Editors_[size_t(column)] = {editor, std::move(pickItems)};
}

TdxColumnEditor TdxTreeList::ColumnEditor(int32_t column) const {
    return column >= 0 && size_t(column) < Editors_.size() ? Editors_[size_t(column)].Editor : ceNone;
}

const std::vector<std::string>& TdxTreeList::PickItems(int32_t column) const {
    // Static because the method returns a reference, which has to outlive the call.
    static const std::vector<std::string> none;
    return column >= 0 && size_t(column) < Editors_.size() ? Editors_[size_t(column)].Items : none;
}

bool TdxTreeList::ShowEditor() {
    TdxTreeListNode* node = FocusedNode();
    TdxColumnEditor kind = ColumnEditor(FocusedColumn_);
    if (!HasOption(toEditing) || node == nullptr || kind == ceNone) return false;
    // An edit still open is committed first, while EditNode_ and EditColumn_ still point at its
    // cell; they are overwritten below.
    if (EditorOpen_) HideEditor(true);
    // Has to come before the CellRect call below, since a row scrolled out of view has an empty
    // rectangle.
    MakeVisible(node);
    // One editor per list, made on first use; a memo for memo columns.
    bool wantMemo = kind == ceMemo;
    // Plain edits and pick lists share a TEdit, so the control is replaced only when changing
    // between memo and non-memo.
    if (Editor_ && (dynamic_cast<TMemo*>(Editor_) != nullptr) != wantMemo) {
        delete Editor_;
        Editor_ = nullptr;
    }
    if (!Editor_) {
        Editor_ =
            wantMemo ? static_cast<TCustomEdit*>(new TMemo(this)) : new TEdit(this); // owned by the list
        Editor_->SetName(Name() + "Editor"); // so a driver finds it on the form
        Editor_->SetParent(this);
        Editor_->OnKeyDown = [this](TObject*, WORD& key, TShiftState shift) { EditorKeyDown(key, shift); };
    }
    EditNode_ = node;
    EditColumn_ = FocusedColumn_;
    // A pick list's text can't be typed; UserSelect sets it from the column's items.
    Editor_->SetReadOnly(kind == cePickList);
    Editor_->SetBoundsRect(Layout().CellRect(node, FocusedColumn_));
    Editor_->SetText(node->Strings(FocusedColumn_));
    Editor_->SetVisible(true);
    EditorOpen_ = true;
    if (TCustomForm* form = ParentForm(); form && Editor_->CanFocus()) form->FocusControl(Editor_);
    Editor_->SelectAll(); // typing replaces the text, as in-place editors open
    return true;
}

void TdxTreeList::HideEditor(bool commit) {
    if (!EditorOpen_) return;
    // Cleared before OnEdited runs, so a nested HideEditor call from the handler returns at once
    // instead of committing twice.
    EditorOpen_ = false;
    // Focus is read before the editor is hidden, because a hidden control can't keep it; the list
    // takes focus back only if the editor had it.
    bool hadFocus = Editor_->Focused();
    std::string text = Editor_->Text();
    Editor_->SetVisible(false);
    if (commit) {
        bool accept = true;
        // The handler gets the text and the accept flag by reference, so what is stored below is
        // the text as the handler left it. A refusal drops the text, but the editor is closed
        // already.
        if (OnEdited) OnEdited(this, EditNode_, EditColumn_, text, accept);
        if (accept) EditNode_->SetStrings(EditColumn_, text);
    }
    if (TCustomForm* form = ParentForm(); hadFocus && form && CanFocus()) form->FocusControl(this);
}

void TdxTreeList::EditorKeyDown(WORD& key, TShiftState shift) {
    // Looks at the column being edited, not FocusedColumn_, which SetFocusedColumn can change
    // while the editor is open.
    bool memo = ColumnEditor(EditColumn_) == ceMemo;
    // Plain Enter in a memo keeps its key value, so the memo can use it for a new line. Keys
    // handled here are set to 0 to mark them as consumed.
    if (key == VK_RETURN && (!memo || (shift & ssCtrl))) {
        key = 0;
        HideEditor(true);
    } else if (key == VK_ESCAPE) {
        key = 0;
        HideEditor(false);
    }
}

// Accepts only an exact match with one of the column's items, then commits as Enter would. The
// result is true even if OnEdited refuses the text.
bool TdxTreeList::UserSelect(std::string_view item) {
    if (!EditorOpen_ || ColumnEditor(EditColumn_) != cePickList) return false;
    const auto& items = PickItems(EditColumn_);
    if (std::find(items.begin(), items.end(), item) == items.end()) return false;
    Editor_->SetText(std::string(item));
    HideEditor(true);
    return true;
}

// Gives the model the page size it can't work out without a window. Metrics is a plain public
// field whose changes raise no event, so presses and keys refresh this too, not just a resize.
void TdxTreeList::UpdatePageRows() {
    SetPageRows(Layout().PageRows());
}

void TdxTreeList::BoundsChanged(bool moved, bool resized) {
    TCustomControl::BoundsChanged(moved, resized);
    if (resized) UpdatePageRows();
}

void TdxTreeList::MouseSelect(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
    // The open edit is committed before the hit test below, as its handler may change the rows.
    if (EditorOpen_) HideEditor(true);
    if (TCustomForm* form = ParentForm(); form && CanFocus()) form->FocusControl(this);
    UpdatePageRows();
    TdxTreeListHitInfo hit = GetHitInfo({x, y});
    if (button == mbLeft && hit.Part == htColumnHeader) {
        // The edge test comes before HeaderClick, so that a press meant to resize a column doesn't
        // sort by it as well.
        SizingColumn_ = ColumnEdgeAt({x, y});
        if (SizingColumn_ >= 0) {
            SizingLeft_ = Layout().ColumnLeft(SizingColumn_);
            return;
        }
        HeaderClick(hit.Column, (shift & ssShift) != 0);
        if (OnHeaderClick) OnHeaderClick(this, hit.Column);
        return;
    }
    if (hit.Node == nullptr) return;
    if (button == mbLeft && hit.Part == htButton) {
        hit.Node->SetExpanded(!hit.Node->Expanded());
        return;
    }
    // A press right of the last column reports column -1 with toRowSelect; the focused column then
    // stays as it was.
    if (hit.Column >= 0) FocusedColumn_ = hit.Column;
    // A right press on a selected node keeps a multi-selection, as a list view does.
    if (button == mbRight && hit.Node->Selected())
        SetFocusedNode(hit.Node);
    else
        SelectNode(hit.Node, (shift & ssShift) != 0, (shift & ssCtrl) != 0);
    // This only arms the drag. MouseMove starts it once the pointer has gone far enough, so a
    // plain click moves nothing.
    if (button == mbLeft && DragMode == dmAutomatic) {
        DragSource_ = hit.Node;
        DragStart_ = {x, y};
    }
}

int32_t TdxTreeList::ColumnEdgeAt(TPoint p) const {
    if (!HasOption(toColumnSizing)) return -1;
    TdxTreeListLayout layout = Layout();
    for (int32_t column = 0; column < ColumnCount(); ++column) {
        int32_t edge = layout.ColumnLeft(column) + layout.ColumnWidth(column);
        // With an edge at x 100, presses from 97 to 103 match. Where edges lie closer together
        // than the margin, the leftmost column wins.
        if (std::abs(p.X - edge) <= kSizingMargin) return column;
    }
    return -1;
}

void TdxTreeList::MouseMove(TShiftState shift, int32_t x, int32_t y) {
    // The width is measured from the left edge saved at the press: with that edge at 100, a
    // pointer at 250 gives 150.
    if (SizingColumn_ >= 0 && (shift & ssLeft)) SetColumnWidth(SizingColumn_, x - SizingLeft_);
    // The larger of the two axis distances counts: a move of 5 by 5 pixels is still a click, 6 by
    // 0 is a drag.
    if (DragSource_ && !Dragging_ && (shift & ssLeft) &&
        std::max(std::abs(x - DragStart_.X), std::abs(y - DragStart_.Y)) > kDragThreshold) {
        Dragging_ = true;
    }
    TCustomControl::MouseMove(shift, x, y);
}

void TdxTreeList::MouseUp(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
    if (button == mbLeft && SizingColumn_ >= 0) SetColumnWidth(SizingColumn_, x - SizingLeft_);
    SizingColumn_ = -1;
    // Has to run before the two resets below, since FinishDrag reads DragSource_.
    if (button == mbLeft && Dragging_) FinishDrag({x, y});
    DragSource_ = nullptr;
    Dragging_ = false;
    TCustomControl::MouseUp(button, shift, x, y);
}

void TdxTreeList::FinishDrag(TPoint at) {
    TdxTreeListHitInfo hit = GetHitInfo(at);
    TdxTreeListNode* source = DragSource_;
    TdxTreeListNode* target = hit.Node;
    // A drop on the dragged node itself ends here, before either handler is asked.
    if (target == source) return;
    bool accept = true;
    if (OnDragOverNode) OnDragOverNode(this, source, target, accept);
    if (!accept) return;
    // A drop handler replaces the default move entirely; the list doesn't move the node as well.
    if (OnDragDropNode) {
        OnDragDropNode(this, source, target);
        return;
    }
    if (target)
        source->MoveTo(target, natInsert);
    else if (TdxTreeListNode* last = Items(Count() - 1); last && last != source)
        source->MoveTo(last, natAdd);
}

void TdxTreeList::DblClick() {
    TCustomControl::DblClick();
    TdxTreeListNode* node = FocusedNode();
    if (node == nullptr) return;
    // Editing wins over expanding: a node with children doesn't toggle when its focused column has
    // an editor and toEditing is on.
    if (HasOption(toEditing) && ColumnEditor(FocusedColumn_) != ceNone) {
        ShowEditor();
    } else if (HasOption(toDblClickExpand) && node->HasChildren()) {
        node->SetExpanded(!node->Expanded());
    }
}

void TdxTreeList::DefaultKeyDown(WORD key, TShiftState shift) {
    // PageUp and PageDown step by the page size, so it is refreshed before the key is handled.
    UpdatePageRows();
    if (key == VK_F2) {
        ShowEditor();
        return;
    }
    if (!NavigateKey(key, (shift & ssShift) != 0, (shift & ssCtrl) != 0))
        TCustomControl::DefaultKeyDown(key, shift);
}

void TdxTreeList::DefaultKeyPress(char key) {
    // The cast matters where char is signed: characters from 128 up would be negative and fail the
    // test. Control characters such as Backspace (8) and Escape (27) are left out.
    if (uint8_t(key) >= 32) SearchChar(key);
}

void TdxTreeList::Paint() {
    TCanvas& canvas = Canvas();
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(Color());
    canvas.FillRect(ClientRect());
    TdxTreeListLayout layout = Layout();
    PaintHeaders(layout);
    for (int32_t row = TopIndex(); row < RowCount(); ++row) {
        TdxTreeListNode* node = Rows(row);
        // Rows are visited downwards, so the first one without a rectangle lies below the client
        // area and ends the loop.
        if (layout.RowRect(node).IsEmpty()) break;
        PaintRow(layout, *node);
    }
}

void TdxTreeList::PaintHeaders(const TdxTreeListLayout& layout) {
    TCanvas& canvas = Canvas();
    constexpr UINT kFormat = gdi::DT_SINGLELINE | gdi::DT_VCENTER | gdi::DT_NOPREFIX;
    auto header = [&](TRect r, const std::string& caption) {
        canvas.Brush().SetStyle(bsSolid);
        TRect inner = DrawFace(canvas, r, clBtnFace, gdi::EDGE_RAISED);
        // A clear brush lets the text be drawn over the raised face without filling a background
        // behind it.
        canvas.Brush().SetStyle(bsClear);
        canvas.Font().SetColor(clBtnText);
        inner.Left += 2;
        canvas.DrawText(caption, inner, kFormat);
    };
    // One band header spans the whole client width and shows the first band's caption.
    if (Metrics.BandHeight > 0) {
        header(Rect(0, 0, ClientWidth(), Metrics.BandHeight),
               BandCount() > 0 ? Bands(0).Caption : std::string());
    }
    for (int32_t column = 0; column < ColumnCount(); ++column)
        header(layout.HeaderRect(column), Columns(column).Caption);
}

namespace {

// An odd size gives the signs a true centre: with 9, the middle is pixel 4 and four pixels lie on
// either side.
constexpr int32_t kExpandButtonSize = 9;

// The box that opens and closes a node: a minus while its children show, else a plus.
void DrawExpandButton(TCanvas& canvas, const TRect& slot, bool expanded) {
    const int32_t left = slot.Left + (slot.Width() - kExpandButtonSize) / 2;
    const int32_t top = slot.Top + (slot.Height() - kExpandButtonSize) / 2;
    const int32_t middle = kExpandButtonSize / 2;
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(clWindow);
    canvas.FillRect(Rect(left, top, left + kExpandButtonSize, top + kExpandButtonSize));
    canvas.Brush().SetColor(clBtnShadow);
    canvas.FrameRect(Rect(left, top, left + kExpandButtonSize, top + kExpandButtonSize));
    canvas.Brush().SetColor(clWindowText);
    canvas.FillRect(Rect(left + 2, top + middle, left + kExpandButtonSize - 2, top + middle + 1));
    if (!expanded)
        canvas.FillRect(Rect(left + middle, top + 2, left + middle + 1, top + kExpandButtonSize - 2));
}

} // namespace

// Right and Bottom are exclusive, so the lines go one pixel inside: a row from 20 to 36 has its
// line at y 35.
void TdxTreeList::PaintGridLines(const TdxTreeListLayout& layout, const TRect& row) {
    TCanvas& canvas = Canvas();
    canvas.Pen().SetColor(GridLineColor);
    canvas.MoveTo(row.Left, row.Bottom - 1);
    canvas.LineTo(row.Right, row.Bottom - 1);
    for (int32_t column = 0; column < ColumnCount(); ++column) {
        int32_t right = layout.ColumnLeft(column) + layout.ColumnWidth(column) - 1;
        canvas.MoveTo(right, row.Top);
        canvas.LineTo(right, row.Bottom);
    }
}

void TdxTreeList::PaintRow(const TdxTreeListLayout& layout, const TdxTreeListNode& node) {
    TCanvas& canvas = Canvas();
    TRect row = layout.RowRect(&node);
    TRect label = layout.PartRect(&node, htLabel);
    if (node.Selected()) {
        canvas.Brush().SetStyle(bsSolid);
        canvas.Brush().SetColor(clHighlight);
        canvas.FillRect(HasOption(toRowSelect) ? row : Rect(label.Left, row.Top, row.Right, row.Bottom));
    }
    canvas.Brush().SetStyle(bsClear);
    canvas.Font().SetColor(node.Selected() ? clHighlightText : Font().Color());
    for (int32_t column = 0; column < ColumnCount(); ++column) {
        // The first column's text starts at the label part, after the indent and image slots;
        // other columns use the full cell.
        TRect cell = column == 0 ? label : layout.CellRect(&node, column);
        if (cell.IsEmpty()) continue;
        cell.Left += 2;
        canvas.DrawText(node.Strings(column), cell, gdi::DT_SINGLELINE | gdi::DT_VCENTER | gdi::DT_NOPREFIX);
    }
    if (HasOption(toShowGrid)) PaintGridLines(layout, row);
    if (TRect button = layout.PartRect(&node, htButton); !button.IsEmpty())
        DrawExpandButton(canvas, button, node.Expanded());
    // Drawn last so that no fill or text covers it, and only while the list itself has the focus.
    if (node.Focused() && Focused()) canvas.DrawFocusRect(label);
}

// Without these codes a dialog would use the arrow keys to move between its controls, and the list
// couldn't navigate by them.
LRESULT TdxTreeList::DialogCode() const {
    return DLGC_WANTARROWS | DLGC_WANTCHARS;
}

} // namespace ui::packs
