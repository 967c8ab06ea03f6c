#pragma once
// Small text rules the layer grids share.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace dialogs {

// Nothing but blanks (or nothing at all).
inline bool IsBlankText(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// A row number as the fixed column shows it: "%2d".
inline std::string RowNumberText(int32_t row) {
    char text[16];
    std::snprintf(text, sizeof text, "%2d", row);
    return text;
}

} // namespace dialogs
