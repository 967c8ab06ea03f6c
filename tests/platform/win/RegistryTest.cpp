/*
 * Checks a registry that is kept as a text file in the profile folder. Most tests go through calls
 * in the Win32 style: a key is created or opened by path, its handle is used to set, query, list
 * or delete, and changes reach the file, which is read again when another process has replaced it.
 * The last test leaves out handles and file and takes a tree through its text form and back. Names
 * match without regard to case throughout, and keep the spelling they were first given.
 */
#include "platform/win/Registry.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "fixtures/ScratchFolders.h"

namespace {

using Registry = ScratchFolders;

// The size includes the closing zero, as queries report it too: "abcdef" is stored and returned as
// 7 bytes.
win::LONG SetString(win::HKEY key, const char* name, const std::string& text) {
    return win::RegSetValueEx(key, name, 0, win::REG_SZ, reinterpret_cast<const win::BYTE*>(text.c_str()),
                              static_cast<win::DWORD>(text.size() + 1));
}

// The bytes go in the machine's own order, which is why the query test expects 0x01020304 back as
// 04 03 02 01.
win::LONG SetNumber(win::HKEY key, const char* name, uint32_t number) {
    return win::RegSetValueEx(key, name, 0, win::REG_DWORD, reinterpret_cast<const win::BYTE*>(&number), 4);
}

// Uses EXPECT because gtest's ASSERT macros need a function that returns void. After a failure the
// test therefore goes on with whatever handle is left here.
win::HKEY Create(const char* path) {
    win::HKEY key = 0;
    EXPECT_EQ(win::RegCreateKey(win::HKEY_CURRENT_USER, path, &key), win::ERROR_SUCCESS);
    return key;
}

TEST_F(Registry, KeysByPathWithoutRegardToCase) {
    win::HKEY key = Create("Software\\Corvane\\Kaldera");
    ASSERT_EQ(SetString(key, "Name", "PLOTWISE"), win::ERROR_SUCCESS);
    ASSERT_EQ(SetNumber(key, "Count", static_cast<uint32_t>(-5)), win::ERROR_SUCCESS);
    ASSERT_EQ(win::RegCloseKey(key), win::ERROR_SUCCESS);

    win::HKEY opened = 0;
    // Leading, doubled and trailing backslashes add no empty path components.
    ASSERT_EQ(win::RegOpenKey(win::HKEY_CURRENT_USER, "\\SOFTWARE\\corvane\\\\KALDERA\\", &opened),
              win::ERROR_SUCCESS);
    struct Case {
        const char* name;
        std::string text;
        int32_t number;
    };
    // A value of the other type reads as the default: "Name" is text, so as an integer it gives 9,
    // and "Count" gives "default" as a string. Count was stored as the unsigned pattern of -5 and
    // comes back signed.
    const Case cases[] = {
        {"Name", "PLOTWISE", 9},
        {"name", "PLOTWISE", 9},
        {"Count", "default", -5},
        {"Absent", "default", 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(win::RegReadString(opened, c.name, "default"), c.text);
        EXPECT_EQ(win::RegReadInteger(opened, c.name, 9), c.number);
    }
    win::HKEY missing = 0;
    EXPECT_EQ(win::RegOpenKey(win::HKEY_CURRENT_USER, "Software\\Absent", &missing),
              win::ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(win::RegCloseKey(opened), win::ERROR_SUCCESS);
    // A handle is dead once closed: closing it again is an error, and reading through it gives the
    // default.
    EXPECT_EQ(win::RegCloseKey(opened), win::ERROR_INVALID_HANDLE);
    EXPECT_EQ(win::RegReadString(opened, "Name", "closed"), "closed");
}

TEST_F(Registry, QueryAnswersSizesWithinTheCallersBuffer) {
    win::HKEY key = Create("Software\\Q");
    SetString(key, "Text", "abcdef");
    SetNumber(key, "Number", 0x01020304);
    struct Case {
        const char* name;
        bool withData;
        win::DWORD size;
        win::LONG answer;
        win::DWORD sizeAfter;
        std::string data;
    };
    // The size goes in as the buffer's capacity and comes out as the size of the value. Without a
    // data pointer the call only reports it. A buffer that is too small gets ERROR_MORE_DATA and
    // the needed size, 7 for a capacity of 6. For an absent value the size stays as passed, 16.
    const Case cases[] = {
        {"Text", false, 0, win::ERROR_SUCCESS, 7, ""},
        {"Text", true, 7, win::ERROR_SUCCESS, 7, std::string("abcdef", 7)},
        {"Text", true, 6, win::ERROR_MORE_DATA, 7, ""},
        {"Number", true, 4, win::ERROR_SUCCESS, 4, std::string("\x04\x03\x02\x01", 4)},
        {"Number", true, 3, win::ERROR_MORE_DATA, 4, ""},
        {"Absent", true, 16, win::ERROR_FILE_NOT_FOUND, 16, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.size));
        win::BYTE buffer[32];
        std::memset(buffer, '#', sizeof buffer);
        win::DWORD size = c.size;
        win::DWORD type = 0;
        EXPECT_EQ(win::RegQueryValueEx(key, c.name, nullptr, &type, c.withData ? buffer : nullptr, &size),
                  c.answer);
        EXPECT_EQ(size, c.sizeAfter);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), c.data.size()), c.data);
        // Bytes from the given capacity on must still hold the marker.
        for (size_t i = c.withData ? c.size : 0; i < sizeof buffer; ++i) ASSERT_EQ(buffer[i], '#') << i;
    }
    // Type 3 is neither REG_SZ nor REG_DWORD and is refused; so is a REG_DWORD of two bytes.
    EXPECT_EQ(win::RegSetValueEx(key, "Bad", 0, 3, nullptr, 0), win::ERROR_INVALID_PARAMETER);
    win::DWORD three = 3;
    EXPECT_EQ(
        win::RegSetValueEx(key, "Bad", 0, win::REG_DWORD, reinterpret_cast<const win::BYTE*>(&three), 2),
        win::ERROR_INVALID_PARAMETER);
}

