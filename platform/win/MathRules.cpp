/*
 * Multiplies in 64 bits, where the product of two 32-bit numbers always fits, then divides and
 * rounds.
 */
#include "platform/win/MathRules.h"

#include <cstdlib>
#include <limits>

namespace win {

int32_t MulDiv(int32_t a, int32_t b, int32_t c) {
    if (c == 0) return -1;
    int64_t product = int64_t(a) * b;
    // Division truncates toward zero: 7 * 3 / 2 gives 10 with remainder 1, which the rounding
    // makes 11.
    int64_t quotient = product / c;
    int64_t remainder = product % c;
    // Halves and more go away from zero.
    if (2 * std::llabs(remainder) >= std::llabs(int64_t(c))) quotient += ((product < 0) != (c < 0)) ? -1 : 1;
    if (quotient > std::numeric_limits<int32_t>::max() || quotient < std::numeric_limits<int32_t>::min())
        return -1;
    return int32_t(quotient);
}

} // namespace win
