/*
 * Checks the font arithmetic by calling the metric and width functions directly, with nothing
 * drawn. A small helper builds the logical fonts, and tables hold the expected cell sizes and
 * character widths in pixels.
 */
#include "platform/gdi/FontMetrics.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using gdi::TLogFont;

TLogFont FontOfHeight(int32_t height, int32_t weight = gdi::FW_NORMAL) {
    TLogFont font;
    font.lfHeight = height;
    font.lfWeight = weight;
    return font;
}

TEST(FontMetrics, HeightsFollowTheDocumentedRule) {
    struct Case {
        int32_t lfHeight;
        int32_t height, ascent, descent, leading, average, maximum;
    };
    // A negative lfHeight gives the height without the internal leading, a positive one the height
    // of the whole cell, and 0 acts as -11. So -16 yields a cell of 18 with 18 - 2 = 16, while 20
    // yields a cell of 20.
    const Case cases[] = {
        {-11, 13, 11, 2, 2, 5, 7}, {0, 13, 11, 2, 2, 5, 7},  {-8, 9, 7, 2, 1, 4, 5},
        {-16, 18, 15, 3, 2, 7, 9}, {13, 13, 11, 2, 2, 5, 7}, {20, 20, 16, 4, 3, 8, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lfHeight);
        gdi::TTextMetric tm = gdi::FontTextMetric(FontOfHeight(c.lfHeight));
        EXPECT_EQ(tm.tmHeight, c.height);
        EXPECT_EQ(tm.tmAscent, c.ascent);
        EXPECT_EQ(tm.tmDescent, c.descent);
        EXPECT_EQ(tm.tmInternalLeading, c.leading);
        EXPECT_EQ(tm.tmAveCharWidth, c.average);
        EXPECT_EQ(tm.tmMaxCharWidth, c.maximum);
    }
}

TEST(FontMetrics, WidthsByCharacterClassAndBoldWidens) {
    struct Case {
        unsigned char c;
        int32_t normal;
        int32_t bold;
    };
    const Case cases[] = {{'i', 2, 3}, {' ', 4, 5}, {'A', 6, 7}, {'W', 7, 8},
                          {'x', 5, 6}, {'7', 5, 6}, {0xE9, 5, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.c);
        EXPECT_EQ(gdi::FontCharWidth(FontOfHeight(-11), c.c), c.normal);
        EXPECT_EQ(gdi::FontCharWidth(FontOfHeight(-11, gdi::FW_BOLD), c.c), c.bold);
    }
    // The width of a text is the plain sum of its character widths, with no kerning: 20 here.
    EXPECT_EQ(gdi::FontTextWidth(FontOfHeight(-11), "Hello"), 6 + 5 + 2 + 2 + 5);
    // The message box's average: the 52 letters measure 276 pixels, 5 each.
    EXPECT_EQ(gdi::FontTextWidth(FontOfHeight(-11), "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") /
                  52,
              5);
}

} // namespace
