// Reals of the command parameters: decimal text with "." only, as the whole value.
#include "server/CommandParameters.h"

#include <gtest/gtest.h>

#include <string>

using namespace plotwise;

TEST(RealParameter, TakesOnlyAWholeFiniteNumber) {
    struct Case {
        const char* text;
        bool converts;
        double value;
    };
    // Signs, an exponent and surrounding spaces are accepted. A comma, a unit, a second sign,
    // hexadecimal text and the words for infinity and not-a-number are refused, and so is 1e400,
    // which exceeds the range of a double.
    const Case cases[] = {
        {"2", true, 2.0},  {"-0.5", true, -0.5}, {"+1.5e-1", true, 0.15}, {" .25 ", true, 0.25},
        {"2,5", false, 0}, {"0.1mm", false, 0},  {"", false, 0},          {"+-1", false, 0},
        {"inf", false, 0}, {"nan", false, 0},    {"1e400", false, 0},     {"0x10", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string parameters = std::string("Scale=") + c.text;
        // The lower-case name also checks that names are matched without regard to case.
        const std::optional<double> whole = WholeRealParameter(parameters.c_str(), "scale");
        ASSERT_EQ(whole.has_value(), c.converts);
        // Refused texts carry 0 in the table because RealParameter falls back to its default,
        // which is 0 unless the caller passes another.
        EXPECT_EQ(RealParameter(parameters.c_str(), "Scale"), c.value);
    }
    EXPECT_FALSE(WholeRealParameter("Other=1", "Scale"));
    EXPECT_EQ(RealParameter("Other=1", "Scale", 1.0), 1.0);
}
