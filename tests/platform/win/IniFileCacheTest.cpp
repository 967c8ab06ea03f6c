/*
 * Checks that profile reads do not return stale text once a file has changed behind the cache's
 * back. A case writes an ini file in a scratch folder, reads it so that a cached copy can exist,
 * changes or deletes the file by another route, then reads the same key again. The modification
 * time decides whether the file looks settled or fresh, so a backdated stamp is set before the
 * first read.
 */
#include "platform/win/IniFileCache.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>

#include "fixtures/ScratchFolders.h"
#include "platform/win/PrivateProfile.h"

namespace {

using IniFileCache = ScratchFolders;

// An hour ago, plus ns: far enough back that the cache trusts a file stamped with it.
timespec AnHourAgo(long ns = 0) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return timespec{now.tv_sec - 3600, ns};
}

void SetModified(const std::string& path, timespec when) {
    const timespec times[2] = {when, when};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// How another writer changes "[A] k=1" into "[A] k=2", the size kept every time.
enum class Change { InPlaceRightAway, InPlaceOneNanosecondLater, RenamedOverWithTheSameTime };

TEST_F(IniFileCache, NextReadSeesAnotherWritersChange) {
    struct Case {
        const char* name;
        Change change;
        bool backdated;
    };
    const Case cases[] = {
        {"in place, right after the first write", Change::InPlaceRightAway, false},
        {"in place, settled file, time one nanosecond on", Change::InPlaceOneNanosecondLater, true},
        {"replaced by rename, same size and time", Change::RenamedOverWithTheSameTime, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string file = Path("shared.ini");
        WriteText(file, "[A]\nk=1\n");
        if (c.backdated) SetModified(file, AnHourAgo());
        ASSERT_EQ(win::ReadProfileString(file, "A", "k", ""), "1");
        // Gives the cache a chance to answer before the file changes.
        ASSERT_EQ(win::ReadProfileString(file, "A", "k", ""), "1");

        switch (c.change) {
        case Change::InPlaceRightAway:
            WriteText(file, "[A]\nk=2\n");
            break;
        case Change::InPlaceOneNanosecondLater:
            WriteText(file, "[A]\nk=2\n");
            // Both texts are 8 bytes long and the stamp's nanoseconds go from 0 to 1, which a
            // comparison in whole seconds could miss.
            SetModified(file, AnHourAgo(1));
            break;
        case Change::RenamedOverWithTheSameTime: {
            struct stat before {};
            ASSERT_EQ(stat(file.c_str(), &before), 0);
            std::string other = Path("other.ini");
            WriteText(other, "[A]\nk=2\n");
            // A rename keeps the modification time, so stamping the new file first gives the path
            // its old size and time, leaving identity such as the inode to show the change.
            SetModified(other, before.st_mtim);
            ASSERT_EQ(std::rename(other.c_str(), file.c_str()), 0);
            break;
        }
        }
        EXPECT_EQ(win::ReadProfileString(file, "A", "k", ""), "2");
    }
}

TEST_F(IniFileCache, DeletedFileReadsAsAbsent) {
    std::string file = Path("gone.ini");
    WriteText(file, "[A]\nk=1\n");
    SetModified(file, AnHourAgo());
    ASSERT_EQ(win::ReadProfileString(file, "A", "k", "d"), "1");
    std::remove(file.c_str());
    EXPECT_EQ(win::ReadProfileString(file, "A", "k", "d"), "d");
    // A missing file must still yield a document, since the result is dereferenced unchecked.
    EXPECT_TRUE(win::LoadIniDocument(file)->SectionNames().empty());
}

} // namespace
