// Settings files (INI files and the registry file) that are damaged, linked, written in
// another system's line ends or cannot be written.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "fixtures/ScratchFolders.h"
#include "platform/win/PrivateProfile.h"
#include "platform/win/Registry.h"

namespace {

using SettingsFileFaults = ScratchFolders;
namespace fs = std::filesystem;
using namespace std::string_literals;

enum class Store { Ini, Registry };

// One settings file of either kind, in a folder of its own; section "A" of an INI file is the
// key "Software\A" of the registry.
struct Target {
    Store Kind;
    std::string Folder;

    std::string File() const {
        return Folder + "/" + (Kind == Store::Ini ? "settings.ini" : win::kRegistryFileName);
    }

    // Stores a text and tells whether that worked. The registry calls take no file name, so the
    // folder reaches them through VYRO_PROFILE_DIR; it is set on each call because several targets
    // take turns within one test. The fixture's TearDown restores the variable.
    bool Write(const char* name, const char* value) const {
        if (Kind == Store::Ini) return win::WriteProfileString(File(), "A", name, value);
        setenv("VYRO_PROFILE_DIR", Folder.c_str(), 1);
        win::HKEY key = 0;
        if (win::RegCreateKey(win::HKEY_CURRENT_USER, "Software\\A", &key) != win::ERROR_SUCCESS)
            return false;
        // REG_SZ data includes the terminating null, hence size() + 1 below: "1" is passed as two
        // bytes.
        const std::string text = value;
        const win::LONG result =
            win::RegSetValueEx(key, name, 0, win::REG_SZ, reinterpret_cast<const win::BYTE*>(text.c_str()),
                               static_cast<win::DWORD>(text.size() + 1));
        win::RegCloseKey(key);
        return result == win::ERROR_SUCCESS;
    }

    // Answers "(none)" for a missing section or key as well as for a missing value, so a test
    // cannot tell these apart.
    std::string Read(const char* name) const {
        if (Kind == Store::Ini) return win::ReadProfileString(File(), "A", name, "(none)");
        setenv("VYRO_PROFILE_DIR", Folder.c_str(), 1);
        win::HKEY key = 0;
        if (win::RegOpenKey(win::HKEY_CURRENT_USER, "Software\\A", &key) != win::ERROR_SUCCESS)
            return "(none)";
        std::string text = win::RegReadString(key, name, "(none)");
        win::RegCloseKey(key);
        return text;
    }

