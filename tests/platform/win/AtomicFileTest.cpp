/*
 * Checks that saving a file either replaces it as a whole or leaves the old one, with no temporary
 * file beside it. The tests save through WriteFileAtomically, through WritePrivateProfileString,
 * and step by step through TAtomicFileWriter with Open, Write and then Commit or Discard. They
 * provoke failures with unusable targets, a full disk and a killed process, then compare folder
 * listings and contents.
 */
#include "platform/win/AtomicFile.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "fixtures/FullDisk.h"
#include "fixtures/ScratchFolders.h"
#include "platform/win/LastError.h"
#include "platform/win/PrivateProfile.h"

namespace {

namespace fs = std::filesystem;

// Sorted because directory_iterator gives no fixed order and the tests compare complete lists.
std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class AtomicFile : public ScratchFolders {
protected:
    // What a failed write must leave: the old file, whole, and nothing else beside it.
    void ExpectOldFileAlone(const std::string& folder, const std::string& file, const std::string& old) {
        EXPECT_EQ(ReadText(file), old);
        // A file called filler is accepted too, so the folder need not hold the target alone.
        for (const std::string& name : Entries(folder))
            EXPECT_TRUE(name == fs::path(file).filename() || name == "filler") << name;
    }
};

TEST_F(AtomicFile, FailedWriteLeavesNoTemporaryFile) {
    fs::create_directory(Path("work"));
    WriteText(Path("work/plain"), "not a folder");
    fs::create_directory(Path("work/folder.ini"));
    struct Case {
        const char* name;
        std::string target;
        // The folder where a stray temporary file would show. In the first case this is work,
        // since work/plain is a regular file and cannot be listed.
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
        // Taken before both saves, so a leftover of either one makes the last comparison fail.
        std::vector<std::string> before = Entries(c.folder);
        EXPECT_FALSE(win::WriteFileAtomically(c.target, "[A]\nk=1\n"));
        EXPECT_EQ(win::WritePrivateProfileString("A", "k", "1", c.target.c_str()), win::False);
        EXPECT_EQ(Entries(c.folder), before);
    }
    // Restores write access, which a user other than root needs to create or remove entries here.
    chmod(Path("work/locked").c_str(), 0755);
}

TEST_F(AtomicFile, ReplacesTheFileAndKeepsItsPermissions) {
    std::string file = Path("settings.ini");
    WriteText(file, "old");
    // 0600 differs from the 0644 that a new file gets, so a replacement that ignored the old
    // permissions would be noticed.
    chmod(file.c_str(), 0600);
    struct stat before {};
    ASSERT_EQ(stat(file.c_str(), &before), 0);

    ASSERT_TRUE(win::WriteFileAtomically(file, "new contents"));
    struct stat after {};
    ASSERT_EQ(stat(file.c_str(), &after), 0);
    EXPECT_EQ(ReadText(file), "new contents");
    EXPECT_EQ(after.st_mode & 07777, 0600u);
    // The old file still exists while its replacement is being written, so the two cannot share an
    // inode number.
    EXPECT_NE(after.st_ino, before.st_ino) << "written in place, not replaced";
    // appdata, profile and windows come from the fixture; a further name would be a leftover.
    EXPECT_EQ(Entries(Path("")), (std::vector<std::string>{"appdata", "profile", "settings.ini", "windows"}));
}

TEST_F(AtomicFile, NewFileIsReadableByOthers) {
    std::string file = Path("new.ini");
    // Empty contents are a valid save: the file is created with size 0 rather than refused.
    ASSERT_TRUE(win::WriteFileAtomically(file, ""));
    struct stat st {};
    ASSERT_EQ(stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
    EXPECT_EQ(st.st_size, 0);
}

} // namespace

namespace {

TEST_F(AtomicFile, AFullDiskKeepsTheOldFileAndSaysWhyAlsoInTheLastError) {
    TFullDisk disk(Path("disk"));
    const std::string file = disk.Folder() + "/top.gbr";
    WriteText(file, "old contents");
    // Eight times the limit, so the contents exceed it from the first Write.
    const std::string bigger(8 * TFullDisk::kFileSizeLimit, 'x');
    const std::string reason = disk.Run([&] {
        // Clears the last error, so the code read after Commit must come from this save and not
        // from an earlier call.
        win::SetLastError(win::ERROR_SUCCESS);
        win::TAtomicFileWriter writer(file);
        if (!writer.Open()) return "not opened: " + writer.Reason();
        // Ends when Write reports failure. Commit must then refuse as well, or the returned text
        // is "committed" and the comparison below fails.
        while (writer.Write(bigger)) {
        } // until the disk refuses
        if (writer.Commit()) return std::string("committed");
        return std::to_string(win::GetLastError()) + " " + writer.Reason();
    });
    // The expected code depends on how the full disk is provided: a mounted one gives disk full,
    // otherwise a write fault is expected.
    const win::DWORD code = disk.Mounted() ? win::ERROR_DISK_FULL : win::ERROR_WRITE_FAULT;
    EXPECT_EQ(reason, std::to_string(code) + " " + disk.Reason());
    ExpectOldFileAlone(disk.Folder(), file, "old contents");

    std::string whole;
    // An empty string stands for a save that succeeded or one that failed without a reason, so
    // this one check rules out both.
    EXPECT_FALSE(
        disk.Run([&] { return win::WriteFileAtomically(file, bigger, whole) ? "" : whole; }).empty());
    ExpectOldFileAlone(disk.Folder(), file, "old contents");
}

// A writer killed mid-save leaves its temporary file; the next save of that file removes it,
// and only it: a live writer's file, other targets' files and look-alikes stay.
TEST_F(AtomicFile, TheNextSaveRemovesWhatAKilledWriterLeft) {
    const std::string file = Path("top.gbr");
    WriteText(file, "old contents");
    // The pipe makes the parent wait until the child has a half-written temporary file.
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const pid_t child = fork();
    if (child == 0) {
        win::TAtomicFileWriter writer(file);
        const bool writing = writer.Open() && writer.Write("G04 half of it*\r\nX1");
        const char signal = writing ? 'w' : 'f';
        (void)!write(started[1], &signal, 1);
        // Keeps the child alive with its writer open until the signal, so no destructor gets to
        // remove the file.
        pause();
        _exit(0);
    }
    char signal = 0;
    ASSERT_EQ(read(started[0], &signal, 1), 1);
    ASSERT_EQ(signal, 'w');
    kill(child, SIGKILL);
    // After waitpid the child is gone completely, not a zombie that still occupies its process
    // number.
    waitpid(child, nullptr, 0);
    EXPECT_EQ(ReadText(file), "old contents");
    std::vector<std::string> left = Entries(Path(""));
    std::erase_if(left, [](const std::string& name) { return !name.starts_with(".top.gbr."); });
    ASSERT_EQ(left.size(), 1u);
    const std::string killed = Path(left.front());

    // Each name differs from a leftover of top.gbr in one way: a suffix of three or of seven
    // characters, another target, or no leading dot.
    const std::vector<std::string> strangers = {".top.gbr.bak", ".top.gbr.ABCDEFG", ".bottom.gbr.ABCDEF",
                                                "top.gbr.ABCDEF"};
    for (const std::string& name : strangers) WriteText(Path(name), "keep");
    win::TAtomicFileWriter live(file);
    // Opened before the next save, so its temporary file is present while that save clears
    // leftovers.
    ASSERT_TRUE(live.Open());
    ASSERT_TRUE(win::WriteFileAtomically(file, "new contents"));
    EXPECT_EQ(ReadText(file), "new contents");
    EXPECT_FALSE(fs::exists(killed));
    for (const std::string& name : strangers) EXPECT_TRUE(fs::exists(Path(name))) << name;
    const size_t withLive = Entries(Path("")).size();
    live.Discard();
    EXPECT_EQ(Entries(Path("")).size(), withLive - 1) << "the live writer's file stayed until it ended";
}

} // namespace
