/*
 * Checks one table of texts against the kinds of ValidateTextKind, where true means valid, the
 * reverse of NumberTextInvalid.
 */
#include "dialogs/core/TextKindValidation.h"

#include <gtest/gtest.h>

#include <string>

namespace dialogs {
namespace {

TEST(TextKindValidation, AcceptsWhatEachKindAllows) {
    struct Case {
        std::string text;
        int32_t kind;
        bool valid;
    };
    // Kind 1 takes up to 64 characters, without capitals or spaces and with at most one point,
    // which may not come first. Kinds 2 and 3 need a digit, unlike the number fields, where a lone
    // "-" can pass. Kinds 4 and -1 ask only that the text is not empty.
    const Case cases[] = {
        {"", 0, true},        {"Any Text!", 0, true}, {"layer_2.a", 1, true},
        {"_top", 1, true},    {"a+b-c", 1, true},     {std::string(64, 'a'), 1, true},
        {"Layer2", 1, false}, {".top", 1, false},     {"+a", 1, false},
        {"-a", 1, false},     {"a.b.c", 1, false},    {std::string(65, 'a'), 1, false},
        {"", 1, false},       {"a b", 1, false},      {"-12.5", 2, true},
        {"12", 2, true},      {"-.5", 2, true},       {"5.", 2, true},
        {"12-", 2, false},    {"-", 2, false},        {"-.", 2, false},
        {".", 2, false},      {"1-2", 2, false},      {"1.2.3", 2, false},
        {"--1", 2, false},    {"", 2, false},         {"+1", 2, false},
        {"007", 3, true},     {"1.5", 3, true},       {"-1", 3, false},
        {"1.2.3", 3, false},  {"", 3, false},         {"x", 4, true},
        {"", 4, false},       {"x", -1, true},        {"", -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\" kind " + std::to_string(c.kind));
        EXPECT_EQ(ValidateTextKind(c.text, c.kind), c.valid);
    }
}

} // namespace
} // namespace dialogs
