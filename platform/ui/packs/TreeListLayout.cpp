/*
 * Computes where a tree list's headers, rows, cells and node parts lie, and maps a point back to
 * them. Nothing is cached: each call reads the model and metrics, and the horizontal positions
 * build on ColumnWidth and ColumnLeft. HitTest tests the same rectangles that PartRect hands out
 * for painting, so a change to a part's place moves its click area too. An empty rectangle means
 * that the item isn't shown.
 */
#include "platform/ui/packs/TreeListLayout.h"

#include <algorithm>

namespace ui::packs {

int32_t TdxTreeListLayout::PageRows() const {
    int32_t height = Client_.Bottom - RowsTop();
    // Counts whole rows only: 100 pixels at 16 a row give 6. The result is at least 1, so a page
    // step still moves in a tiny window.
    return std::max(1, Metrics_.RowHeight > 0 ? height / Metrics_.RowHeight : 1);
}

int32_t TdxTreeListLayout::TotalColumnWidth() const {
    int32_t total = 0;
    for (int32_t i = 0; i < Model_.ColumnCount(); ++i) total += Model_.Columns(i).Width;
    return total;
}

int32_t TdxTreeListLayout::ColumnWidth(int32_t column) const {
    if (column < 0 || column >= Model_.ColumnCount()) return 0;
    int32_t width = Model_.Columns(column).Width;
    int32_t total = TotalColumnWidth();
    if (!Model_.HasOption(toAutoWidth) || total <= 0) return width;
    // The last column takes what rounding left over: three columns of 100 in a 200 pixel client
    // get 66, 66 and 68. ColumnLeft asks only for the widths of earlier columns, so the mutual
    // recursion ends.
    if (column == Model_.ColumnCount() - 1) return Client_.Width() - (ColumnLeft(column) - Client_.Left);
    // Widened to 64 bits so that the product can't overflow before the division.
    return int32_t(int64_t(width) * Client_.Width() / total);
}

int32_t TdxTreeListLayout::ColumnLeft(int32_t column) const {
    int32_t left = Client_.Left;
    // Passing the column count gives the right edge of the last column, which HitTest relies on.
    for (int32_t i = 0; i < column && i < Model_.ColumnCount(); ++i) left += ColumnWidth(i);
    return left;
}

win::TRect TdxTreeListLayout::HeaderRect(int32_t column) const {
    if (Metrics_.HeaderHeight <= 0 || column < 0 || column >= Model_.ColumnCount()) return {};
    int32_t top = Client_.Top + Metrics_.BandHeight;
    int32_t left = ColumnLeft(column);
    return win::Rect(left, top, left + ColumnWidth(column), top + Metrics_.HeaderHeight);
}

win::TRect TdxTreeListLayout::RowRect(const TdxTreeListNode* node) const {
    int32_t row = Model_.RowIndex(node);
    if (row < 0) return {};
    int32_t top = RowsTop() + (row - Model_.TopIndex()) * Metrics_.RowHeight;
    // Rows scrolled off above the top have no rectangle, but a last row that is only partly
    // visible keeps its full height.
    if (top < RowsTop() || top >= Client_.Bottom) return {};
    return win::Rect(Client_.Left, top, Client_.Right, top + Metrics_.RowHeight);
}

win::TRect TdxTreeListLayout::CellRect(const TdxTreeListNode* node, int32_t column) const {
    win::TRect row = RowRect(node);
    if (row.IsEmpty() || column < 0 || column >= Model_.ColumnCount()) return {};
    int32_t left = ColumnLeft(column);
    return win::Rect(left, row.Top, left + ColumnWidth(column), row.Bottom);
}

int32_t TdxTreeListLayout::IndentWidth(const TdxTreeListNode* node) const {
    // With toShowRoot even level 0 is indented: level 2 at an indent of 16 gives 48, without it
    // 32.
    int32_t steps = node->Level() + (Model_.HasOption(toShowRoot) ? 1 : 0);
    return steps * Metrics_.Indent;
}

win::TRect TdxTreeListLayout::PartRect(const TdxTreeListNode* node, TdxTreeListHitPart part) const {
    win::TRect cell = CellRect(node, 0);
    if (cell.IsEmpty()) return {};
    int32_t x = cell.Left + IndentWidth(node);
    auto slot = [&](int32_t width) {
        return win::Rect(x, cell.Top, std::min(x + width, cell.Right), cell.Bottom);
    };
    // The button sits in the last indent step, left of x, so a node without an indent has no room
    // for one.
    bool hasButton = Model_.HasOption(toShowButtons) && node->HasChildren() && IndentWidth(node) > 0;
    bool hasState = Metrics_.StateImageWidth > 0 && node->StateIndex >= 0;
    switch (part) {
    case htButton:
        return hasButton ? win::Rect(x - Metrics_.Indent, cell.Top, x, cell.Bottom) : win::TRect{};
    case htStateIcon:
        return hasState ? slot(Metrics_.StateImageWidth) : win::TRect{};
    default:
        break;
    }
    // From here x moves right past each slot in use, so the order is state image, image, then
    // label.
    if (hasState) x += Metrics_.StateImageWidth;
    if (part == htIcon) return Metrics_.ImageWidth > 0 ? slot(Metrics_.ImageWidth) : win::TRect{};
    x += Metrics_.ImageWidth;
    if (part == htLabel)
        return x < cell.Right ? win::Rect(x, cell.Top, cell.Right, cell.Bottom) : win::TRect{};
    return {};
}

TdxTreeListHitInfo TdxTreeListLayout::HitTest(win::TPoint p) const {
    TdxTreeListHitInfo info;
    if (!Client_.Contains(p)) return info;
    int32_t columnsRight = ColumnLeft(Model_.ColumnCount());
    for (int32_t column = 0; column < Model_.ColumnCount(); ++column) {
        int32_t left = ColumnLeft(column);
        if (p.X >= left && p.X < left + ColumnWidth(column)) info.Column = column;
    }
    if (p.Y < Client_.Top + Metrics_.BandHeight) {
        info.Part = htBandHeader;
        return info;
    }
    if (p.Y < RowsTop()) {
        info.Part = info.Column >= 0 ? htColumnHeader : htNowhere;
        return info;
    }
    if (Metrics_.RowHeight <= 0) return info;
    TdxTreeListNode* node = Model_.Rows(Model_.TopIndex() + (p.Y - RowsTop()) / Metrics_.RowHeight);
    // Below the last row or right of the columns no part is hit and the column is cleared.
    if (node == nullptr || p.X >= columnsRight) {
        // Whole-row selection makes the rest of the row part of it.
        if (Model_.HasOption(toRowSelect)) info.Node = node;
        info.Column = -1;
        return info;
    }
    info.Node = node;
    if (info.Column > 0) {
        info.Part = htLabel;
        return info;
    }
    for (TdxTreeListHitPart part : {htButton, htStateIcon, htIcon, htLabel}) {
        if (PartRect(node, part).Contains(p)) {
            info.Part = part;
            return info;
        }
    }
    // Reached in column 0 when no part contains the point, such as the indent left of the button.
    info.Part = htIndent;
    return info;
}

} // namespace ui::packs
