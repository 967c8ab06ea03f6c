/*
 * Checks a range text character by character, looking at most one character back, without reading
 * the numbers or comparing the ends of a range.
 */
#include "dialogs/editing/selection/RangeText.h"

namespace dialogs {
namespace {

bool IsRangeChar(char c) {
    return c == '!' || c == ',' || c == '-' || (c >= '0' && c <= '9');
}

bool IsDoubledSeparator(char previous, char c) {
    return previous == c && (c == '-' || c == ',' || c == '!');
}

} // namespace

bool IsValidRangeText(std::string_view Text) {
    if (Text.empty()) return true;
    if (Text.front() == '-' || Text.front() == ',') return false;
    for (size_t i = 0; i < Text.size(); ++i) {
        if (!IsRangeChar(Text[i])) return false;
        // "1,,3" fails at the second comma, while "1,!3" passes because the neighbours differ.
        if (i > 0 && IsDoubledSeparator(Text[i - 1], Text[i])) return false;
    }
    return true;
}

} // namespace dialogs
