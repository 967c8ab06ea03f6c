#include "dialogs/core/TextKindValidation.h"

#include <algorithm>

namespace dialogs {
namespace {

constexpr size_t kNameLimit = 64;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || IsDigit(c) || c == '_' || c == '+' || c == '-' || c == '.';
}

bool AtMostOnePoint(std::string_view text) {
    return std::count(text.begin(), text.end(), '.') <= 1;
}

bool IsName(std::string_view text) {
    if (text.empty() || text.size() > kNameLimit) return false;
    if (text.front() == '+' || text.front() == '-' || text.front() == '.') return false;
    return std::all_of(text.begin(), text.end(), IsNameCharacter) && AtMostOnePoint(text);
}

// Digits with at most one ".", and at least one digit when asked.
bool IsUnsignedNumber(std::string_view text, bool needsDigit) {
    if (text.empty()) return false;
    const bool characters =
        std::all_of(text.begin(), text.end(), [](char c) { return IsDigit(c) || c == '.'; });
    return characters && AtMostOnePoint(text) &&
           (!needsDigit || std::any_of(text.begin(), text.end(), IsDigit));
}

// A minus sign counts only in front, and a number needs a digit: "12-", "-" and "-." are no
// numbers.
bool IsSignedNumber(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    return IsUnsignedNumber(text, true);
}

} // namespace

bool ValidateTextKind(std::string_view Text, int32_t Kind) {
    switch (Kind) {
    case 0:
        return true;
    case 1:
        return IsName(Text);
    case 2:
        return IsSignedNumber(Text);
    case 3:
        return IsUnsignedNumber(Text, false);
    default:
        return !Text.empty();
    }
}

} // namespace dialogs
