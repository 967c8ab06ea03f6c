/*
 * Checks the rules for numbers typed into edit fields: whether a text is acceptable for a field's
 * kind, and what value it reads as. Validation is tested with single texts, with the successive
 * texts of one field being typed, and with a changed range. The ranges sit in a table shared by
 * the whole program, so a test that alters one must restore it.
 */
#include "dialogs/core/NumberEditValidation.h"

#include <gtest/gtest.h>

#include <string>

namespace dialogs {
namespace {

TEST(NumberEditValidation, JudgesEachTextByItsKind) {
    struct Case {
        const char* text;
        int32_t kind;
        bool invalid;
    };
    // Kinds run from 0 to 11. A number outside that range, such as 12 or -1, makes even a plain
    // "1" invalid.
    const Case cases[] = {
        // The empty text is 0: valid where 0 lies in the range.
        {"", 0, false},
        {"", 1, false},
        {"", 2, false},
        {"", 3, false},
        {"", 5, false},
        {"", 7, false},
        {"", 4, true},
        {"", 6, true},
        {"", 8, true},
        {"", 9, true},
        {"", 10, true},
        {"", 11, true},
        // A lone "-" or "." is 0 where the kind allows the character.
        {"-", 2, false},
        {"-", 3, false},
        {"-", 5, false},
        {"-", 0, true},
        {"-", 1, true},
        {".", 1, false},
        {".", 3, false},
        {".", 5, false},
        {".", 7, false},
        {".", 2, true},
        {".", 11, true},
        // Characters first, then the whole text as a number, then the range.
        {"1-2", 2, true},
        {"--1", 3, true},
        {"1.2.3", 3, true},
        {"-.", 3, true},
        {"12-", 5, true},
        {"360", 0, false},
        {"360.5", 0, true},
        {"361", 0, true},
        {"12a", 3, true},
        {" 1", 3, true},
        {"-360", 2, false},
        {"-361", 2, true},
        {"65", 4, false},
        {"65.01", 4, true},
        {"0.5", 4, true},
        {"1", 4, false},
        {"-1", 4, true},
        {"0.001", 11, false},
        {"0", 11, true},
        {"1", 11, false},
        {".5", 11, false},
        {"1.", 11, false},
        {"-2147483648", 3, false},
        {"2147483648", 3, true},
        {"10000000", 1, false},
        {"10000000.1", 1, true},
        {"1", 12, true},
        {"1", -1, true},
    };
    // The quotes in the trace keep the empty text visible in a failure.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\" kind " + std::to_string(c.kind));
        EXPECT_EQ(NumberTextInvalid(c.text, c.kind), c.invalid);
    }
}

// Each text on the way must pass, or the user could not type the first key of a negative number.
// "-65.5" has only allowed characters and fails on the range.
TEST(NumberEditValidation, PerKeystrokeTextsOfOneField) {
    // What a field of kind 5 holds after each key of "-12.5".
    const char* steps[] = {"-", "-1", "-12", "-12.", "-12.5"};
    for (const char* text : steps) EXPECT_FALSE(NumberTextInvalid(text, 5)) << text;
    EXPECT_TRUE(NumberTextInvalid("-12.5-", 5));
    EXPECT_TRUE(NumberTextInvalid("-65.5", 5));
}

TEST(NumberEditValidation, ReplacedBoundHoldsUntilPutBack) {
    TNumberKindRange& sheet = NumberKindRanges()[4];
    // A copy, not a reference, or the restore below would assign the changed range to itself.
    const TNumberKindRange saved = sheet;
    sheet.Maximum = 24;
    // 30 lies between the lowered bound 24 and the usual 65. This check must not end the test
    // early, since the table would then stay changed for later tests.
    EXPECT_TRUE(NumberTextInvalid("30", 4));
    sheet = saved;
    EXPECT_FALSE(NumberTextInvalid("30", 4));
}

TEST(NumberEditValidation, ValidTextsReadAsTheirValueAfterOk) {
    struct Case {
        const char* text;
        double value;
    };
    // The unfinished texts that validation lets through need a value too: a lone sign or point
    // reads as 0.
    const Case cases[] = {{"", 0}, {"-", 0}, {".", 0}, {"-12.5", -12.5}, {"007", 7}, {".5", 0.5}, {"5.", 5}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(NumberEditValue(c.text), c.value) << c.text;
}

} // namespace
} // namespace dialogs
