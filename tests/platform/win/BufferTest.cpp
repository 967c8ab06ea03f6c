/*
 * Pins down how text goes into and out of fixed-size buffers: copies are cut to fit together with
 * their terminator, and reads stop at the first zero or at the given size.
 */
#include "platform/win/Buffer.h"

#include <gtest/gtest.h>

#include <string>

TEST(CopyToBuffer, NeverWritesPastTheBuffer) {
    struct Case {
        const char* text;
        size_t size;
        const char* expected;
        size_t copied;
    };
    // Size 4 leaves room for three characters and the terminator, so abcdef becomes abc and 3 is
    // returned.
    const Case cases[] = {
        {"abc", 8, "abc", 3},
        {"abcdef", 4, "abc", 3},
        {"abc", 1, "", 0},
        {"", 4, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        char buffer[16];
        // Fills the buffer with a marker, so a byte written at or past c.size shows up in the loop
        // below.
        std::string(sizeof buffer, '#').copy(buffer, sizeof buffer);
        EXPECT_EQ(win::CopyToBuffer(buffer, c.size, c.text), c.copied);
        EXPECT_STREQ(buffer, c.expected);
        for (size_t i = c.size; i < sizeof buffer; ++i) EXPECT_EQ(buffer[i], '#') << i;
    }
}

TEST(CopyToBuffer, SizeZeroWritesNothing) {
    char buffer[2] = {'x', 'y'};
    EXPECT_EQ(win::CopyToBuffer(buffer, 0, "abc"), 0u);
    EXPECT_EQ(buffer[0], 'x');
}

TEST(BufferText, StopsAtTheSizeWithoutTerminator) {
    const char raw[4] = {'a', 'b', 'c', 'd'};
    EXPECT_EQ(win::BufferText(raw, 4), "abcd");
    EXPECT_EQ(win::BufferText("ab\0cd", 5), "ab");
}
