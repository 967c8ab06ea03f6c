/*
 * Checks helper functions that convert units, read and write size and number texts, pick apart
 * D-code, block and file names, and do point and rectangle arithmetic. The larger tests run a
 * local table of inputs and expected results through one helper, and no state passes from one test
 * to the next. Helpers that answer through reference arguments are given stale values first, so an
 * output left unwritten shows up. Some expected values look odd, such as truncated coordinates and
 * dropped list entries; they are the required results, and a helper that rounds or parses more
 * kindly fails here.
 */
#include "camdata/QuillonUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

using namespace dialogs;

TEST(QuillonUtils, ConvertsUserUnits) {
    // Both results lie 0.1 above the plain product: 1.0 * 393.7 + 0.1 = 393.8 for metric, and 0.5
    // * 10000 + 0.1 = 5000.1 for inches.
    EXPECT_DOUBLE_EQ(UserToInternal(true, 1.0), 393.8);
    EXPECT_DOUBLE_EQ(UserToInternal(false, 0.5), 5000.1);
}

TEST(QuillonUtils, FormatsSizeTexts) {
    struct Case {
        bool metric;
        double x, y;
        const char* text;
    };
    // Metric values drop to a multiple of 0.00254. For 1.0 that is 393 steps, 0.99822, printed as
    // 0.9982; the second snap finds only 392 whole steps in that text, 0.99568, and prints 0.9957.
    // Inch values are just rounded to four decimals.
    const Case cases[] = {
        {true, 1.0, 2.0, "0.9957:1.9990"}, // two snaps below 1.0: the printed text is snapped again
        {false, 0.25, 1.0 / 3, "0.2500:0.3333"},
        {true, 0.0, 0.00254, "0.0000:0.0000"}, // one step prints 0.0025, which snaps to 0
    };
    for (const Case& c : cases) {
        std::string text;
        FormatSizeText(c.metric, text, c.x, c.y);
        EXPECT_EQ(text, c.text);
    }

    struct PairCase {
        bool metric, mils, convert;
        double x, y, factor;
        const char* text;
    };
    // The factor counts only when convert is set: 100 * 10 / 10000 is 0.1 inch, shown as 2.5400,
    // 100.000 or 0.1000. Without it 1.5 stays 1.5, and mils merely cuts the decimals from four to
    // three.
    const PairCase pairs[] = {
        {false, false, false, 1.5, 2.0, 10, "1.5000:2.0000"},
        {false, true, false, 1.5, 2.0, 10, "1.500:2.000"},
        {true, true, true, 100, 200, 10, "2.5400:5.0800"}, // metric wins over mils
        {false, true, true, 100, 200, 10, "100.000:200.000"},
        {false, false, true, 100, 200, 10, "0.1000:0.2000"},
    };
    for (const PairCase& c : pairs) {
        std::string text;
        FormatSizePair(c.metric, c.mils, c.convert, c.x, c.y, c.factor, text);
        EXPECT_EQ(text, c.text);
    }
}

TEST(QuillonUtils, ParsesSizeAndIdPairs) {
    struct SizeCase {
        const char* text;
        double x, y;
    };
    // A missing second number takes the value of the first, as in "12.5" and "3:", while an
    // unreadable one becomes 0.
    const SizeCase sizes[] = {
        {"12.5", 12.5, 12.5}, {"3:4", 3, 4}, {"3:", 3, 3}, {"abc:2", 0, 2}, {"", 0, 0}, {" 1.5 : 2 ", 1.5, 2},
    };
    for (const SizeCase& c : sizes) {
        SCOPED_TRACE(c.text);
        double x = -1, y = -1;
        ParseSizePair(c.text, x, y);
        EXPECT_DOUBLE_EQ(x, c.x);
        EXPECT_DOUBLE_EQ(y, c.y);
    }

    struct IdCase {
        const char* text;
        bool result;
        int32_t n, m;
    };
    // The result tells whether text follows the first bar, not whether both parts are numbers:
    // "x|4" is true with n = 0, and "1|2|3" is true with m = 0 because "2|3" is no number. Without
    // a bar even the 17 is not stored.
    const IdCase ids[] = {
        {"17", false, 0, 0}, {"17|", false, 17, 0}, {"17|4", true, 17, 4},
        {"x|4", true, 0, 4}, {"1|2|3", true, 1, 0},
    };
    for (const IdCase& c : ids) {
        SCOPED_TRACE(c.text);
        int32_t n = -1, m = -1;
        EXPECT_EQ(ParseIdPair(c.text, n, m), c.result);
        EXPECT_EQ(n, c.n);
        EXPECT_EQ(m, c.m);
    }
}

