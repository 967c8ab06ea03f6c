// The NC header as the export dialog generates it from the number format and the tools.
#include "dialogs/output/nc/NCHeader.h"

#include <gtest/gtest.h>

namespace dialogs {
namespace {

using Lines = std::vector<std::string>;

// A tool list held by the test: tools 1 to 99, the given ones set.
struct Tools {
    // Reserve comes first because the items are then assigned by tool number, which needs the
    // slots to exist.
    Tools(std::initializer_list<std::pair<int32_t, TNCToolRecord>> tools) {
        list.List.Reserve(kToolUpperBound);
        for (const auto& [number, tool] : tools) list.List.Items[size_t(number)] = tool;
    }
    // Hands out a reference to the member, so a temporary Tools serves only within the expression
    // that creates it.
    operator const TCAMMillList&() const { return list; }
    TCAMMillList list;
};

TNCToolRecord Tool(double size, double comp = 0, double feed = 0, double speed = 0, double z = 0) {
    TNCToolRecord t;
    t.Size = size, t.Comp = comp, t.Feed = feed, t.Speed = speed, t.ZAxis = z;
    return t;
}

TGerbSettings Format(int32_t units, int32_t zero, int32_t lead = 2, int32_t trail = 4) {
    TGerbSettings s;
    s.Units = units, s.Zero = zero, s.Lead = lead, s.Trail = trail;
    return s;
}

TEST(NCHeader, OneDrillToolInEitherUnits) {
    const Tools tools({{1, Tool(320)}});
    // Size 320 is 0.0320 inch, times 25.4 is 0.8128 mm. The boolean asks for a drill header.
    EXPECT_EQ(NCHeaderLines(Format(0, 0), tools, true),
              (Lines{"G92", "M48", "INCH,TZ", "FMAT,2", "T01C0.0320", "DETECT,ON", "%"}));
    EXPECT_EQ(NCHeaderLines(Format(1, 0), tools, true),
              (Lines{"G92", "M48", "METRIC,TZ", "FMAT,2", "T01C0.8128", "DETECT,ON", "%"}));
    EXPECT_EQ(NCHeaderText(NCHeaderLines(Format(0, 0), tools, true), 512),
              "G92\r\nM48\r\nINCH,TZ\r\nFMAT,2\r\nT01C0.0320\r\nDETECT,ON\r\n%\r\n");
}

TEST(NCHeader, UnitsLineFollowsTheZeroMode) {
    const Tools none({});
    // Zero mode 2 leaves zeros in place, so the units line has no suffix.
    for (auto [zero, line] : {std::pair{0, "INCH,TZ"}, {1, "INCH,LZ"}, {2, "INCH"}})
        EXPECT_EQ(NCHeaderLines(Format(0, zero), none, true)[2], line) << zero;
    EXPECT_EQ(NCHeaderLines(Format(1, 2), none, true)[2], "METRIC");
}

TEST(NCHeader, ToolLinesCarryFeedSpeedAndAZWordWithTrailingZeros) {
    struct Case {
        TGerbSettings format;
        TNCToolRecord tool;
        const char* line;
    };
    // Z is scaled by the digits after the point and padded to all digits: 500 is 0.05 inch, with
    // format 2.4 that is 500, written 000500. The feed 12.4 loses its fraction.
    const Case cases[] = {
        {Format(0, 1), Tool(320, 0, 12.4, 30000, 500), "T01C0.0320F12S30000Z000500"},
        {Format(0, 0), Tool(320, 0, 0, 0, 500), "T01C0.0320"},                // no Z word without Zero 1
        {Format(1, 1, 3, 3), Tool(393.7, 0, 0, 0, 100), "T01C1.0000Z000254"}, // 100 x 0.1 x 25.4
        {Format(0, 1, 2, 7), Tool(320, 0, 0, 0, 500), "T01C0.0320Z0"},        // Trail 7 has no scale
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(NCHeaderLines(c.format, Tools({{1, c.tool}}), true)[4], c.line);
    }
}

TEST(NCHeader, MillFilesListCompensationsAndSkipEmptyTools) {
    // Tool 5 has only a compensation and gets a CP line but no T line; tool 3 has only a size and
    // gets the reverse.
    const Tools tools({{1, Tool(320, 100)}, {3, Tool(930)}, {5, Tool(0, 50)}});
    EXPECT_EQ(NCHeaderLines(Format(0, 0), tools, false),
              (Lines{"G92", "M48", "INCH,TZ", "FMAT,2", "CP,1,0.0100", "CP,5,0.0050", "T01C0.0320",
                     "T03C0.0930", "DETECT,ON", "%"}));
    // In a drill header the compensations are left out, so the first tool follows FMAT directly.
    EXPECT_EQ(NCHeaderLines(Format(0, 0), tools, true)[4], "T01C0.0320");
}

TEST(NCHeader, TextStopsAtTheLastWholeLineThatFits) {
    // Each of the first two lines takes five characters with its line break. Together they fill
    // the limit of 10 exactly, and INCH is dropped whole.
    EXPECT_EQ(NCHeaderText({"G92", "M48", "INCH"}, 10), "G92\r\nM48\r\n");
    EXPECT_EQ(NCHeaderText({"G92", "M48"}, 10), "G92\r\nM48\r\n");
}

} // namespace
} // namespace dialogs
