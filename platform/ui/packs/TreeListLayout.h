#pragma once
// Where a tree list's parts lie in its client area: the band and column headers at the top,
// then one row per shown node from the first visible one. Within the first column a row holds
// the indent (one step per level, plus one for top-level nodes while the root is shown; the
// expand button sits in the last step of a node with children when buttons are shown), the
// state image when the list has state images and the node a state index, the image when the
// list has images, then the text. Further columns hold text only. With toAutoWidth the columns
// are stretched to fill the client width. Right of the columns a row is nowhere, but with
// toRowSelect the hit still names its node.
#include "platform/ui/packs/TreeListModel.h"
#include "platform/win/WinTypes.h"

namespace ui::packs {

struct TdxTreeListMetrics {
    int32_t BandHeight = 17;   // 0 hides the band header
    int32_t HeaderHeight = 17; // 0 hides the column header
    int32_t RowHeight = 17;
    int32_t Indent = 16;
    int32_t StateImageWidth = 0; // 0 when the list has no state images
    int32_t ImageWidth = 0;      // 0 when the list has no images
};

enum TdxTreeListHitPart {
    htNowhere,
    htBandHeader,
    htColumnHeader,
    htIndent,
    htButton,
    htStateIcon,
    htIcon,
    htLabel
};

struct TdxTreeListHitInfo {
    TdxTreeListNode* Node = nullptr;
    TdxTreeListHitPart Part = htNowhere;
    int32_t Column = -1;
};

class TdxTreeListLayout {
public:
    TdxTreeListLayout(const TdxTreeListModel& model, const TdxTreeListMetrics& metrics, win::TRect client)
        : Model_(model), Metrics_(metrics), Client_(client) {}

    int32_t RowsTop() const { return Client_.Top + Metrics_.BandHeight + Metrics_.HeaderHeight; }
    // Whole rows that fit below the headers (at least 1).
    int32_t PageRows() const;
    int32_t ColumnLeft(int32_t column) const;
    int32_t ColumnWidth(int32_t column) const;
    win::TRect HeaderRect(int32_t column) const;
    // Empty when the node is not shown or lies outside the client area.
    win::TRect RowRect(const TdxTreeListNode* node) const;
    win::TRect CellRect(const TdxTreeListNode* node, int32_t column) const;
    // The rectangle of one part of the node's row (htButton, htStateIcon, htIcon, htLabel);
    // empty when the row has no such part.
    win::TRect PartRect(const TdxTreeListNode* node, TdxTreeListHitPart part) const;
    TdxTreeListHitInfo HitTest(win::TPoint p) const;

private:
    const TdxTreeListModel& Model_;
    TdxTreeListMetrics Metrics_;
    win::TRect Client_;

    int32_t TotalColumnWidth() const;
    int32_t IndentWidth(const TdxTreeListNode* node) const;
};

} // namespace ui::packs