TEST_F(Registry, EnumeratesKeysInNameOrderAndValuesInSetOrder) {
    win::HKEY key = Create("Software\\E");
    // "ALPHA" opens the existing "Alpha" instead of adding a fourth key, and the first spelling
    // stays.
    for (const char* sub : {"beta", "Alpha", "gamma", "ALPHA"}) {
        win::HKEY child = 0;
        ASSERT_EQ(win::RegCreateKey(key, sub, &child), win::ERROR_SUCCESS);
        win::RegCloseKey(child);
    }
    SetNumber(key, "z", 1);
    SetString(key, "a", "x");
    // Replaces both the type and the data of "z", yet the value keeps its place and its spelling,
    // so the order is still z, a.
    SetString(key, "Z", "replaces z in its place");
    EXPECT_EQ(win::RegSubKeyNames(key), (std::vector<std::string>{"Alpha", "beta", "gamma"}));
    EXPECT_EQ(win::RegValueNames(key), (std::vector<std::string>{"z", "a"}));
    EXPECT_EQ(win::RegReadString(key, "z", ""), "replaces z in its place");

    char name[8];
    EXPECT_EQ(win::RegEnumKey(key, 1, name, sizeof name), win::ERROR_SUCCESS);
    EXPECT_STREQ(name, "beta");
    // "Alpha" needs six bytes with its closing zero.
    EXPECT_EQ(win::RegEnumKey(key, 0, name, 5), win::ERROR_MORE_DATA);
    EXPECT_EQ(win::RegEnumKey(key, 3, name, sizeof name), win::ERROR_NO_MORE_ITEMS);
    // The name's size is a capacity going in and a length without the zero coming out, here 1. It
    // has to be set again before the next call, or that call would see a buffer of one byte.
    win::DWORD nameSize = sizeof name, type = 0;
    EXPECT_EQ(win::RegEnumValue(key, 1, name, &nameSize, nullptr, &type, nullptr, nullptr),
              win::ERROR_SUCCESS);
    EXPECT_STREQ(name, "a");
    EXPECT_EQ(nameSize, 1u);
    EXPECT_EQ(type, win::REG_SZ);
    nameSize = sizeof name;
    EXPECT_EQ(win::RegEnumValue(key, 2, name, &nameSize, nullptr, nullptr, nullptr, nullptr),
              win::ERROR_NO_MORE_ITEMS);
}

