#pragma once
// The natural text order of the system's lists and sorters: digit runs compare as numbers.
#include <cstdint>
#include <string_view>

namespace dialogs {

// -1, 0 or 1. When both texts hold a digit, blanks are ignored and digit runs compare as numbers
// of their last 8 digits ("Layer2" before "Layer10"); otherwise the texts compare as they are.
// Letters a to z compare without regard to case; all other bytes by their value.
// The order is not transitive for every mix of texts with and without digits, so sort with a
// merge sort (std::stable_sort), which stays in range whatever the comparison answers.
int32_t NaturalCompareText(std::string_view A, std::string_view B);

// The comparison of the fallback branch: ASCII letters folded, bytes unsigned, shorter first.
int32_t CompareTextCI(std::string_view A, std::string_view B);

} // namespace dialogs
