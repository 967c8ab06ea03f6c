/*
 * Checks reading, listing, writing and deleting entries of INI files, each test working on files
 * in its own scratch folders. Two layers are covered: functions that take and return strings, and
 * calls in the Win32 style that take C strings and fill the caller's buffer. The same rules hold
 * in both: names match without regard to case or surrounding blanks, the first of repeated
 * sections or keys is the one read, and a write changes nothing but the lines it concerns. A bare
 * file name is looked up in the Windows folder.
 */
#include "platform/win/PrivateProfile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "fixtures/ScratchFolders.h"

namespace {

using PrivateProfile = ScratchFolders;

// Longer than the 2047 characters a read returns, so that the cut shows.
const std::string kLongValue(3000, 'x');

// Nearly every line stands for one parsing rule, and two tests read this text, so a changed line
// can alter both the table of values and the lists of names. The line ends are mixed on purpose of
// the rules: "\n" at first, "\r\n" in [Other], and a last header without its bracket.
std::string SampleText() {
    return "; Comment=1\n"
           "Orphan=above every section\n"
           "[General]\n"
           "Name = Value  \n"
           "name=second\n"
           "Quoted=\"  padded  \"\n"
           "Single='x'\n"
           "Unbalanced=\"x\n"
           "Twice=\"\"a\"\"\n"
           "Empty=\n"
           "  Spaced Key \t=  v w \n"
           "Flag\n"
           "=no key\n"
           "Equals=a=b\n"
           "Long=" +
           kLongValue +
           "\n"
           "[ general ]\n"
           "OnlyInRepeat=1\n"
           "[Other]\r\n"
           "Key=other\r\n"
           "[NoClose\n"
           "K=v\n";
}

TEST_F(PrivateProfile, ReadsByTheRules) {
    std::string file = Path("sample.ini");
    WriteText(file, SampleText());
    struct Case {
        const char* section;
        const char* key;
        const char* defaultValue;
        std::string expected;
    };
    // One pair of matching quotes is removed after trimming, so ""a"" still reads as "a" in
    // quotes, the blanks inside "  padded  " survive, and a lone opening quote stays. A line
    // without "=" is no entry, while "Empty=" is one and hides the default. The default itself
    // loses its trailing blanks. OnlyInRepeat falls back to the default because only the first
    // [General] is searched.
    const Case cases[] = {
        {"General", "Name", "d", "Value"},
        {"GENERAL", "nAmE", "d", "Value"},
        {" General ", " Name ", "d", "Value"},
        {"General", "Quoted", "d", "  padded  "},
        {"General", "Single", "d", "x"},
        {"General", "Unbalanced", "d", "\"x"},
        {"General", "Twice", "d", "\"a\""},
        {"General", "Empty", "d", ""},
        {"General", "Spaced Key", "d", "v w"},
        {"General", "Equals", "d", "a=b"},
        {"General", "Flag", "d", "d"},
        {"General", "", "d", "d"},
        {"General", "Absent", "fallback", "fallback"},
        {"General", "Absent", "blanks  \t", "blanks"},
        {"General", "Absent", "", ""},
        {"General", "OnlyInRepeat", "d", "d"},
        {"General", "Comment", "d", "d"},
        {"", "Orphan", "d", "d"},
        {"Other", "Key", "d", "other"},
        {"NoClose", "K", "d", "v"},
        {"Absent", "Name", "d", "d"},
        {"General", "Long", "d", kLongValue.substr(0, 2047)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_EQ(win::ReadProfileString(file, c.section, c.key, c.defaultValue), c.expected);
    }
    // A file that does not exist reads like one without entries.
    EXPECT_EQ(win::ReadProfileString(Path("absent.ini"), "General", "Name", "d"), "d");
}

TEST_F(PrivateProfile, ListsSectionsAndKeysOnceInFileOrder) {
    std::string file = Path("sample.ini");
    WriteText(file, SampleText());
    // "[ general ]" is General again once trimmed and compared without case, so it is not listed
    // twice.
    EXPECT_EQ(win::ReadProfileSectionNames(file), (std::vector<std::string>{"General", "Other", "NoClose"}));
    // The second "name", the comment, "Flag" and "=no key" are left out, and so is OnlyInRepeat,
    // which stands in the repeated section.
    EXPECT_EQ(win::ReadProfileKeyNames(file, "general"),
              (std::vector<std::string>{"Name", "Quoted", "Single", "Unbalanced", "Twice", "Empty",
                                        "Spaced Key", "Equals", "Long"}));
    EXPECT_TRUE(win::ReadProfileKeyNames(file, "Absent").empty());
}

TEST_F(PrivateProfile, CopiesIntoTheCallersBufferWithinItsSize) {
    std::string file = Path("small.ini");
    WriteText(file, "[A]\nk=abcdef\nm=1\n[B]\n[C]\n");
    struct Case {
        const char* section;
        const char* key;
        uint32_t size;
        std::string expected;
        uint32_t answer;
    };
    // The answer counts the characters copied without the final zero: with size 4, "abcdef"
    // becomes "abc" and the answer is 3. A null key lists keys and a null section lists sections;
    // there each name ends in a zero and one more closes the list, so A, B and C need 7 bytes and
    // answer 6. A list that is cut still ends in two zeros: with size 5 it holds "A", "B" and both
    // zeros, and the answer is 3, the size less two.
    const Case cases[] = {
        {"A", "k", 64, std::string("abcdef", 7), 6},
        {"A", "k", 7, std::string("abcdef", 7), 6},
        {"A", "k", 4, std::string("abc", 4), 3},
        {"A", "k", 1, std::string("", 1), 0},
        {"A", "k", 0, "", 0},
        {nullptr, nullptr, 64, std::string("A\0B\0C\0\0", 7), 6},
        {nullptr, nullptr, 7, std::string("A\0B\0C\0\0", 7), 6},
        {nullptr, nullptr, 5, std::string("A\0B\0\0", 5), 3},
        {nullptr, nullptr, 2, std::string("\0\0", 2), 0},
        {"A", nullptr, 64, std::string("k\0m\0\0", 5), 4},
        {"B", nullptr, 64, std::string("\0\0", 2), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.size) + (c.section ? c.section : "(sections)"));
        char buffer[80];
        // The marker makes a byte written at or beyond the given size visible. With size 0 the
        // whole buffer has to stay as it is.
        std::memset(buffer, '#', sizeof buffer);
        uint32_t answer = win::GetPrivateProfileString(c.section, c.key, "d", buffer, c.size, file.c_str());
        EXPECT_EQ(answer, c.answer);
        // Compared by length, since the lists hold zeros that would end a C string early.
        EXPECT_EQ(std::string(buffer, c.expected.size()), c.expected);
        for (size_t i = c.size; i < sizeof buffer; ++i) ASSERT_EQ(buffer[i], '#') << "written at " << i;
    }
    char names[16];
    EXPECT_EQ(win::GetPrivateProfileSectionNames(names, sizeof names, file.c_str()), 6u);
}

TEST(ProfileInteger, ReadsDecimalAndBothHexadecimalForms) {
    struct Case {
        const char* text;
        int32_t expected;
    };
    // The default 7 stands for refused text; no accepted case has that value. Hexadecimal may use
    // all 32 bits, so $FFFFFFFF wraps to -1, but a ninth digit is refused. Decimal must fit the
    // signed range: 2147483647 passes and 2147483648 does not. One sign may come before the
    // prefix, none after it, and a trailing blank is refused too.
    const Case cases[] = {
        {"42", 42},
        {"-42", -42},
        {"+5", 5},
        {"0", 0},
        {"0x1F", 31},
        {"0X1f", 31},
        {"$ff", 255},
        {"-$10", -16},
        {"-0x10", -16},
        {"$FFFFFFFF", -1},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"2147483648", 7},
        {"-2147483649", 7},
        {"$123456789", 7},
        {"12abc", 7},
        {"abc", 7},
        {"", 7},
        {"0x", 7},
        {"$", 7},
        {"1.5", 7},
        {"--5", 7},
        {"+-5", 7},
        {"5 ", 7},
        {"0x-1", 7},
        {"99999999999999999999", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(win::ProfileInteger(c.text, 7), c.expected);
    }
}

TEST_F(PrivateProfile, ReadsIntegersFromTrimmedValues) {
    std::string file = Path("numbers.ini");
    WriteText(file, "[N]\nHex = 0x10 \nWord=ten\nQuoted=\"12\"\n");
    // ProfileInteger refuses blanks, but the value has been trimmed and unquoted by the time it is
    // converted, so " 0x10 " gives 16 and "12" in quotes gives 12.
    EXPECT_EQ(win::GetPrivateProfileInt("N", "Hex", 7, file.c_str()), 16);
    EXPECT_EQ(win::GetPrivateProfileInt("N", "Word", 7, file.c_str()), 7);
    EXPECT_EQ(win::GetPrivateProfileInt("N", "Quoted", 7, file.c_str()), 12);
    EXPECT_EQ(win::GetPrivateProfileInt("N", "Absent", -3, file.c_str()), -3);
    EXPECT_EQ(win::ReadProfileInteger(file, "n", "hex", 7), 16);
}

TEST_F(PrivateProfile, WritesKeepTheRestOfTheFile) {
    const char* kNull = nullptr;
    struct Case {
        const char* name;
        const char* before;
        const char* section;
        const char* key;
        const char* value;
        bool ok;
        const char* after;
    };
    // A null value deletes every match of the key, k and K alike, but only in the first section of
    // that name; a null key erases all sections of the name. A new key goes after the section's
    // last key, ahead of trailing comments and blank lines. A new file gets "\r\n", an existing
    // one keeps its own line ends. Names are trimmed but values are not, hence "n= v". The refused
    // names and values would read back as something else: "v\n[B]" would open a section.
    const Case cases[] = {
        {"new file", nullptr, "A", "k", "v", true, "[A]\r\nk=v\r\n"},
        {"replace keeps spelling", "[A]\nKey=1\nj=2\n", "a", "KEY", "2", true, "[A]\nKey=2\nj=2\n"},
        {"replace first of two", "[A]\nk=1\nk=2\n", "A", "k", "3", true, "[A]\nk=3\nk=2\n"},
        {"new key after last key", "[A]\nk=1\n; c\n\n[B]\nx=1\n", "A", "n", "2", true,
         "[A]\nk=1\nn=2\n; c\n\n[B]\nx=1\n"},
        {"new key in empty section", "[A]\n\n[B]\n", "A", "k", "v", true, "[A]\nk=v\n\n[B]\n"},
        {"new section at end", "[A]\nk=1", "B", "x", "1", true, "[A]\nk=1\n[B]\nx=1\n"},
        {"first of repeated sections", "[A]\n[B]\n[a]\nk=1\n", "A", "k", "2", true,
         "[A]\nk=2\n[B]\n[a]\nk=1\n"},
        {"line ends kept", "[A]\r\nk=1\r\n", "A", "n", "2", true, "[A]\r\nk=1\r\nn=2\r\n"},
        {"names trimmed", "[A]\nk=1\n", " A ", " n ", " v", true, "[A]\nk=1\nn= v\n"},
        {"delete key", "[A]\nk=1\nK=2\nj=3\n[a]\nk=4\n", "A", "k", kNull, true, "[A]\nj=3\n[a]\nk=4\n"},
        {"delete absent key", "[A]\nj=3", "A", "k", kNull, true, "[A]\nj=3"},
        {"erase every occurrence", "[A]\nk=1\n[B]\nx=1\n[a]\ny=2\n", "A", kNull, kNull, true, "[B]\nx=1\n"},
        {"erase on absent file", nullptr, "A", kNull, kNull, true, nullptr},
        {"key with =", "[A]\n", "A", "a=b", "v", false, "[A]\n"},
        {"key as section", "[A]\n", "A", "[B]", "v", false, "[A]\n"},
        {"empty key", "[A]\n", "A", " ", "v", false, "[A]\n"},
        {"value with line break", "[A]\n", "A", "k", "v\n[B]", false, "[A]\n"},
        {"section with ]", "[A]\n", "A]x", "k", "v", false, "[A]\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string file = Path("write.ini");
        // All cases share one path, and those with a null "before" need the file to be absent.
        std::filesystem::remove(file);
        if (c.before) WriteText(file, c.before);
        EXPECT_EQ(win::WritePrivateProfileString(c.section, c.key, c.value, file.c_str()),
                  c.ok ? win::True : win::False);
        // A null "after" means that no file may appear: erasing from an absent file succeeds
        // without creating it.
        if (c.after)
            EXPECT_EQ(ReadText(file), c.after);
        else
            EXPECT_FALSE(std::filesystem::exists(file));
    }
}

TEST_F(PrivateProfile, ReadsBackWhatItWrites) {
    std::string file = Path("round.ini");
    // Quotes are written as given and come off on reading, so a value meant to keep its quotes
    // does not survive the round trip unchanged.
    ASSERT_TRUE(win::WriteProfileString(file, "S", "Quoted", "\"kept\""));
    ASSERT_TRUE(win::WriteProfileString(file, "S", "Long", kLongValue));
    EXPECT_EQ(win::ReadProfileString(file, "s", "quoted", ""), "kept");
    // The read is cut at the limit, although 3000 characters were handed to the write.
    EXPECT_EQ(win::ReadProfileString(file, "S", "Long", "").size(), win::kProfileValueCut);
    ASSERT_TRUE(win::DeleteProfileKey(file, "S", "Quoted"));
    EXPECT_EQ(win::ReadProfileString(file, "S", "Quoted", "gone"), "gone");
    ASSERT_TRUE(win::EraseProfileSection(file, "s"));
    EXPECT_TRUE(win::ReadProfileSectionNames(file).empty());
}

TEST_F(PrivateProfile, BareNameMeansTheWindowsFolder) {
    // No folder in the name, so the write and the later read both have to resolve it to the same
    // file.
    ASSERT_EQ(win::WritePrivateProfileString("SelectedColor", "Color", "255", "CAMVyro.INI"), win::True);
    EXPECT_EQ(ReadText(WindowsFolder() + "/CAMVyro.INI"), "[SelectedColor]\r\nColor=255\r\n");
    EXPECT_EQ(win::GetPrivateProfileInt("SelectedColor", "Color", 0, "CAMVyro.INI"), 255);

    // The first write creates a Windows folder that does not exist yet.
    setenv("VYRO_WINDOWS_DIR", Path("new/windows").c_str(), 1);
    // The changed variable takes effect at once, so the folder is not remembered from the earlier
    // write. Both missing levels, "new" and "windows", are created.
    ASSERT_EQ(win::WritePrivateProfileString("S", "k", "v", "CAMVyro.INI"), win::True);
    EXPECT_TRUE(std::filesystem::exists(Path("new/windows/CAMVyro.INI")));
}

TEST_F(PrivateProfile, NullArgumentsReadAsDefaultsOrFail) {
    char buffer[8];
    // A null default counts as an empty one, and the buffer still gets its closing zero.
    EXPECT_EQ(win::GetPrivateProfileString("S", "k", nullptr, buffer, sizeof buffer, "absent.ini"), 0u);
    EXPECT_STREQ(buffer, "");
    // Reading without a file name gives the default, whereas writing without one fails.
    EXPECT_EQ(win::GetPrivateProfileString("S", "k", "d", buffer, sizeof buffer, nullptr), 1u);
    EXPECT_EQ(win::GetPrivateProfileInt("S", nullptr, 4, "absent.ini"), 4);
    EXPECT_EQ(win::WritePrivateProfileString("S", "k", "v", nullptr), win::False);
    EXPECT_EQ(win::WritePrivateProfileString(nullptr, "k", "v", "x.ini"), win::False);
    // With all four arguments null there is nothing to write, and the call succeeds.
    EXPECT_EQ(win::WritePrivateProfileString(nullptr, nullptr, nullptr, nullptr), win::True);
}

} // namespace
