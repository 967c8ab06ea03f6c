/*
 * Runs one shared set of reads and writes against a file-backed and a registry-backed settings
 * object, so that both are held to the same behaviour. The shared routine needs an object with no
 * sections yet and leaves Name, Shown and Scale in Options, which each caller then reads through a
 * second object. The last test takes a path that cannot be written, first directly and then within
 * an edit session.
 */
#include "platform/ui/IniFiles.h"
#include "fixtures/ScratchFolders.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace ui;

class IniFiles : public ScratchFolders {};

std::vector<std::string> Items(const TStringList& list) {
    std::vector<std::string> items;
    for (int32_t i = 0; i < list.Count(); ++i) items.push_back(list[i]);
    return items;
}

// What both kinds of settings file must do alike.
void ExpectSettingsBehaviour(TCustomIniFile& ini) {
    ini.WriteString("Options", "Name", "top copper");
    ini.WriteInteger("Options", "Count", -12);
    ini.WriteBool("Options", "Shown", true);
    ini.WriteFloat("Options", "Scale", 2.5);
    // Written as Options and Name but read in lower case: section and key names match whatever
    // their case.
    EXPECT_EQ(ini.ReadString("options", "name", "x"), "top copper");
    EXPECT_EQ(ini.ReadInteger("Options", "Count", 0), -12);
    EXPECT_TRUE(ini.ReadBool("Options", "Shown", false));
    EXPECT_DOUBLE_EQ(ini.ReadFloat("Options", "Scale", 0), 2.5);
    // Text that is not a number gives the caller's default, here 7, and does not raise.
    EXPECT_EQ(ini.ReadInteger("Options", "Name", 7), 7);
    EXPECT_EQ(ini.ReadString("Missing", "Name", "default"), "default");
    TStringList keys, sections, values;
    ini.ReadSection("Options", keys);
    EXPECT_EQ(Items(keys), (std::vector<std::string>{"Name", "Count", "Shown", "Scale"}));
    ini.WriteString("Other", "A", "1");
    ini.ReadSections(sections);
    // Counts Options and Other, which holds only if ini started out empty.
    EXPECT_EQ(sections.Count(), 2);
    ini.DeleteKey("Options", "Count");
    EXPECT_FALSE(ini.ValueExists("Options", "Count"));
    ini.ReadSectionValues("Options", values);
    EXPECT_EQ(values.Values("Scale"), "2.5");
    ini.EraseSection("Other");
    EXPECT_FALSE(ini.SectionExists("Other"));
}

TEST_F(IniFiles, FileBackedWritesThroughAndSharesTheFile) {
    TIniFile ini("plotwise.ini");
    ExpectSettingsBehaviour(ini);
    TIniFile other("PLOTWISE.INI");
    EXPECT_EQ(other.ReadString("Options", "Name", ""), "top copper");
    // Replaces the file behind the open object, so the reads below must take the new text and not
    // remembered values. $1F is 16 + 15 = 31.
    WriteText(WindowsFolder() + "/plotwise.ini", "[Options]\nHex=$1F\nHex2=0x10\n");
    EXPECT_EQ(ini.ReadInteger("Options", "Hex", 0), 31);
    EXPECT_EQ(ini.ReadInteger("Options", "Hex2", 0), 16);
}

TEST_F(IniFiles, RegistryBackedKeepsTheSameShape) {
    TRegistryIniFile ini("Software\\Corvane\\Plotwise");
    ExpectSettingsBehaviour(ini);
    TRegistryIniFile again("software\\corvane\\plotwise");
    EXPECT_TRUE(again.ReadBool("Options", "Shown", false));
}

TEST_F(IniFiles, AWriteThatCannotBeMadeRaises) {
    TIniFile ini(Path("no-such-folder") + "/settings.ini");
    EXPECT_THROW(ini.WriteString("S", "K", "V"), EIniFileException);
    // Gathered, the write that cannot be made raises when the session is committed.
    TIniFileEditSession session(ini);
    EXPECT_NO_THROW(ini.WriteString("S", "K", "V"));
    EXPECT_THROW(session.Commit(), EIniFileException);
}

} // namespace
