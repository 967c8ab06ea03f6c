// Reals of the command parameters: decimal text with "." only, as the whole value.
#include "server/CommandParameters.h"

#include <gtest/gtest.h>

// RealValue answers an empty optional for text it refuses, so the value column counts only where
// converts is true; 1e400 is refused because it overflows a double.
TEST(RealParameter, TakesOnlyAWholeFiniteNumber) {
    struct Case {
        const char* text;
        bool converts;
        double value;
    };
    const Case cases[] = {
        {"2", true, 2.0},  {"-0.5", true, -0.5}, {"+1.5e-1", true, 0.15}, {".25", true, 0.25},
        {"2,5", false, 0}, {"0.1mm", false, 0},  {"", false, 0},          {"+-1", false, 0},
        {"inf", false, 0}, {"nan", false, 0},    {"1e400", false, 0},     {"0x10", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<double> value = RealValue(c.text);
        ASSERT_EQ(value.has_value(), c.converts);
        if (value) {
            EXPECT_EQ(*value, c.value);
        }
    }
    // RealParameter turns refused text into 0.0, finds the name in either case and ignores blanks
    // around the value.
    EXPECT_EQ(RealParameter("Scale=abc", "Scale"), 0.0);
    EXPECT_EQ(RealParameter("Scale= 1.25 ", "scale"), 1.25);
}
