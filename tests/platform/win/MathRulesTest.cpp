/*
 * Checks MulDiv against a table of rounding, sign and range cases.
 */
#include "platform/win/MathRules.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(MulDiv, RoundsHalvesAwayFromZero) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    struct Case {
        int32_t A, B, C, Expected;
    };
    // -1 * 1 / 2 is -0.5 and gives -1, while 1 / 3 gives 0. A zero divisor or a result that does
    // not fit returns -1. kMax * 2 / 2 still gives kMax, so the product needs more than 32 bits.
    const Case cases[] = {
        {1, 1, 2, 1},
        {-1, 1, 2, -1},
        {1, -1, 2, -1},
        {-1, -1, 2, 1},
        {1, 1, -2, -1},
        {3, 1, 2, 2},
        {5, 1, 2, 3},
        {1, 1, 3, 0},
        {2, 1, 3, 1},
        {-2, 1, 3, -1},
        {8, 75, 4, 150},
        {8, 13, 8, 13},
        {255, 100, 255, 100},
        {1, 0, 5, 0},
        {7, 7, 0, -1},
        {0, 0, 0, -1},
        {kMax, 2, 2, kMax},
        {kMax, 2, 1, -1},
        {kMin, 1, 1, kMin},
        {kMin, -1, 1, -1},
        {kMax, kMax, kMax, kMax},
        {65536, 65536, 65536, 65536},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.A << " * " << c.B << " / " << c.C);
        EXPECT_EQ(win::MulDiv(c.A, c.B, c.C), c.Expected);
    }
}

} // namespace
