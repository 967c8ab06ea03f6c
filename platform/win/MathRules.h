#pragma once
// The platform's integer arithmetic the system relies on.
#include "platform/win/WinTypes.h"

namespace win {

// a * b / c computed in 64 bits and rounded to the nearest, halves away from zero (so
// MulDiv(1, 1, 2) is 1 and MulDiv(-1, 1, 2) is -1). Division by zero, and a result outside
// the 32-bit range, answer -1, as the platform does.
int32_t MulDiv(int32_t a, int32_t b, int32_t c);

} // namespace win
