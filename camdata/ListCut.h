#pragma once
// Comma-separated lists (layer numbers, layer names) that must fit a text of limited length.
#include <cstddef>
#include <string>
#include <string_view>

namespace dialogs {

// The list itself when it fits in Limit characters; else its longest run of whole entries that
// fits, cut before a comma. A cut through an entry would turn "12" into "1" or "top_cu" into
// "top", naming an entry nobody chose.
std::string CutListAtWholeEntry(std::string_view List, size_t Limit);

} // namespace dialogs
