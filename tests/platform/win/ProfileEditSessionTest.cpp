// Many writes to one INI file as one replacement of it.
#include "platform/win/ProfileEditSession.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "fixtures/FolderWatch.h"
#include "fixtures/ScratchFolders.h"
#include "platform/win/PrivateProfile.h"

namespace {

using ProfileEditSession = ScratchFolders;

// Each section has its part in WriteColours: Colors has one key to replace and a comment that must
// survive, Other loses its only key but stays as a section, and Gone disappears whole.
const char* const kBefore = "[Colors]\r\nColor1=1\r\n; kept\r\n[Other]\r\nx=1\r\n[Gone]\r\ng=1\r\n";

// The same writes, whether gathered or made one by one.
void WriteColours(const std::string& file) {
    // Layer 1 replaces the existing Color1 and the other 59 add keys, so both ways of writing are
    // exercised.
    for (int layer = 1; layer <= 60; ++layer)
        ASSERT_TRUE(win::WriteProfileString(file, "Colors", "Color" + std::to_string(layer),
                                            std::to_string(layer * 3)));
    ASSERT_TRUE(win::DeleteProfileKey(file, "Other", "x"));
    ASSERT_TRUE(win::EraseProfileSection(file, "Gone"));
}

TEST_F(ProfileEditSession, GatheredWritesAreOneReplacementWithTheTextOfSingleWrites) {
    const std::string single = Path("single.ini"), gathered = Path("gathered.ini");
    WriteText(single, kBefore);
    WriteText(gathered, kBefore);
    WriteColours(single);

    // Starts after both files are prepared and the single writes are done, so it sees only what
    // the session does.
    FolderWatch watch(Path(""));
    // The session is never passed to the writes; they find it by the file's name. Until it
    // commits, the file on disk stays as it was, while reads through the profile functions already
    // see the gathered changes, deletions included.
    win::ProfileEditSession session(gathered);
    WriteColours(gathered);
    EXPECT_EQ(ReadText(gathered), kBefore) << "written before the session ended";
    // Layer 60 was given 60 * 3.
    EXPECT_EQ(win::ReadProfileString(gathered, "colors", "COLOR60", ""), "180");
    EXPECT_EQ(win::ReadProfileString(gathered, "Other", "x", "deleted"), "deleted");
    EXPECT_EQ(win::ReadProfileSectionNames(gathered), (std::vector<std::string>{"Colors", "Other"}));
    char buffer[8];
    EXPECT_EQ(win::GetPrivateProfileString("Colors", "Color7", "", buffer, sizeof buffer, gathered.c_str()),
              2u);
    EXPECT_STREQ(buffer, "21");
    EXPECT_EQ(watch.MovedIn("gathered.ini"), 0);

    EXPECT_TRUE(session.Commit());
    EXPECT_EQ(watch.MovedIn("gathered.ini"), 1);
    EXPECT_EQ(ReadText(gathered), ReadText(single));
    EXPECT_TRUE(session.Commit()) << "a second commit has nothing to write";
    EXPECT_EQ(watch.MovedIn("gathered.ini"), 1);
}

TEST_F(ProfileEditSession, WhatAnotherWriterWroteMeanwhileIsKept) {
    const std::string file = Path("shared.ini");
    WriteText(file, "[A]\nold=1\n");
    {
        win::ProfileEditSession session(file);
        ASSERT_TRUE(win::WriteProfileString(file, "A", "mine", "2"));
        // Reading before the other writer acts gives the session a chance to hold on to the old
        // text. The commit must still start from the file as it is then and apply its own edits to
        // that, or "theirs" would be lost.
        EXPECT_EQ(win::ReadProfileString(file, "A", "old", ""), "1");
        WriteText(file, "[A]\nold=1\ntheirs=3\n"); // another process's write, by rename or in place
    }
    EXPECT_EQ(ReadText(file), "[A]\nold=1\ntheirs=3\nmine=2\n");
}

TEST_F(ProfileEditSession, NestedSessionsUnderAnyNameWriteOnceAtTheOuterEnd) {
    const std::string file = WindowsFolder() + "/CAMVyro.INI";
    WriteText(file, "[S]\n");
    FolderWatch watch(WindowsFolder());
    {
        // The bare name, its lower-case spelling and the full path all have to lead to the same
        // session.
        win::ProfileEditSession outer("CAMVyro.INI");
        ASSERT_TRUE(win::WriteProfileString("camvyro.ini", "S", "a", "1"));
        {
            win::ProfileEditSession inner(file);
            ASSERT_TRUE(win::WriteProfileString(file, "S", "b", "2"));
            // An inner commit answers true but writes nothing; its edits wait for the outer
            // session.
            EXPECT_TRUE(inner.Commit());
        }
        EXPECT_EQ(watch.MovedIn("CAMVyro.INI"), 0);
        EXPECT_EQ(win::ReadProfileString("CAMVyro.INI", "S", "b", ""), "2");
    } // ends without Commit: still written
    EXPECT_EQ(watch.MovedIn("CAMVyro.INI"), 1);
    EXPECT_EQ(ReadText(file), "[S]\na=1\nb=2\n");
    // Once the session is over, writes go straight to the file again.
    ASSERT_TRUE(win::WriteProfileString("CAMVyro.INI", "S", "c", "3"));
    // One more replacement for one more write, since nothing gathers it now.
    EXPECT_EQ(watch.MovedIn("CAMVyro.INI"), 2);
}

TEST_F(ProfileEditSession, ACommitThatCannotWriteAnswersFalse) {
    const std::string file = Path("taken.ini");
    // A folder under the file's name makes the replacement fail.
    std::filesystem::create_directory(file);
    testing::internal::CaptureStderr();
    win::ProfileEditSession session(file);
    // Gathering does not touch the disk, so this write succeeds and the failure appears only at
    // Commit.
    EXPECT_TRUE(win::WriteProfileString(file, "A", "k", "1"));
    EXPECT_FALSE(win::WriteProfileString(file, "A", "bad=key", "1")) << "names are still checked at once";
    EXPECT_FALSE(session.Commit());
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(std::filesystem::is_directory(file));
}

} // namespace
