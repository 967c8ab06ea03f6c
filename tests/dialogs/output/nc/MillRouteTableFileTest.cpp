// Mill/route table files as text: what a save writes and how the lines of older and odd files
// read back.
#include "dialogs/output/nc/MillRouteTableFile.h"

#include <gtest/gtest.h>

#include <cstring>

namespace dialogs {
namespace {

// Record units per displayed unit: a size of 320 divided by 10000 is written as 0.0320 inch, and
// reading multiplies by the same factor.
constexpr double kInch = 10000;

// One slot more than the highest tool number, so that a tool's number is its index; slot 0 belongs
// to no tool.
std::vector<TNCToolRecord> EmptyTools() {
    return std::vector<TNCToolRecord>(size_t(kToolUpperBound) + 1);
}

// Four heading lines come before the tools: title, version, column names and a rule of 58 dashes.
// The version has to be the second line.
std::vector<std::string> FileOf(int32_t version, std::vector<std::string> toolLines) {
    std::vector<std::string> lines{"PlotwiseVyro Mill/Route Table Settings", "VER=" + std::to_string(version),
                                   "TOOL=#,SIZE,COMP,FEED,SPEED,ZAXIS,TAB,DCODE,PLATE,COMMENTS",
                                   std::string(58, '-')};
    lines.insert(lines.end(), toolLines.begin(), toolLines.end());
    return lines;
}

TEST(MillRouteTableFile, WritesEveryToolInDisplayUnits) {
    auto tools = EmptyTools();
    tools[1].Size = 320, tools[1].Comp = 350, tools[1].Feed = 12.5, tools[1].Speed = 30000;
    tools[1].ZAxis = 100, tools[1].Tab = 2, tools[1].DCode = 9500, tools[1].Plate = 0;
    std::strcpy(tools[1].Comments.data(), "Via");
    const auto lines = MillRouteTableLines(tools, kInch);
    // All 99 tools are written, empty ones included, after the four heading lines.
    ASSERT_EQ(lines.size(), 4u + 99u);
    EXPECT_EQ(lines[0], "PlotwiseVyro Mill/Route Table Settings");
    EXPECT_EQ(lines[1], "VER=2");
    EXPECT_EQ(lines[3], std::string(58, '-'));
    EXPECT_EQ(lines[4], "TOOL=1,0.0320,0.0350,12.500000,30000.000000,0.0100,2.000000,9500,0,Via");
    // Size, compensation and Z are scaled and get four decimals. Feed, speed and tab are written
    // unscaled with six.
    EXPECT_EQ(lines[5], "TOOL=2,0.0000,0.0000,0.000000,0.000000,0.0000,0.000000,0,1, ");
    // An untouched record shows its defaults: plated flag 1 and a comment of one blank.
    EXPECT_EQ(MillRouteTableLines(tools, 393.7)[4].substr(0, 20), "TOOL=1,0.8128,0.8890");
}

TEST(MillRouteTableFile, ReadsToolLinesByVersion) {
    struct Case {
        int32_t version;
        const char* line;
        double size;
        int32_t dcode, plate;
        const char* comment;
    };
    // Version 2 takes everything after the ninth comma as the comment, further commas included.
    // Version 1 stops after the D-code, so the plated flag is 1 and the comment empty whatever
    // follows. Version 0, or a size that is no number, leaves the defaults, recognisable by the
    // comment of one blank.
    const Case cases[] = {
        {2, "TOOL=3,0.0320,0.0320,10.0,20000.0,0.0100,0.0,9500,0,Via Holes", 320, 9500, 0, "Via Holes"},
        {2, "TOOL=3,0.0320,0.0320,10.0,20000.0,0.0100,0.0,9500,0,Via,Holes", 320, 9500, 0, "Via,Holes"},
        {2, "TOOL=3,0.0320,0.0320,10.0,20000.0,0.0100,0.0,9500,0,Drill, Via, 2x", 320, 9500, 0,
         "Drill, Via, 2x"},
        {1, "TOOL=3,0.0320,0.0320,10.0,20000.0,0.0100,0.0,9500,0,Via", 320, 9500, 1, ""},
        {1, "TOOL=3,0.0320,0.0320,10.0,20000.0,0.0100,0.0,9500", 320, 9500, 1, ""},
        {2, "TOOL=3,0.0320,0.0320,10.0,20000.0,0.0100,0.0,9500,0", 320, 9500, 0, ""},
        {0, "TOOL=3,0.0320,0.0320,10.0,20000.0,0.0100,0.0,9500,0,Via", 0, 0, 1, " "},
        {2, "TOOL=3,abc,0.0320", 0, 0, 1, " "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        auto tools = EmptyTools();
        ASSERT_EQ(ReadMillRouteTableLines(FileOf(c.version, {c.line}), kInch, tools), TMillRouteRead::Read);
        EXPECT_NEAR(tools[3].Size, c.size, 1e-9);
        EXPECT_EQ(tools[3].DCode, c.dcode);
        EXPECT_EQ(tools[3].Plate, c.plate);
        EXPECT_STREQ(tools[3].Comments.data(), c.comment);
        // The tool named by the line is marked as modified even when none of its values could be
        // used; its neighbour is not.
        EXPECT_EQ(tools[3].Modified, 1);
        EXPECT_EQ(tools[2].Modified, 0);
    }
}

TEST(MillRouteTableFile, VersionIsTheOneCharacterAfterTheEqualsSign) {
    auto tools = EmptyTools();
    auto lines = FileOf(2, {"TOOL=1,0.0320,0.0320,10.0,20000.0,0.0100,0.0,9500,0,Via"});
    lines[1] = "VER=10"; // version 1: no plated flag, no comment
    ASSERT_EQ(ReadMillRouteTableLines(lines, kInch, tools), TMillRouteRead::Read);
    EXPECT_EQ(tools[1].Plate, 1);
    EXPECT_STREQ(tools[1].Comments.data(), "");
    // Nothing after the sign, no sign, and a character that is no digit. Each is refused before
    // any tool line is read, so the table stays untouched.
    for (const char* bad : {"VER=", "VERSION", "VER=x2"}) {
        lines[1] = bad;
        auto untouched = EmptyTools();
        EXPECT_EQ(ReadMillRouteTableLines(lines, kInch, untouched), TMillRouteRead::BadVersion) << bad;
        EXPECT_EQ(untouched[1].Modified, 0) << bad;
    }
    // A file that ends before its second line has no version and is refused the same way.
    EXPECT_EQ(ReadMillRouteTableLines({"title only"}, kInch, tools), TMillRouteRead::BadVersion);
}

TEST(MillRouteTableFile, SkipsToolsOutsideTheTable) {
    auto tools = EmptyTools();
    // Tools 0 and 100 and the empty line are passed over without failing the read, and tool 99
    // after them is still stored.
    ASSERT_EQ(
        ReadMillRouteTableLines(FileOf(2, {"TOOL=0,1,1,1,1,1,1,9500,0,x", "TOOL=100,1,1,1,1,1,1,9500,0,x", "",
                                           "TOOL=99,0.0100,0,0,0,0,0,9501,1,Last"}),
                                kInch, tools),
        TMillRouteRead::Read);
    EXPECT_EQ(tools[0].Modified, 0);
    EXPECT_EQ(tools[99].DCode, 9501);
}

TEST(MillRouteTableFile, WhatIsWrittenReadsBackTheSame) {
    auto tools = EmptyTools();
    // These sizes are whole multiples of 1/10000 inch, so four decimals hold them exactly (250 is
    // 0.0250) and the comparison below can be strict.
    tools[7].Size = 250, tools[7].Comp = 250, tools[7].Feed = 8, tools[7].ZAxis = 40, tools[7].DCode = 9502;
    tools[7].Plate = 0;
    std::strcpy(tools[7].Comments.data(), "Slots, 2 Passes");
    auto back = EmptyTools();
    ASSERT_EQ(ReadMillRouteTableLines(MillRouteTableLines(tools, kInch), kInch, back), TMillRouteRead::Read);
    EXPECT_DOUBLE_EQ(back[7].Size, 250);
    EXPECT_DOUBLE_EQ(back[7].ZAxis, 40);
    EXPECT_EQ(back[7].Plate, 0);
    EXPECT_STREQ(back[7].Comments.data(), "Slots, 2 Passes");
    // The single blank of an untouched tool survives the round trip as well and does not turn into
    // an empty comment.
    EXPECT_STREQ(back[8].Comments.data(), " ");
}

} // namespace
} // namespace dialogs