TEST(QuillonUtils, SplitsNumberLists) {
    struct Case {
        const char* text;
        int32_t count;
        std::vector<int32_t> values;
    };
    const Case cases[] = {
        {"1,2,3", 3, {1, 2, 3}},
        {"1,2", 3, {1, 0, 0}},    // the loop stops before the last entry: the 2 is not
                                  // stored
        {"1,2,3,", 3, {1, 2, 0}}, // the empty remainder
        {"1,,3", 3, {1, 0, 0}},
        {"7", 1, {7}},
        {"1,2", 0, {}}, // nothing is written for no entries
        {"1,2", -4, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " count " + std::to_string(c.count));
        // The two nines must vanish: the list is resized to the count, and to nothing for a zero
        // or negative one.
        std::vector<int32_t> values{9, 9};
        SplitIntegers(c.text, ",", values, c.count);
        EXPECT_EQ(values, c.values);
    }
    std::vector<double> reals;
    // An unreadable entry becomes 0 and the split goes on, still returning true.
    EXPECT_TRUE(SplitFloats("1.5;x;2.25", ";", reals, 3));
    EXPECT_EQ(reals, (std::vector<double>{1.5, 0, 2.25}));
    EXPECT_TRUE(SplitFloats("1.5", ";", reals, 0));
    EXPECT_TRUE(reals.empty());
}

TEST(QuillonUtils, ReadsDCodesAndBlockNames) {
    struct Case {
        const char* text;
        const char* number;
    };
    // A text without at least two digits after the D comes back whole, which is why "D1" is not
    // shortened to "1".
    const Case cases[] = {
        {"D1000 Round", "1000"},
        {"D10 Square", "10"},
        {"D123 x", "123"},
        {"Dxx", "Dxx"},
        {"", ""},
        {"D1", "D1"},
    };
    for (const Case& c : cases) EXPECT_EQ(DCodeNumberText(c.text), c.number) << c.text;

    // Positions count from 1, so 2 is the first digit of "D12"; 0 and 4 lie outside the text and
    // give false.
    EXPECT_TRUE(IsDigitAt("D12", 2));
    EXPECT_FALSE(IsDigitAt("D12", 1));
    EXPECT_FALSE(IsDigitAt("D12", 4));
    EXPECT_FALSE(IsDigitAt("D12", 0));

    const std::vector<std::string> items = {"D10 Round", "D11 Square", "D1000 Target"};
    // Only the numbers are compared, and in full: D1000 passes over "D10 Round" and matches "D1000
    // Target" despite the other shape name. No match gives 0, the same answer as a match on the
    // first item.
    EXPECT_EQ(IndexOfDCode(items, "D1000 Oblong"), 2);
    EXPECT_EQ(IndexOfDCode(items, "D11"), 1);
    EXPECT_EQ(IndexOfDCode(items, "D99 none"), 0);
    EXPECT_EQ(IndexOfTextCI({"Top", "Bottom"}, "BOTTOM"), 1);
    EXPECT_EQ(IndexOfTextCI({"Top", "Bottom"}, "Inner"), 0);

    EXPECT_EQ(BlockNameFromText("PAD1*1,1,0.5*"), "PAD1");
    EXPECT_EQ(BlockNameFromText("PAD1"), "");
}

TEST(QuillonUtils, SplitsFileNames) {
    struct Case {
        const char* name;
        int32_t part;
        const char* text;
    };
    // Part 0 ends at the first dot, so "a.b.txt" gives "a". Part 2 keeps the closing separator,
    // and an unknown part such as 7 clears the text.
    const Case cases[] = {
        {"C:\\Jobs\\a.b.txt", 0, "a"},
        {"C:\\Jobs\\a.b.txt", 1, "a.b.txt"},
        {"C:\\Jobs\\a.b.txt", 2, "C:\\Jobs\\"},
        {"/tmp/board.gbr", 0, "board"},
        {"board", 2, ""},
        {"board", 7, ""},
    };
    for (const Case& c : cases) {
        std::string text = "stale";
        FileNamePart(c.name, c.part, text);
        EXPECT_EQ(text, c.text) << c.name << " part " << c.part;
    }
}

