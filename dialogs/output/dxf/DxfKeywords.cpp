/*
 * Finds a keyword row by scanning kDxfKeywords, returning a pointer into that constant table.
 */
#include "dialogs/output/dxf/DxfKeywords.h"

namespace dialogs {

const TDxfKeyword* FindDxfKeyword(std::string_view Name) {
    for (const TDxfKeyword& row : kDxfKeywords)
        if (row.Keyword == Name || row.Key == Name) return &row;
    return nullptr;
}

} // namespace dialogs
