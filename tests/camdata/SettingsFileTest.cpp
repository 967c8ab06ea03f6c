// The settings file: defaults for what is absent or unreadable, and writes that every other
// reader of the file sees at once.
#include "camdata/SettingsFile.h"
#include "fixtures/ScratchFolders.h"
#include "platform/win/PrivateProfile.h"

using dialogs::SettingsFile;

class SettingsFileTest : public ScratchFolders {
protected:
    // The tests write and read this path directly, so it has to be the file that SettingsFile and
    // the profile reader reach by the bare name CAMVyro.INI.
    std::string IniPath() const { return WindowsFolder() + "/CAMVyro.INI"; }
};

TEST_F(SettingsFileTest, ReadsTheDefaultForWhatIsAbsentEmptyOrNoNumber) {
    WriteText(IniPath(), "[S]\nInt=12\nHex=0x10\nEmpty=\nWord=abc\nReal= 2.5 \nComma=2,5\nTail=3x\n");
    struct Case {
        const char* key;
        int32_t integer;
        double real;
    };
    // The whole value must be a number of the kind asked for: "3x" is not read as 3, nor "2.5" as
    // the integer 2. Hex works for integers only, blanks around a number are ignored, and a
    // decimal comma is refused.
    const Case cases[] = {
        {"Int", 12, 12},   {"Hex", 16, -1},   {"Empty", -1, -1}, {"Word", -1, -1},
        {"Real", -1, 2.5}, {"Comma", -1, -1}, {"Tail", -1, -1},  {"Absent", -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The section is asked for as "s" although the file says [S], so section names must match
        // without regard to case.
        EXPECT_EQ(SettingsFile().ReadInteger("s", c.key, -1), c.integer);
        EXPECT_EQ(SettingsFile().ReadFloat("S", c.key, -1), c.real);
    }
    EXPECT_EQ(SettingsFile().ReadString("S", "Absent", "dflt"), "dflt");
    EXPECT_EQ(SettingsFile().ReadString("S", "Word", "dflt"), "abc");
}

TEST_F(SettingsFileTest, AMissingFileReadsDefaultsAndIsNotCreatedByReading) {
    EXPECT_EQ(SettingsFile().ReadInteger("S", "K", 7), 7);
    EXPECT_FALSE(SettingsFile().ReadBool("S", "K", false));
    EXPECT_FALSE(std::filesystem::exists(IniPath()));
}

TEST_F(SettingsFileTest, WritesGoStraightToTheFileInTheWindowsFolder) {
    ASSERT_TRUE(SettingsFile().WriteInteger("SelectedColor", "ColorString", 17));
    ASSERT_TRUE(SettingsFile().WriteFloat("S", "Size", 0.1));
    ASSERT_TRUE(SettingsFile().WriteString("S", "Name", "top copper"));
    ASSERT_TRUE(SettingsFile().WriteBool("S", "On", true));
    // Another library's reader of the same file sees the values at once.
    EXPECT_EQ(win::ReadProfileInteger("CAMVyro.INI", "SelectedColor", "ColorString", 0), 17);
    // The comparison is exact: the text written for 0.1 has to read back as the very same double.
    EXPECT_EQ(SettingsFile().ReadFloat("S", "Size", 0), 0.1);
    EXPECT_EQ(SettingsFile().ReadString("S", "Name", ""), "top copper");
    EXPECT_TRUE(SettingsFile().ReadBool("S", "On", false));
    // The search finds the start of the value only, so "Size=0.10" would pass as well.
    EXPECT_NE(ReadText(IniPath()).find("Size=0.1"), std::string::npos) << ReadText(IniPath());
}