TEST(QuillonUtils, MeasuresAnglesAndDistances) {
    constexpr double pi = std::numbers::pi;
    struct Case {
        TFloatPoint to;
        double angle;
    };
    // Angles run from 0 up to, but not including, a full turn, so straight down is 3 * pi / 2 and
    // not -pi / 2. Two equal points give 0.
    const Case cases[] = {
        {{0, 0}, 0},           {{1, 0}, 0},           {{0, 1}, pi / 2},
        {{-1, 0}, pi},         {{0, -1}, 3 * pi / 2}, {{-1, -1}, 5 * pi / 4},
        {{1, -1}, 7 * pi / 4}, {{-1, 1}, 3 * pi / 4}, {{1, 1}, pi / 4},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(VectorAngle({0, 0}, c.to), c.angle) << c.to.X << "," << c.to.Y;
    EXPECT_DOUBLE_EQ(PointDistance({1, 1}, {4, 5}), 5);
    TFloatPoint p;
    PolarPoint({10, 20}, p, pi / 2, 3);
    // The cosine of the double nearest pi / 2 is not exactly 0, hence the tolerance on X.
    EXPECT_NEAR(p.X, 10, 1e-12);
    EXPECT_DOUBLE_EQ(p.Y, 23);
}

TEST(QuillonUtils, RotatesPointsWithTheOldFactor) {
    // 0.01745 per degree, truncated: a quarter turn of (500, 500) lands at (-499, 500).
    std::vector<TPoint> points = {{7, 7}, {500, 500}, {1000, 0}};
    // The last argument is the first index to turn, so point 0 stays. 90 * 0.01745 is 1.5705, a
    // little short of a quarter turn: (1000, 0) goes to about (0.296, 999.99996), cut to (0, 999).
    RotatePoints(points, 3, {0, 0}, 90, 1);
    EXPECT_EQ(points[0], (TPoint{7, 7}));
    EXPECT_EQ(points[1], (TPoint{-499, 500}));
    EXPECT_EQ(points[2], (TPoint{0, 999}));
    RotatePoints(points, 99, {0, 0}, 90, -3); // ranges are held to the array
    OffsetPoints(points, 2, {1, -1}, 0);
    // The second turn takes (7, 7) to about (-6.998, 7.002), cut to (-6, 7); the offset of (1, -1)
    // then gives (-5, 6).
    EXPECT_EQ(points[0], (TPoint{-5, 6}));
}

TEST(QuillonUtils, HandlesRectangles) {
    TRect r{10, 20, 0, 5}, copy;
    NormalizeRect(r, copy);
    EXPECT_EQ(r, (TRect{0, 5, 10, 20}));
    EXPECT_EQ(copy, r);
    TSize size;
    RectDimensions(r, size);
    EXPECT_EQ(size, (TSize{10, 15}));
    TRect shrunk;
    ShrinkRect(r, {2, 3}, shrunk);
    EXPECT_EQ(shrunk, (TRect{2, 8, 8, 17}));
    const int32_t most = std::numeric_limits<int32_t>::max(), least = std::numeric_limits<int32_t>::min();
    ShrinkRect({least, least, most, most}, {-10, -10}, shrunk); // held at the bounds, no overflow
    EXPECT_EQ(shrunk, (TRect{least, least, most, most}));
    // The true width does not fit in 32 bits, so it is held at the largest value.
    RectDimensions({least, 0, most, 0}, size);
    EXPECT_EQ(size.cx, most);
    TRect around;
    RectAroundPoint({0, 0}, 101, 50, around);
    // Half of 101 is cut to 50 for the left edge, and the right edge is left plus width, -50 + 101
    // = 51, so an odd width is kept whole.
    EXPECT_EQ(around, (TRect{-50, -25, 51, 25}));
}

TEST(QuillonUtils, NamesGerberDialects) {
    EXPECT_EQ(GerberTypeName(0), "RS-274");
    EXPECT_EQ(GerberTypeName(1), "RS-274-X");
    EXPECT_EQ(GerberTypeName(7), "Fire9000");
    int32_t type = 2;
    // Stepping on from 2 wraps to 0. A code outside the cycle, such as 5, is left as it is and
    // gives an empty name.
    EXPECT_EQ(NextGerberType(type), "RS-274");
    EXPECT_EQ(type, 0);
    type = 5;
    EXPECT_EQ(NextGerberType(type), "");
    EXPECT_EQ(type, 5);
    EXPECT_EQ(GerberTypeFromCaption("RS-274-X"), 1);
    // Captions are matched by case: "rs-274" is not taken for type 0 and falls to 2, the answer
    // for an unknown caption.
    EXPECT_EQ(GerberTypeFromCaption("rs-274"), 2);
}
