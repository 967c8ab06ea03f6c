#pragma once
// Range texts of the selection filter: numbers and ranges separated by commas, each may be
// excluded with a leading "!"; an empty text stands for all.
#include <string_view>

namespace dialogs {

// Only the characters a range text can hold, no doubled separator and no leading "-" or ",".
bool IsValidRangeText(std::string_view Text);

} // namespace dialogs