TEST_F(Registry, DeletesValuesAndKeysWithTheirSubkeys) {
    win::HKEY top = Create("Software\\Corvane");
    // This handle stays open while the tree above it is deleted, to show what becomes of it.
    win::HKEY deep = Create("Software\\Corvane\\Kaldera\\Recent PLOTWISE Filter Expressions");
    SetString(deep, "NewFileFormat", "True");
    SetString(top, "Keep", "1");

    EXPECT_EQ(win::RegDeleteValue(top, "keep"), win::ERROR_SUCCESS);
    EXPECT_EQ(win::RegDeleteValue(top, "Keep"), win::ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(win::RegDeleteTree(top, "KALDERA"), win::ERROR_SUCCESS);
    EXPECT_EQ(win::RegDeleteTree(top, "Kaldera"), win::ERROR_FILE_NOT_FOUND);
    EXPECT_TRUE(win::RegSubKeyNames(top).empty());
    // Writing through the old handle fails and does not bring the key back; reading gives the
    // default.
    EXPECT_EQ(SetString(deep, "NewFileFormat", "True"), win::ERROR_KEY_DELETED);
    EXPECT_EQ(win::RegReadString(deep, "NewFileFormat", "gone"), "gone");
    win::HKEY reopened = 0;
    EXPECT_EQ(win::RegOpenKey(top, "Kaldera", &reopened), win::ERROR_FILE_NOT_FOUND);
}

TEST_F(Registry, KeptInTheProfileFolderAndReadAsOnDisk) {
    win::HKEY key = Create("Software\\P");
    // Tabs and line ends also separate the fields and lines of the file, so text that holds them
    // must be escaped there and restored on reading.
    ASSERT_EQ(SetString(key, "Text", "a\tb\r\nc 100%"), win::ERROR_SUCCESS);
    std::string file = ProfileFolder() + "/" + win::kRegistryFileName;
    ASSERT_TRUE(std::filesystem::exists(file));

    // Another process replaces the file: the next call reads it.
    std::string text = ReadText(file);
    std::string replaced = text + "key\tSoftware\\Other\nsz\tFrom\tdisk\n";
    WriteText(file + ".new", replaced);
    // The rename puts a complete new file under the old name in one step.
    std::filesystem::rename(file + ".new", file);
    win::HKEY other = 0;
    ASSERT_EQ(win::RegOpenKey(win::HKEY_CURRENT_USER, "software\\other", &other), win::ERROR_SUCCESS);
    EXPECT_EQ(win::RegReadString(other, "From", ""), "disk");
    // A handle opened before the replacement still finds its key in the newly read tree.
    EXPECT_EQ(win::RegReadString(key, "Text", ""), "a\tb\r\nc 100%");
}

TEST_F(Registry, ChangeThatCannotBeWrittenIsNotKept) {
    win::HKEY key = Create("Software\\W");
    ASSERT_EQ(SetString(key, "Kept", "1"), win::ERROR_SUCCESS);
    std::string file = ProfileFolder() + "/" + win::kRegistryFileName;
    std::filesystem::remove(file);
    std::filesystem::create_directory(file); // the file's name is now taken by a folder
    win::HKEY lost = 0;
    // The change has to be undone in memory when the file cannot be written; otherwise the open
    // below would find a key that was never saved.
    EXPECT_EQ(win::RegCreateKey(win::HKEY_CURRENT_USER, "Software\\Lost", &lost), win::ERROR_WRITE_FAULT);
    win::HKEY probe = 0;
    EXPECT_EQ(win::RegOpenKey(win::HKEY_CURRENT_USER, "Software\\Lost", &probe), win::ERROR_FILE_NOT_FOUND);
}

TEST_F(Registry, AKeyOfHalfAMillionValuesReadsWhole) {
    constexpr uint32_t kValues = 500'000;
    std::string text = "key\tSoftware\\Big\n";
    for (uint32_t n = 0; n < kValues; ++n)
        text += "dword\tV" + std::to_string(n) + "\t" + std::to_string(n) + "\n";
    text += "dword\tv0\t7\n"; // the same name again, in another case: the later line wins
    const std::string file = ProfileFolder() + "/" + win::kRegistryFileName;
    // Written directly, before any registry call in this test, so that opening the key has to load
    // all of it.
    WriteText(file, text);
    const timespec past[2] = {{1'000'000'000, 0}, {1'000'000'000, 0}}; // saved long ago: read once
    ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), past, 0), 0);

    win::HKEY key = 0;
    ASSERT_EQ(win::RegOpenKey(win::HKEY_CURRENT_USER, "Software\\Big", &key), win::ERROR_SUCCESS);
    EXPECT_EQ(win::RegReadInteger(key, "V499999", -1), 499999);
    EXPECT_EQ(win::RegReadInteger(key, "V0", -1), 7);
    // The extra "v0" line replaced V0 and added no name, so the count is unchanged.
    EXPECT_EQ(win::RegValueNames(key).size(), kValues);
    char name[16];
    win::DWORD size = sizeof name;
    // The last index is still V499999, which shows that the repeated name kept its first place and
    // was not moved to the end.
    ASSERT_EQ(win::RegEnumValue(key, kValues - 1, name, &size, nullptr, nullptr, nullptr, nullptr),
              win::ERROR_SUCCESS);
    EXPECT_STREQ(name, "V499999");
    win::RegCloseKey(key);
}

