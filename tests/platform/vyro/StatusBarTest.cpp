/*
 * Drives the status bar through UpdateStatusBar, whose index either names a field or, when
 * negative, is a code: -1 empties the fields, -3 begins a progress, -5 sets its caption, -7 adds
 * one percent, -6 fills it to 100 and -4 ends it. The tests check the resulting state, the log
 * line written for each call and the drawing on an optional terminal stream.
 */
#include "platform/vyro/StatusBar.h"

#include <gtest/gtest.h>

#include <sstream>
#include <utility>
#include <vector>

namespace vyro {
namespace {

using Calls = std::vector<std::pair<int32_t, const char*>>;

TEST(StatusBar, FieldsAndProgressCodes) {
    struct Case {
        const char* name;
        Calls calls;
        const char* field0;
        bool inProgress;
        int32_t percent;
        const char* caption;
    };
    // Ending a progress leaves its percentage readable, so one step and an end give 1. A new begin
    // clears both caption and percentage, while fields and progress do not disturb each other.
    const Case cases[] = {
        {"field set", {{0, "Ready"}}, "Ready", false, 0, ""},
        {"reset empties fields", {{0, "Ready"}, {-1, ""}}, "", false, 0, ""},
        {"begin, caption, steps", {{-3, ""}, {-5, "Loading"}, {-7, ""}, {-7, ""}}, "", true, 2, "Loading"},
        {"done is 100", {{-3, ""}, {-7, ""}, {-6, ""}}, "", true, 100, ""},
        {"end stops", {{-3, ""}, {-7, ""}, {-4, ""}}, "", false, 1, ""},
        {"steps outside a progress do nothing", {{-7, ""}, {-5, "x"}, {-6, ""}}, "", false, 0, ""},
        {"begin starts afresh", {{-3, ""}, {-5, "A"}, {-6, ""}, {-3, ""}}, "", true, 0, ""},
        {"unknown negative code", {{-3, ""}, {-2, "x"}, {-9, "y"}}, "", true, 0, ""},
        {"progress leaves fields", {{0, "Ready"}, {-3, ""}, {-4, ""}}, "Ready", false, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TSessionLog log;
        TStatusBar bar(log, nullptr);
        for (auto [index, text] : c.calls) bar.UpdateStatusBar(index, text);
        EXPECT_EQ(bar.Field(0), c.field0);
        EXPECT_EQ(bar.InProgress(), c.inProgress);
        EXPECT_EQ(bar.Percent(), c.percent);
        EXPECT_EQ(bar.Caption(), c.caption);
        EXPECT_EQ(log.Lines().size(), c.calls.size()); // every call is logged
    }
}

TEST(StatusBar, PercentStopsAt100) {
    TSessionLog log;
    TStatusBar bar(log, nullptr);
    bar.UpdateStatusBar(-3, "");
    // At one percent a step this would reach 150, so the count has to stop at the limit.
    for (int i = 0; i < 150; ++i) bar.UpdateStatusBar(-7, "");
    EXPECT_EQ(bar.Percent(), 100);
}

TEST(StatusBar, LogKeepsIndexAndTextOnOneLine) {
    TSessionLog log;
    TStatusBar bar(log, nullptr);
    bar.UpdateStatusBar(2, "a \"b\"\nc");
    ASSERT_EQ(log.Lines().size(), 1u);
    // Quotes and line breaks are escaped, so a text from a caller cannot split its log entry.
    EXPECT_EQ(log.Lines()[0], "UpdateStatusBar 2 \"a \\\"b\\\"\\nc\"");
}

TEST(StatusBar, DrawsProgressOnTheTerminal) {
    TSessionLog log;
    std::ostringstream terminal;
    TStatusBar bar(log, &terminal);
    bar.UpdateStatusBar(0, "field text");
    EXPECT_EQ(terminal.str(), ""); // fields are not drawn
    bar.UpdateStatusBar(-3, "");
    bar.UpdateStatusBar(-5, "Writing Gerber");
    for (int i = 0; i < 50; ++i) bar.UpdateStatusBar(-7, "");
    std::string drawn = terminal.str();
    // Each drawing begins with a carriage return and overwrites the line before it, so the text
    // after the last return is what the user sees.
    std::string last = drawn.substr(drawn.rfind('\r'));
    EXPECT_NE(last.find("Writing Gerber ["), std::string::npos);
    EXPECT_NE(last.find("] 50%"), std::string::npos);
    // A line feed during the progress would leave a new line behind at each step.
    EXPECT_EQ(drawn.find('\n'), std::string::npos);
    bar.UpdateStatusBar(-6, "");
    bar.UpdateStatusBar(-4, "");
    drawn = terminal.str();
    EXPECT_NE(drawn.rfind("] 100%"), std::string::npos);
    EXPECT_EQ(drawn.back(), '\n'); // the end leaves the line
}

} // namespace
} // namespace vyro
