#include "platform/win/Paths.h"

#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Gerber/{Top.GBR, bottom.gbr, Drill.TXT, readme, Sub/}, Mixed/{ABC, abc}
void MakeTree(const ScratchFolder& s) {
    s.file("Gerber/Top.GBR", "G04*");
    s.file("Gerber/bottom.gbr");
    s.file("Gerber/Drill.TXT");
    s.file("Gerber/readme");
    s.folder("Gerber/Sub");
    s.file("Mixed/ABC");
    s.file("Mixed/abc");
}

} // namespace

TEST(Paths, ResolvesEachComponentWithoutRegardToCase) {
    ScratchFolder s;
    MakeTree(s);
    struct Case {
        const char* given;
        const char* expected;
    };
    const Case cases[] = {
        {"Gerber/Top.GBR", "Gerber/Top.GBR"},  // exact spelling
        {"Gerber\\Top.GBR", "Gerber/Top.GBR"}, // "\" is a separator
        {"GERBER\\TOP.gbr", "Gerber/Top.GBR"},
        {"gerber/BOTTOM.GBR", "Gerber/bottom.gbr"},
        {"GERBER/new.gbr", "Gerber/new.gbr"}, // a file yet to be created
        {"NoSuch/TOP.GBR", "NoSuch/TOP.GBR"}, // nothing after a missing folder
        {"GERBER/NoSuch/../Top.GBR", "Gerber/NoSuch/../Top.GBR"},
        {"gerber\\SUB\\", "Gerber/Sub/"}, // the trailing separator stays
        {"gerber/./SUB/../top.gbr", "Gerber/./Sub/../Top.GBR"},
        {"gerber//top.gbr", "Gerber//Top.GBR"},
        {"MIXED/abc", "Mixed/abc"},               // the exact spelling wins
        {"MIXED/Abc", "Mixed/ABC"},               // else the first in name order
        {"Gerber/Top.GBR/x", "Gerber/Top.GBR/x"}, // a file is no folder
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        EXPECT_EQ(win::ResolvePath(s.path(c.given)), s.path(c.expected));
    }
    // No name holds a zero byte: what precedes it is resolved, the rest is kept.
    std::string zero("GERBER/a\0b/TOP.GBR", 18);
    EXPECT_EQ(win::ResolvePath(s.path(zero)), s.path(std::string("Gerber/a\0b/TOP.GBR", 18)));
    EXPECT_EQ(win::ResolvePath(""), "");
    EXPECT_EQ(win::ResolvePath("\\"), "/");
}

TEST(Paths, RelativePathsResolveFromTheCurrentFolderAndStayRelative) {
    ScratchFolder s;
    MakeTree(s);
    ASSERT_EQ(chdir(s.root().c_str()), 0);
    struct Case {
        const char* given;
        const char* expected;
    };
    const Case cases[] = {
        {"GERBER\\TOP.gbr", "Gerber/Top.GBR"},
        {".\\gerber\\sub", "./Gerber/Sub"},
        {"mixed", "Mixed"},
        {"none\\x", "none/x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        EXPECT_EQ(win::ResolvePath(c.given), c.expected);
    }
}

TEST(Paths, UpperCasedRealFolder) {
    // The build folder of a real checkout, spelt in capitals from the root down.
    std::string bin = PROJECT_BIN_DIR;
    std::string upper = bin;
    for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(win::ResolvePath(upper), bin);
}

TEST(Paths, FileNamesCompareWithoutRegardToCase) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
        int order;
    };
    const Case cases[] = {
        {"Top.GBR", "top.gbr", true, -1}, // equal but for case: byte order
        {"abc", "abc", true, 0},          {"abc", "ABD", false, -1}, {"B", "a", false, 1},
        {"ab", "abc", false, -1},         {"Z", "_", false, -1}, // upper-cased, as the platform lists
        {"\xC4", "\xE4", false, -1},                             // only ASCII letters have a case
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(win::SameFileName(c.a, c.b), c.same);
        EXPECT_EQ(win::CompareFileNames(c.a, c.b), c.order);
        EXPECT_EQ(win::CompareFileNames(c.b, c.a), -c.order);
    }
}

TEST(Paths, MasksMatchWithoutRegardToCase) {
    struct Case {
        const char* name;
        const char* mask;
        bool matches;
    };
    const Case cases[] = {
        {"Top.GBR", "*.gbr", true},
        {"top.gbr", "T?P.*", true},
        {"Drill.TXT", "*.txt", true},
        {"Drill.TXT", "*.gbr", false},
        {"readme", "*.*", true}, // "*.*" is every name, dot or not
        {"readme", "*", true},
        {"", "*", true},
        {"a", "", false}, // an empty mask matches nothing
        {"abc", "ABC", true},
        {"abd", "abc", false},
        {"abc", "a*c", true},
        {"abc", "a*b", false},
        {"aXbXc", "*x*c", true},
        {"ab", "a?b", false}, // "?" is exactly one character
        {"a.b.c", "*.c", true},
        {"a.b.c", "*.b", false},
        {"aaa", "a**a", true},
        {"abcabd", "*abd", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " ~ " + c.mask);
        EXPECT_EQ(win::MatchesMask(c.name, c.mask), c.matches);
    }
}