TEST(RegistryTree, FileTextReadsBackTheTree) {
    win::RegistryKey root;
    // A tab and "=" in the name, and a line break and "%41" in the text, would be misread if not
    // escaped; "%41" must not come back as "A".
    root.Create("A\\B")->SetValue({"tab\tname=", win::REG_SZ, "line\r\nbreak %41 100%", 0});
    // Returns the key made on the way to "A\B". It takes an unnamed value holding the largest
    // 32-bit number.
    root.Create("A")->SetValue({"", win::REG_DWORD, "", 4294967295u});
    root.Create("C");
    std::string text = win::SerializeRegistry(root);
    // Both added lines are invalid: one has no known form, the other has a number that is none.
    // They mark the file as damaged, but the rest is still read.
    win::RegistryFile file = win::ParseRegistry(text + "garbage line\ndword\tbad\tx\n");
    EXPECT_TRUE(file.Damaged);
    std::unique_ptr<win::RegistryKey>& back = file.Root;
    ASSERT_NE(back->Find("a\\b"), nullptr);
    ASSERT_NE(back->Find("C"), nullptr);
    const win::RegistryValue* value = back->Find("A\\B")->FindValue("TAB\tNAME=");
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->Text, "line\r\nbreak %41 100%");
    EXPECT_EQ(back->Find("A")->FindValue("")->Number, 4294967295u);
    EXPECT_EQ(back->Find("A")->FindValue("bad"), nullptr);
    // Equal text shows that the order is stable and that neither bad line left anything in any
    // key.
    EXPECT_EQ(win::SerializeRegistry(*back), text);
}

} // namespace
