#include "platform/win/AtomicFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/win/PrivateProfile.h"
#include "platform/win/ScratchFolders.h"

namespace {

using AtomicFile = ScratchFolders;
namespace fs = std::filesystem;

std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(AtomicFile, FailedWriteLeavesNoTemporaryFile) {
    fs::create_directory(Path("work"));
    WriteText(Path("work/plain"), "not a folder");
    fs::create_directory(Path("work/folder.ini"));
    struct Case {
        const char* name;
        std::string target;
        std::string folder;
        bool asRootToo;
    };
    const Case cases[] = {
        {"parent is a regular file", Path("work/plain/settings.ini"), Path("work"), true},
        {"target is a folder", Path("work/folder.ini"), Path("work"), true},
        {"read-only folder", Path("work/locked/settings.ini"), Path("work/locked"), false},
    };
    fs::create_directory(Path("work/locked"));
    chmod(Path("work/locked").c_str(), 0555);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.asRootToo && geteuid() == 0) continue; // root writes into read-only folders
        std::vector<std::string> before = Entries(c.folder);
        EXPECT_FALSE(win::WriteFileAtomically(c.target, "[A]\nk=1\n"));
        EXPECT_EQ(win::WritePrivateProfileString("A", "k", "1", c.target.c_str()), win::False);
        EXPECT_EQ(Entries(c.folder), before);
    }
    chmod(Path("work/locked").c_str(), 0755);
}

TEST_F(AtomicFile, ReplacesTheFileAndKeepsItsPermissions) {
    std::string file = Path("settings.ini");
    WriteText(file, "old");
    chmod(file.c_str(), 0600);
    struct stat before {};
    ASSERT_EQ(stat(file.c_str(), &before), 0);

    ASSERT_TRUE(win::WriteFileAtomically(file, "new contents"));
    struct stat after {};
    ASSERT_EQ(stat(file.c_str(), &after), 0);
    EXPECT_EQ(ReadText(file), "new contents");
    EXPECT_EQ(after.st_mode & 07777, 0600u);
    EXPECT_NE(after.st_ino, before.st_ino) << "written in place, not replaced";
    EXPECT_EQ(Entries(Path("")), (std::vector<std::string>{"appdata", "profile", "settings.ini", "windows"}));
}

TEST_F(AtomicFile, NewFileIsReadableByOthers) {
    std::string file = Path("new.ini");
    ASSERT_TRUE(win::WriteFileAtomically(file, ""));
    struct stat st {};
    ASSERT_EQ(stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
    EXPECT_EQ(st.st_size, 0);
}

} // namespace
