/*
 * Converts reals to 64-bit integers and appends numbers to a text with std::to_chars, which takes
 * no account of the locale.
 */
#include "dialogs/output/gerber/GerberNumbers.h"

#include <charconv>
#include <cmath>

namespace dialogs {

int64_t RoundEven(double value) {
    if (std::isnan(value)) return 0;
    // The limit lies below 2^63, so neither cast can overflow, and infinities stop here too.
    constexpr double limit = 9.0e18;
    if (value >= limit) return static_cast<int64_t>(limit);
    if (value <= -limit) return -static_cast<int64_t>(limit);
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int64_t>(std::nearbyint(value));
}

void AppendInteger(std::string& text, int64_t value) {
    char digits[24];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
    text.append(digits, end);
}

void AppendFixed(std::string& text, double value, int Decimals) {
    char digits[400];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, Decimals);
    if (ec == std::errc()) text.append(digits, end);
}

} // namespace dialogs
