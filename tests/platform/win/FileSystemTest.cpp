/*
 * Checks file functions that accept backslashes and names in another letter case. Tests that need
 * files fill a ScratchFolder with MakeTree, pass paths through its path method, and pair each
 * input with the expected result in a table. The current folder belongs to the whole process, so a
 * test that sets it leaves the change to those that follow.
 */
#include "platform/win/FileSystem.h"

#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <vector>

namespace {

// Gerber/{Top.GBR (4 bytes), bottom.gbr, Drill.TXT, readme, Sub/}, Mixed/{ABC, abc}
void MakeTree(const ScratchFolder& s) {
    s.file("Gerber/Top.GBR", "G04*");
    s.file("Gerber/bottom.gbr");
    s.file("Gerber/Drill.TXT");
    s.file("Gerber/readme");
    s.folder("Gerber/Sub");
    // Two names that differ in case alone, so this tree needs a file system that tells them apart.
    s.file("Mixed/ABC");
    s.file("Mixed/abc");
}

std::vector<std::string> Names(const std::vector<win::FindEntry>& entries) {
    std::vector<std::string> names;
    for (const win::FindEntry& e : entries) names.push_back(e.Name);
    return names;
}

} // namespace

TEST(FileSystem, ExistenceOfFilesAndFolders) {
    ScratchFolder s;
    MakeTree(s);
    struct Case {
        const char* path;
        bool file;
        bool folder;
    };
    // A trailing backslash still names the folder, and a path that goes below a file exists as
    // neither.
    const Case cases[] = {
        {"Gerber/Top.GBR", true, false}, {"GERBER\\top.gbr", true, false}, {"gerber", false, true},
        {"GERBER\\SUB\\", false, true},  {"NoSuch", false, false},         {"Gerber/Top.GBR/x", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(win::FileExists(s.path(c.path)), c.file);
        EXPECT_EQ(win::DirectoryExists(s.path(c.path)), c.folder);
    }
    EXPECT_FALSE(win::FileExists(""));
    // The 16 bytes are 14 characters of path, a zero byte and x. Cut at the zero, the path would
    // name an existing file, so the full string has to be refused.
    EXPECT_FALSE(win::FileExists(s.path(std::string("Gerber/Top.GBR\0x", 16))));
}

TEST(FileSystem, CreatesOneFolderLevel) {
    ScratchFolder s;
    MakeTree(s);
    struct Case {
        const char* path;
        win::BOOL result;
        const char* created;
    };
    // The rows depend on their order: NewDir is created by the first and therefore refused in the
    // fourth.
    const Case cases[] = {
        {"NewDir", win::True, "NewDir"},
        {"GERBER\\Sub2", win::True, "Gerber/Sub2"}, // the parent resolved without regard to case
        {"gerber", win::False, nullptr},            // exists, under another case
        {"NewDir", win::False, nullptr},            // exists
        {"a/b", win::False, nullptr},               // two levels
        {"Gerber/Top.GBR/x", win::False, nullptr},  // below a file
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(win::CreateDirectory(s.path(c.path)), c.result);
        if (c.created) {
            EXPECT_TRUE(win::DirectoryExists(s.path(c.created)));
        }
    }
    // Also shows that the failed a/b did not leave a folder a behind.
    EXPECT_EQ(Names(win::FindFiles(s.path("*"))), (std::vector<std::string>{"Gerber", "Mixed", "NewDir"}));
}

TEST(FileSystem, FindsEntriesByMaskInNameOrder) {
    ScratchFolder s;
    MakeTree(s);
    using Names_ = std::vector<std::string>;
    struct Case {
        const char* pattern;
        Names_ names;
    };
    // The order ignores case, hence bottom before Drill, and Top last. The mask *.* also takes
    // names without a dot, such as readme and Sub. A mask without wildcards can match twice, as
    // Mixed/abc does, and a path that ends in a slash has no mask and finds nothing.
    const Case cases[] = {
        {"Gerber\\*.GBR", {"bottom.gbr", "Top.GBR"}},
        {"GERBER/*", {"bottom.gbr", "Drill.TXT", "readme", "Sub", "Top.GBR"}},
        {"gerber/*.*", {"bottom.gbr", "Drill.TXT", "readme", "Sub", "Top.GBR"}},
        {"gerber/?op.*", {"Top.GBR"}},
        {"gerber/*.txt", {"Drill.TXT"}},
        {"gerber/README", {"readme"}},
        {"Mixed/abc", {"ABC", "abc"}},
        {"gerber/*.zip", {}},
        {"NoSuch/*", {}},
        {"gerber/", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(Names(win::FindFiles(s.path(c.pattern))), c.names);
    }
    std::vector<win::FindEntry> entries = win::FindFiles(s.path("gerber/t*"));
    ASSERT_EQ(entries.size(), 1u);
    // The fields are name, folder flag and size. The 4 is the length of G04*, while the folder Sub
    // below reports 0.
    EXPECT_EQ(entries[0], (win::FindEntry{"Top.GBR", false, 4}));
    EXPECT_EQ(win::FindFiles(s.path("gerber/s*")), (std::vector<win::FindEntry>{{"Sub", true, 0}}));
    // Without a folder the current folder is listed.
    ASSERT_EQ(win::SetCurrentDirectory(s.path("GERBER")), win::True);
    EXPECT_EQ(Names(win::FindFiles("*.gbr")), (Names_{"bottom.gbr", "Top.GBR"}));
}

TEST(FileSystem, CurrentFolder) {
    ScratchFolder s;
    MakeTree(s);
    struct Case {
        const char* path;
        win::BOOL result;
        const char* current;
    };
    const Case cases[] = {
        {"GERBER\\sub\\", win::True, "Gerber/Sub"},
        {"NoSuch", win::False, "Gerber/Sub"},         // unchanged
        {"Gerber/Top.GBR", win::False, "Gerber/Sub"}, // a file
        {"mixed", win::True, "Mixed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(win::SetCurrentDirectory(s.path(c.path)), c.result);
        EXPECT_EQ(win::GetCurrentDirectory(), s.path(c.current));
    }
    // A relative path goes from the current folder.
    EXPECT_EQ(win::SetCurrentDirectory("..\\GERBER"), win::True);
    EXPECT_EQ(win::GetCurrentDirectory(), s.path("Gerber"));
    // Leaves the process outside the scratch folder when the test ends.
    EXPECT_EQ(win::SetCurrentDirectory("/"), win::True);
    EXPECT_EQ(win::GetCurrentDirectory(), "/");
}

TEST(FileSystem, TemporaryFolderFromTheSetting) {
    struct Case {
        const char* setting;
        const char* expected;
    };
    // A trailing slash is dropped, except from / itself, and an empty setting counts like a
    // missing one.
    const Case cases[] = {
        {"/x/y/", "/x/y"}, {"/x/y", "/x/y"}, {"/", "/"}, {"", "/tmp"}, {nullptr, "/tmp"},
    };
    const char* old = std::getenv("TMPDIR");
    // Copied because a later setenv or unsetenv may invalidate the text that getenv returned;
    // afterwards old serves just to tell whether the setting existed.
    std::string saved = old ? old : "";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting ? c.setting : "(none)");
        if (c.setting)
            setenv("TMPDIR", c.setting, 1);
        else
            unsetenv("TMPDIR");
        EXPECT_EQ(win::GetTempPath(), c.expected);
    }
    if (old)
        setenv("TMPDIR", saved.c_str(), 1);
    else
        unsetenv("TMPDIR");
}

TEST(FileSystem, DiskSpaceOfTheDiskThatHoldsAPath) {
    ScratchFolder s;
    MakeTree(s);
    // A file serves as well as a folder to find the disk, but a path that does not exist gives no
    // value.
    for (const char* path : {"", "GERBER", "gerber\\TOP.GBR"}) {
        SCOPED_TRACE(path);
        std::optional<win::DiskSpace> space = win::GetDiskFreeSpaceEx(s.path(path));
        ASSERT_TRUE(space.has_value());
        EXPECT_GT(space->TotalBytes, 0u);
        // The space open to the caller can be smaller than the total free space, for instance when
        // blocks are reserved for root, so equality is not required.
        EXPECT_LE(space->FreeBytesAvailable, space->TotalFreeBytes);
        EXPECT_LE(space->TotalFreeBytes, space->TotalBytes);
    }
    EXPECT_FALSE(win::GetDiskFreeSpaceEx(s.path("NoSuch")).has_value());
}
