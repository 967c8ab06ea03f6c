// The settings file in memory: the index that edits keep must read as the edited text does.
#include "platform/win/IniDocument.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Edit {
    const char* section;
    const char* key;   // null: erase the section
    const char* value; // null: delete the key
};

// A null key decides before the value is looked at, so a row with both null erases the section.
void Apply(win::IniDocument& document, const Edit& edit) {
    if (edit.key == nullptr)
        document.EraseSection(edit.section);
    else if (edit.value == nullptr)
        document.DeleteKey(edit.section, edit.key);
    else
        document.SetValue(edit.section, edit.key, edit.value);
}

// Compares the name lists first, which catches a section or key that just one side has, and then
// the values. The second loop looks up the edited keys again in the spelling the edit used; it
// also covers deleted keys, which no longer appear in the lists.
void ExpectSameReads(const win::IniDocument& edited, const win::IniDocument& fresh,
                     const std::vector<Edit>& edits) {
    EXPECT_EQ(edited.SectionNames(), fresh.SectionNames());
    for (const std::string& section : fresh.SectionNames()) {
        EXPECT_EQ(edited.KeyNames(section), fresh.KeyNames(section)) << section;
        for (const std::string& key : fresh.KeyNames(section))
            EXPECT_EQ(edited.Value(section, key), fresh.Value(section, key)) << section << "/" << key;
    }
    for (const Edit& edit : edits) {
        if (edit.key) {
            EXPECT_EQ(edited.Value(edit.section, edit.key), fresh.Value(edit.section, edit.key));
        }
    }
}

// The cases state no expected values: the document's own text, parsed afresh, is the reference. An
// edit that changed the text but not the index, or the other way round, makes the two disagree.
TEST(IniDocument, EditsReadAsTheirTextReadAfresh) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<Edit> edits;
    };
    // In the row with deletes and erases, B disappears from between A and C, C gets d, B comes
    // back and A gets k again. What the index knows of C must therefore still hold once lines
    // before it are gone.
    const Case cases[] = {
        {"new sections and keys",
         "",
         {{"A", "k", "1"}, {"B", "x", "2"}, {"a", "K", "3"}, {"A", "n", "4"}, {"b", "y", "5"}}},
        {"a repeated section is not read",
         "[A]\nk=1\n[B]\nj=1\n[a]\nk=9\nz=1\n",
         {{"A", "z", "2"}, {"A", "k", "3"}, {"B", "n", "1"}, {"A", "m", "4"}}},
        {"the first of two keys", "[A]\nk=1\nK=2\n", {{"A", "k", "3"}, {"A", "K", "4"}, {"A", "j", "5"}}},
        {"quotes and blanks", "[A]\n", {{"A", "q", "\"x\""}, {"A", "b", "  v  "}, {"A", "q", "'y'"}}},
        {"keys above the first section", "top=1\n[A]\nk=1\n", {{"A", "top", "2"}, {"B", "top", "3"}}},
        {"an empty section before another",
         "[A]\n[B]\nx=1\n",
         {{"A", "k", "1"}, {"B", "y", "2"}, {"A", "j", "3"}}},
        {"deletes and erases between sets",
         "[A]\nk=1\n[B]\nx=1\n[C]\nc=1\n",
         {{"A", "k", nullptr},
          {"A", "n", "1"},
          {"B", nullptr, nullptr},
          {"C", "d", "2"},
          {"B", "y", "2"},
          {"A", "k", "2"}}},
        {"comments and odd lines stay in place",
         "[A]\n; note\nk=1\nFlag\n=v\n\n[B]\n",
         {{"A", "n", "1"}, {"B", "m", "2"}, {"A", "k", "3"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        win::IniDocument document = win::IniDocument::Parse(c.text);
        // The edits pile up on one document, which is compared after the last of them.
        for (const Edit& edit : c.edits) Apply(document, edit);
        ExpectSameReads(document, win::IniDocument::Parse(document.Text()), c.edits);
    }
}

// A line with a zero byte is dropped completely when read, its neighbours stay, and Damaged
// reports the loss.
TEST(IniDocument, LinesThatAreNotTextAreNeitherReadNorWrittenBack) {
    using namespace std::string_literals;
    struct Case {
        const char* name;
        std::string text;
        bool damaged;
        std::string written;
    };
    // The s suffix keeps the zero bytes, where a plain literal would be cut on its way into the
    // string. In the last row \0001 is a zero byte and then the digit 1, because an octal escape
    // takes at most three digits. Both lines of that row contain zeros, so nothing is written
    // back.
    const Case cases[] = {
        {"text", "[A]\r\nk=1\r\n", false, "[A]\r\nk=1\r\n"},
        {"zeros after a crash", "[A]\nk=1\n\0\0\0\0"s, true, "[A]\nk=1\n"},
        {"a value with a zero", "[A]\nk=1\nbad=x\0y\n[B]\n"s, true, "[A]\nk=1\n[B]\n"},
        {"another encoding", "[\0A\0]\0\r\0\n\0k\0=\0001\0"s, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        win::IniDocument document = win::IniDocument::Parse(c.text);
        EXPECT_EQ(document.Damaged(), c.damaged);
        // Holds for each row: the key bad occurs in the third alone, and there its line has the
        // zero byte.
        EXPECT_EQ(document.Value("A", "bad"), std::nullopt);
        EXPECT_EQ(document.Text(), c.written);
    }
}

} // namespace
