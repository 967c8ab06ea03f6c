#pragma once
// The D-code filter as typed: D-codes and inclusive ranges separated by commas ("10,12,20-30").
#include <cstdint>
#include <string_view>
#include <vector>

namespace dialogs {

inline constexpr int32_t kDCodeFilterSize = 9993; // by D-code - 10
inline constexpr int32_t kFirstFilterDCode = 10, kLastFilterDCode = 10000;

// Sets the entries of the D-codes named in Text (those from 10 to 10000; others are passed
// over) and never clears one. Reading stops at the first fault - a character other than a
// digit, "-" or ",", a leading "-", two hyphens or two commas in a row - and the answer is
// false, meaning the field is to be cleared; what was read before it stays set.
bool ApplyDCodeFilterText(std::string_view Text, std::vector<int32_t>& Filter);

} // namespace dialogs
