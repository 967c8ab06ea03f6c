/*
 * Pins how a text of Name=Value entries separated by bars is read, changed and rebuilt. Readers
 * and the writer work on the same text owned by the caller, so one test alternates them to show
 * that the cached parse follows a change. The limits have their own tests: 255 characters for
 * names and for trimmed values, kParameterCacheLimit for the whole text, and the caller's buffer
 * size for what is written.
 */
#include "sdk/ParameterList.h"
#include "platform/win/Buffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace host;

TEST(ParameterList, ReadsNamesAsThePlatformWrites) {
    struct Case {
        const char* text;
        const char* name;
        bool found;
        const char* value;
    };
    // Names match without regard to case or outer blanks. The first of two equal names wins, and a
    // value starts after the first equals sign, so A=b=c gives b=c. An entry without an equals
    // sign or without a name is not found, yet the entries after it still are.
    const Case cases[] = {
        {"Layer=3|Mode=Off", "mode", true, "Off"},
        {"Layer=3|Mode=Off", "Width", false, ""},
        {"  Name  =  x  |Y=1", "name", true, "x"},
        {"A=1|A=2", "A", true, "1"},
        {"A=b=c", "A", true, "b=c"},
        {"Flag|X=1", "Flag", false, ""},
        {"Flag|X=1", "x", true, "1"},
        {"=5|X=1", "", false, ""},
        {"=5|X=1", "X", true, "1"},
        {"Empty=|B=2", " empty ", true, ""},
        {"\tTab\t=v", "TAB", true, "v"},
        {"", "A", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.name);
        // Starting from a stale text shows that a failed lookup empties the result instead of
        // leaving the caller's old value.
        std::string value = "stale";
        EXPECT_EQ(GetState_Parameter(c.text, c.name, value), c.found);
        EXPECT_EQ(value, c.value);
    }
}

TEST(ParameterList, NullTextsAnswerFalse) {
    std::string value = "stale";
    EXPECT_FALSE(GetState_Parameter(nullptr, "A", value));
    EXPECT_EQ(value, "");
    EXPECT_FALSE(GetState_Parameter("A=1", nullptr, value));
    char buffer[8] = "stale";
    EXPECT_FALSE(GetState_ParameterAsPChar(nullptr, "A", buffer, sizeof buffer));
    EXPECT_STREQ(buffer, "");
    // The name exists here, but a buffer of size 0 cannot take even the closing zero, so the
    // answer is false.
    EXPECT_FALSE(GetState_ParameterAsPChar("A=1", "A", nullptr, 0));
}

TEST(ParameterList, CacheFollowsAChangedString) {
    std::string value;
    // The array is rewritten in place: its address stays the same while its content changes. A
    // cache that compared addresses alone would still answer 2 for B.
    char text[32] = "A=1|B=2";
    EXPECT_TRUE(GetState_Parameter(text, "B", value));
    EXPECT_EQ(value, "2");
    ASSERT_TRUE(SetState_Parameter(text, sizeof text, "B", "9"));
    EXPECT_TRUE(GetState_Parameter(text, "B", value));
    EXPECT_EQ(value, "9");
    // An empty string leaves the cache alone; the earlier string still reads the same.
    EXPECT_FALSE(GetState_Parameter("", "B", value));
    EXPECT_TRUE(GetState_Parameter(text, "A", value));
    EXPECT_EQ(value, "1");
}

TEST(ParameterList, LongValuesAreCutOnlyByTheTrimmedReader) {
    // The value has 300 characters: 250 v, 5 blanks and 45 w. The cut at 255 falls right behind
    // the blanks, and trimming then leaves 250; trimming before the cut would leave 255 with the
    // blanks at the end.
    const std::string longValue = std::string(250, 'v') + "     " + std::string(45, 'w');
    const std::string text = "Long=" + longValue + "|After= a ";
    std::string value;
    ASSERT_TRUE(GetState_Parameter(text.c_str(), "Long", value));
    EXPECT_EQ(value, std::string(250, 'v')); // first 255 characters, then trimmed

    // The buffer reader gives all 300 characters and keeps the blanks around the a, so callers who
    // need the exact value must use this one.
    std::vector<char> whole(400, 'x');
    ASSERT_TRUE(GetState_ParameterAsPChar(text.c_str(), "Long", whole.data(), whole.size()));
    EXPECT_EQ(std::string(whole.data()), longValue);
    ASSERT_TRUE(GetState_ParameterAsPChar(text.c_str(), "after", whole.data(), whole.size()));
    EXPECT_EQ(std::string(whole.data()), " a ");

    // Ten bytes hold nine characters and the closing zero. A value cut to fit still counts as
    // found, so true does not promise a whole value.
    char small[10];
    ASSERT_TRUE(GetState_ParameterAsPChar(text.c_str(), "Long", small, sizeof small));
    EXPECT_EQ(std::string(small), std::string(9, 'v'));
}

