// The lines of DXF settings files that older files and hand edits bring.
#include "dialogs/output/dxf/DxfSettingsFile.h"

#include <gtest/gtest.h>

namespace dialogs {
namespace {

// After the first two fields the members follow in pairs, and each pair gains "0.0": "a,b,c,d,e,f"
// has the pairs c,d and e,f. A last member without its second field still gets a spread, while a
// line with no member stays as it is.
TEST(DxfSettingsFile, MergeLinesOfVersion0GetTheSpreadAfterEachMember) {
    struct Case {
        const char* line;
        const char* converted;
    } cases[] = {
        {"a,b,c,d,e,f", "a,b,c,d,0.0,e,f,0.0"},
        {"a,b,c", "a,b,c,0.0"},
        {"a,b,c,d,e", "a,b,c,d,0.0,e,0.0"},
        {"a,b", "a,b"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(MergeLineWithSpread(c.line), c.converted) << c.line;
}

// The fields are split at tabs, and what follows the fourth tab is the custom text, further tabs
// included. That tab may be missing, but both sizes must be there and be real numbers, so "nan" is
// refused like "sixty".
TEST(DxfSettingsFile, ApertureLinesNeedAWholeIndexAndTwoSizes) {
    struct Case {
        const char* line;
        bool taken;
        int32_t index;
        double x, y;
        const char* custom;
    } cases[] = {
        {"5\tRound\t0.127\t0.127\t", true, 5, 0.127, 0.127, ""},
        {"7\tCustom\t1e2\t250.5\tPAD*1,2\tmore", true, 7, 100, 250.5, "PAD*1,2\tmore"},
        {"8\tSquare\t60\t60", true, 8, 60, 60, ""},
        {"8.5\tSquare\t60\t60\t", false, 0, 0, 0, ""},
        {"9\tSquare\tsixty\t60\t", false, 0, 0, 0, ""},
        {"9\tSquare\tnan\t60\t", false, 0, 0, 0, ""},
        {"9\tSquare\t60", false, 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::optional<TDxfApertureLine> line = ParseDxfApertureLine(c.line);
        ASSERT_EQ(line.has_value(), c.taken);
        // A refused line has nothing more to compare; the zeros in its case only fill the struct.
        if (!line) continue;
        EXPECT_EQ(line->Index, c.index);
        EXPECT_EQ(line->X, c.x);
        EXPECT_EQ(line->Y, c.y);
        EXPECT_EQ(line->Custom, c.custom);
    }
}

} // namespace
} // namespace dialogs
