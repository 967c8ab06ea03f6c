#pragma once
// The bands and columns of a tree list. A column's sort direction only records the order; the
// list (TreeListModel.h) decides when the nodes are put into it.
#include <cstdint>
#include <string>

namespace ui::packs {

enum TdxTreeListColumnSort { csNone, csUp, csDown };

struct TdxTreeListBand {
    std::string Caption;
    int32_t Width = 0;
};

struct TdxTreeListColumn {
    std::string Caption;
    int32_t Width = 100;
    int32_t BandIndex = 0;
    TdxTreeListColumnSort Sorted = csNone;
};

} // namespace ui::packs
