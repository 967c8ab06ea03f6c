#include "camdata/NaturalTextOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace dialogs;

TEST(NaturalCompareText, OrdersNumbersAndLettersAsUsersExpect) {
    struct Case {
        std::string a, b;
        int32_t result;
    };
    const Case cases[] = {
        {"file2", "file10", -1},
        {"File10", "file10", 0},
        {"a01", "a1", 0},
        {"x 1", "x1", 0},     // both hold digits: blanks are dropped
        {"a b", "ab", -1},    // no digits: the blank stays
        {"Ab1x", "aB1y", -1}, // runs equal but for case go on to the next
        {"a123456789", "a23456789", 0},
        {"a99999999", "a123456789", 1},
        {"1a", "a1", -1}, // digits sort below letters
        {"", "x", -1},
        {"", "", 0},
        {"same", "same", 0},
        {"\xC9", "\xE9", -1}, // only a to z fold
        {"Layer 2", "Layer10", -1},
        {"D10", "D9", 1},
        {"x9y", "x9", 1}, // the longer text has one more run
        {"abc", "ABD", -1},
        {"a\x80", "a1", 1}, // bytes compare unsigned
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a + " / " + c.b);
        EXPECT_EQ(NaturalCompareText(c.a, c.b), c.result);
        EXPECT_EQ(NaturalCompareText(c.b, c.a), -c.result);
    }
}

TEST(NaturalCompareText, SortsLayerNames) {
    std::vector<std::string> names = {"Layer10", "layer2", "Layer1", "Top", "Bottom", "Layer 3"};
    std::stable_sort(names.begin(), names.end(),
                     [](const std::string& a, const std::string& b) { return NaturalCompareText(a, b) < 0; });
    EXPECT_EQ(names, (std::vector<std::string>{"Bottom", "Layer1", "layer2", "Layer 3", "Layer10", "Top"}));
}

TEST(NaturalCompareText, LongDigitRunsAndBinaryTextStayInRange) {
    const std::string digits(1000, '7');
    EXPECT_EQ(NaturalCompareText(digits, "77777777"), 0);
    const std::string zeros("a\0b1", 4);
    EXPECT_EQ(NaturalCompareText(zeros, std::string("a\0b2", 4)), -1);
}
