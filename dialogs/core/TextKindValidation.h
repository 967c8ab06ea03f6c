#pragma once
// What the input box accepts, by text kind:
//   0 any text, the empty one included;
//   1 a name: 1 to 64 of a-z (lower case only), 0-9, "_", "+", "-", ".", not starting with
//     "+", "-" or ".", with at most one ".";
//   2 a number that may be negative: digits, at least one, a "-" only in front, at most one ".";
//   3 a non-negative number: not empty, digits and at most one ".";
//   any other kind: any non-empty text.
#include <cstdint>
#include <string_view>

namespace dialogs {

bool ValidateTextKind(std::string_view Text, int32_t Kind);

} // namespace dialogs