TEST(ParameterList, NamesBeyond255CharactersAreDropped) {
    const std::string name(300, 'n');
    const std::string text = name + "=1";
    std::string value;
    EXPECT_TRUE(GetState_Parameter(text.c_str(), name.substr(0, 255).c_str(), value));
    EXPECT_EQ(value, "1");
    EXPECT_TRUE(GetState_Parameter(text.c_str(), name.c_str(), value)); // wanted name cut as well
}

TEST(ParameterList, OversizedStringsAreRefused) {
    // The text passes the limit by the 6 characters of A=1|B=, and it is refused as a whole: even
    // A at its start is not found.
    const std::string text = "A=1|B=" + std::string(kParameterCacheLimit, 'x');
    std::string value;
    EXPECT_FALSE(GetState_Parameter(text.c_str(), "A", value));
}

TEST(ParameterList, SetWritesTheNormalForm) {
    struct Case {
        const char* text;
        const char* name;
        const char* value;
        const char* result;
    };
    // Setting one value rewrites the whole text. Entries without a name or an equals sign vanish,
    // names and the new value are trimmed, and the other values keep their blanks. A known name is
    // changed in its place, a new one goes to the end, and a blank name adds nothing yet answers
    // true.
    const Case cases[] = {
        {"A=1|junk|B=2", "b", " 7 ", "A=1|B=7"},
        {"A=1", "C", "x", "A=1|C=x"},
        {"A=1", "A", "", "A="},
        {" A = 1 |=5|B= 2 ", "C", "3", "A= 1 |B= 2 |C=3"},
        {"A=1", "  ", "x", "A=1"},
        {"", " New ", "v", "New=v"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        char buffer[64];
        win::CopyToBuffer(buffer, sizeof buffer, c.text);
        EXPECT_TRUE(SetState_Parameter(buffer, sizeof buffer, c.name, c.value));
        EXPECT_STREQ(buffer, c.result);
    }
}

TEST(ParameterList, AnEntryThatDoesNotFitIsNotWritten) {
    struct Case {
        const char* text;
        size_t size;
        const char* name;
        const char* value;
        bool complete;
        const char* result;
    };
    // With size 8, A=xyz takes 5 characters, but |B=2 would bring it to 9 and a zero, so B is lost
    // and the answer is false. Sizes 3 and 1 cannot hold A=1 and its zero, which leaves an empty
    // text.
    const Case cases[] = {
        {"A=1", 9, "B", "22", true, "A=1|B=22"},    // exactly fills 8 characters and the zero
        {"A=1", 9, "B", "333", false, "A=1"},       // the new entry is left out whole
        {"A=1|B=2", 8, "A", "xyz", false, "A=xyz"}, // later entries are left out, never cut
        {"A=1", 3, "A", "1", false, ""},
        {"A=1", 1, "A", "1", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " size " + std::to_string(c.size));
        // Four guard characters behind the stated size reveal a write beyond it.
        std::vector<char> buffer(c.size + 4, '#');
        win::CopyToBuffer(buffer.data(), c.size, c.text);
        EXPECT_EQ(SetState_Parameter(buffer.data(), c.size, c.name, c.value), c.complete);
        EXPECT_STREQ(buffer.data(), c.result);
        for (size_t i = c.size; i < buffer.size(); ++i) EXPECT_EQ(buffer[i], '#') << "written past at " << i;
    }
}

TEST(ParameterList, BuildKeepsTheEqualsSignOfLongNames) {
    TParameterList list;
    // A name of exactly 255 characters is the longest kept whole. The built text has 3 + 1 + 257 =
    // 261 characters, so the buffer of 300 is not what is tested here.
    list.Items = {{"A", "1"}, {std::string(255, 'N'), "v"}};
    std::vector<char> buffer(300);
    ASSERT_TRUE(BuildParameters(list, buffer.data(), buffer.size()));
    TParameterList back;
    ParseParameters(back, buffer.data());
    ASSERT_EQ(back.Items.size(), 2u);
    EXPECT_EQ(back.Items[1].Name, std::string(255, 'N'));
    EXPECT_EQ(back.Items[1].Value, "v");
}