    // Like Read, with -1 standing for anything missing; a test value must therefore differ from
    // -1.
    int32_t ReadNumber(const char* name) const {
        if (Kind == Store::Ini) return win::ReadProfileInteger(File(), "A", name, -1);
        setenv("VYRO_PROFILE_DIR", Folder.c_str(), 1);
        win::HKEY key = 0;
        if (win::RegOpenKey(win::HKEY_CURRENT_USER, "Software\\A", &key) != win::ERROR_SUCCESS) return -1;
        int32_t number = win::RegReadInteger(key, name, -1);
        win::RegCloseKey(key);
        return number;
    }
};

// The search resumes one character after the last match began, so overlapping matches count too:
// "aa" occurs twice in "aaa".
size_t Occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// Sorted because directory_iterator gives its entries in no particular order.
std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The readable entries of a damaged file must survive the next write, while its original text goes
// to a ".corrupt" file beside it. Writing twice shows that the second write neither warns again
// nor replaces the kept text.
TEST_F(SettingsFileFaults, AFileThatDoesNotReadWholeIsKeptBesideTheNewOne) {
    struct Case {
        const char* name;
        Store kind;
        // A std::string rather than a char pointer: the zeroed case holds six null bytes, which
        // the s suffix preserves and a C string would cut off.
        std::string text;
        bool damaged;
    };
    // The last case breaks in two ways: its "sz" line lacks a third field, and its "dword" holds
    // "many" instead of a number. A "key" line with an empty name, as in the third case, does not
    // count as damage.
    const Case cases[] = {
        {"ini", Store::Ini, "[A]\nkeep=1\n", false},
        {"ini zeroed by a crash", Store::Ini, "[A]\nkeep=1\n\0\0\0\0\0\0"s, true},
        {"registry", Store::Registry, "key\t\nkey\tSoftware\\A\nsz\tkeep\t1\n", false},
        {"registry with a line that does not read", Store::Registry,
         "key\tSoftware\\A\nsz\tkeep\t1\nsz\tlost value\ndword\tcount\tmany\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Target target{c.kind, Path(c.name)};
        fs::create_directory(target.Folder);
        WriteText(target.File(), c.text);
        testing::internal::CaptureStderr();
        EXPECT_TRUE(target.Write("new", "2"));
        EXPECT_TRUE(target.Write("new", "3"));
        // Capturing ends before the reads below, so the warnings checked are those of the two
        // writes.
        const std::string warnings = testing::internal::GetCapturedStderr();
        EXPECT_EQ(target.Read("keep"), "1");
        EXPECT_EQ(target.Read("new"), "3");
        const std::string kept = target.File() + ".corrupt";
        if (c.damaged) {
            EXPECT_EQ(ReadText(kept), c.text);
            EXPECT_EQ(Occurrences(warnings, "kept as " + kept), 1u) << warnings;
        } else {
            EXPECT_FALSE(fs::exists(kept));
            EXPECT_EQ(warnings, "");
        }
    }
}

// A carriage return left on a line would show up as "text\r" instead of "text". The values are
// read once from the CRLF text and again after a write, and no ".corrupt" file may appear, since
// these line ends are not damage.
TEST_F(SettingsFileFaults, LinesEndedByCrLfReadAsLinesEndedByLf) {
    struct Case {
        const char* name;
        Store kind;
        const char* text;
    };
    const Case cases[] = {
        {"ini", Store::Ini, "[A]\r\nname=text\r\ncount=7\r\n"},
        {"registry", Store::Registry, "key\tSoftware\\A\r\nsz\tname\ttext\r\ndword\tcount\t7\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Target target{c.kind, Path(c.name)};
        fs::create_directory(target.Folder);
        WriteText(target.File(), c.text);
        EXPECT_EQ(target.Read("name"), "text");
        EXPECT_EQ(target.ReadNumber("count"), 7);
        ASSERT_TRUE(target.Write("new", "1"));
        EXPECT_EQ(target.Read("name"), "text");
        EXPECT_EQ(target.ReadNumber("count"), 7);
        EXPECT_FALSE(fs::exists(target.File() + ".corrupt"));
    }
}

TEST_F(SettingsFileFaults, AFileReachedThroughALinkIsWrittenThroughIt) {
    struct Case {
        const char* name;
        Store kind;
        const char* before; // null: the link's target does not exist yet
    };
    const Case cases[] = {
        {"ini", Store::Ini, "[A]\nold=1\n"},
        {"ini to be created", Store::Ini, nullptr},
        {"registry", Store::Registry, "key\tSoftware\\A\nsz\told\t1\n"},
        {"registry to be created", Store::Registry, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Target target{c.kind, Path(c.name) + "/linked"};
        const std::string store = Path(c.name) + "/store";
        fs::create_directories(target.Folder);
        // The folder the link leads to must exist even when the file does not, or the first write
        // could not create it.
        fs::create_directories(store);
        const std::string real = store + "/real";
        if (c.before) WriteText(real, c.before);
        // A relative link is resolved from the folder that holds it, so "../store/real" seen from
        // "linked" is the file at real.
        fs::create_symlink("../store/real", target.File());

        ASSERT_TRUE(target.Write("new", "2"));
        // Renaming a finished temporary file onto this path would replace the link itself; it must
        // still be a link, and nothing else may be left in its folder.
        EXPECT_TRUE(fs::is_symlink(target.File()));
        EXPECT_EQ(Entries(target.Folder),
                  std::vector<std::string>{fs::path(target.File()).filename().string()});
        EXPECT_NE(ReadText(real).find("new"), std::string::npos);
        EXPECT_EQ(target.Read("new"), "2");
        EXPECT_EQ(target.Read("old"), c.before ? "1" : "(none)");
    }
}

TEST_F(SettingsFileFaults, AWriteThatFailsIsReportedOncePerFile) {
    struct Case {
        const char* name;
        Store kind;
        bool folderTakesTheName; // else the file's folder is missing
    };
    const Case cases[] = {
        {"ini named by a folder", Store::Ini, true},
        {"ini in a missing folder", Store::Ini, false},
        {"registry named by a folder", Store::Registry, true},
        {"registry in a missing folder", Store::Registry, false},
    };
    // Each case has a path of its own, so a warning already given for one case cannot silence the
    // next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Target target{c.kind, Path(c.name)};
        // A folder at the file's own path cannot be opened for writing. In the other cases
        // target.Folder is simply not created.
        if (c.folderTakesTheName) fs::create_directories(target.File());
        testing::internal::CaptureStderr();
        EXPECT_FALSE(target.Write("k", "1"));
        EXPECT_FALSE(target.Write("k", "2"));
        const std::string warnings = testing::internal::GetCapturedStderr();
        // Two failed writes give one message, which names the file once.
        EXPECT_EQ(Occurrences(warnings, "could not be written"), 1u) << warnings;
        EXPECT_EQ(Occurrences(warnings, target.File()), 1u) << warnings;
        // The rejected value must not be readable afterwards, not even from memory.
        EXPECT_EQ(target.Read("k"), "(none)");
    }
}

} // namespace
