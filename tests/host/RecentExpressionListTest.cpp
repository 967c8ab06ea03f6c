/*
 * Follows the list of recent filter expressions through its whole round: a new list reads the
 * stored entries, takes changes, and has written them back by the time it is destroyed. The tests
 * therefore put the list in an inner block and look at the stored keys after it. Entries come from
 * the user's file, in the current or an older format, or from an example file, and a copy goes to
 * the registry. Entry 0 is the (All) entry, which counts but gets no key, so the first real
 * expression is stored under number 2.
 */
#include "host/RecentExpressionList.h"
#include "FakeServerModule.h"
#include "fixtures/ScratchFolders.h"
#include "host/ExpressionEscaping.h"
#include "host/HostClient.h"
#include "host/HostModule.h"
#include "host/HostUtilities.h"
#include "platform/win/PrivateProfile.h"
#include "platform/win/Registry.h"

#include <cstdlib>
#include <filesystem>

using namespace host;

namespace {

constexpr const char* kSection = "Recent PLOTWISE Filter Expressions";

class RecentExpressions : public ScratchFolders {
protected:
    // The module is registered after the base set-up and withdrawn before the base tear-down, so
    // it is known only while the base fixture is in force.
    void SetUp() override {
        ScratchFolders::SetUp();
        SetServerModule(Module.get());
    }
    void TearDown() override {
        SetServerModule(nullptr);
        ScratchFolders::TearDown();
    }
    std::string UserFile() const { return Path("appdata") + "/Corvane/PLOTWISERecentFilters.Txt"; }
    std::string Read(const std::string& key) const {
        // The default text tells a missing key from one that is there with an empty value.
        return win::ReadProfileString(UserFile(), kSection, key, "<absent>");
    }

    win::TInterfacePtr<host::testing::TFakeServerModule> Module =
        win::CreateInterfaced<host::testing::TFakeServerModule>("PLOTWISE");
};

// Settings taken away for the life of a scope, so no application-data folder is found.
class TWithoutSettings {
public:
    // Each value is copied before unsetenv, as the pointer from getenv need not outlive a change
    // of the environment. A variable that was not set is kept as nullopt, so the destructor leaves
    // it unset instead of making it empty.
    explicit TWithoutSettings(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            const char* value = std::getenv(name);
            Saved_.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
            unsetenv(name);
        }
    }
    ~TWithoutSettings() {
        for (const auto& [name, value] : Saved_)
            if (value) setenv(name, value->c_str(), 1);
    }

private:
    std::vector<std::pair<const char*, std::optional<std::string>>> Saved_;
};

} // namespace

TEST(ExpressionEscaping, PlatformEscapingReadsAsBefore) {
    struct Case {
        const char* text;
        const char* stored;
        const char* readBack;
    };
    // A bar is doubled and a line break becomes one bar, so neighbours cannot be told apart on
    // reading. A bar before a break is stored as three bars and comes back as break, then bar; two
    // breaks are stored as two bars and come back as one bar. This form alone cannot carry such
    // texts unchanged.
    const Case cases[] = {
        {"a|b\r\nc", "a||b|c", "a|b\r\nc"},
        {"a|\r\nb", "a|||b", "a\r\n|b"},
        {"x>1", "x>1", "x>1"},
        {"\r\n\r\n", "||", "|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(EscapeExpression(c.text), c.stored);
        EXPECT_EQ(UnescapeExpression(c.stored), c.readBack);
    }
    // Percent encoding, unlike the bar form, must give back the exact text. A percent sign with no
    // digits behind it is kept as it stands.
    EXPECT_EQ(PercentDecode(PercentEncode(" \"a|b\"\r\n%\t'")), " \"a|b\"\r\n%\t'");
    EXPECT_EQ(PercentDecode("100%"), "100%");
}

TEST_F(RecentExpressions, EveryTextSurvivesSaveAndLoad) {
    // These are texts that a profile file or the bar form would spoil: outer blanks, enclosing
    // quotes, a lone return or line feed, and a bar right before a break.
    const std::vector<std::pair<std::string, std::string>> entries = {
        {"a|b\r\nc", "bar and break"},
        {"a|\r\nb", "bar before break"},
        {"x\ry", "lone\rreturn"},
        {"z\n", "desc|with|bars"},
        {"  padded  ", " padded "},
        {"\"quoted\"", "'quoted'"},
        {"Layer = 3", ""},
    };
    {
        TRecentExpressionList list;
        for (const auto& [expression, description] : entries) list.Add(expression, description);
    }
    EXPECT_EQ(Read("NewFileFormat"), "True");
    // Seven entries and the (All) entry make 8. Since the keys start at 2, entries[0] lies under
    // RecentExpression2 and entries[6] under RecentExpression8.
    EXPECT_EQ(Read("RecentExpressionCount"), "8");
    EXPECT_EQ(Read("RecentExpression2"), "a||b|c");
    EXPECT_EQ(Read("RecentExpression8"), "Layer = 3");
    EXPECT_EQ(Read("RecentExpressionText2"), "<absent>"); // the platform's key carries it

    TRecentExpressionList reread;
    ASSERT_EQ(reread.Count(), 8);
    EXPECT_TRUE(reread.GetExpression(0)->IsAll);
    EXPECT_EQ(reread.GetExpression(0)->Description, "(All)");
    for (size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(reread.GetExpression(int32_t(i + 1))->Expression, entries[i].first);
        EXPECT_EQ(reread.GetExpression(int32_t(i + 1))->Description, entries[i].second);
        EXPECT_FALSE(reread.GetExpression(int32_t(i + 1))->IsAll);
    }
    // With 8 entries the valid indices run from 0 to 7. Outside them the answer is null, so
    // callers must test the pointer.
    EXPECT_EQ(reread.GetExpression(8 + 1), nullptr);
    EXPECT_EQ(reread.GetExpression(-1), nullptr);
}

TEST_F(RecentExpressions, RegistryCopyIsWrittenByTheSameWriter) {
    {
        TRecentExpressionList list;
        list.Add("a|b\r\nc", "first");
    }
    win::HKEY key = 0;
    ASSERT_EQ(win::RegOpenKey(win::HKEY_CURRENT_USER,
                              (std::string(kMakerRegistryKey) + "\\" + kSection).c_str(), &key),
              win::ERROR_SUCCESS);
    // Section, key names and escaped values equal those of the file; the count of 2 is (All) and
    // the one added expression.
    EXPECT_EQ(win::RegReadString(key, "NewFileFormat", ""), "True");
    EXPECT_EQ(win::RegReadString(key, "RecentExpressionCount", ""), "2");
    EXPECT_EQ(win::RegReadString(key, "RecentExpression2", ""), "a||b|c");
    EXPECT_EQ(win::RegReadString(key, "RecentDescription2", ""), "first");
    win::RegCloseKey(key);
}

TEST_F(RecentExpressions, ReadingStopsAtAFullList) {
    // The file offers 150 expressions, but the list holds 100 entries and (All) takes one of them,
    // so e1 to e99 are kept and the rest is ignored. Saving shifts the numbers by one: e1 is read
    // from key 1 and written under key 2, e99 goes to key 100.
    std::string text =
        std::string("[") + kSection + "]\r\nNewFileFormat=true\r\nRecentExpressionCount=150\r\n";
    for (int n = 1; n <= 150; ++n)
        text += "RecentExpression" + std::to_string(n) + "=e" + std::to_string(n) + "\r\n";
    std::filesystem::create_directories(Path("appdata") + "/Corvane");
    WriteText(UserFile(), text);
    {
        TRecentExpressionList list;
        ASSERT_EQ(list.Count(), 100);
        EXPECT_EQ(list.GetExpression(1)->Expression, "e1"); // a key numbered 1 reads as any other
        EXPECT_EQ(list.GetExpression(99)->Expression, "e99");
        // A full list turns the new expression away without pushing out an old one; e99 is still
        // the last entry saved.
        list.Add("one more", "");
        EXPECT_EQ(list.Count(), 100);
    }
    EXPECT_EQ(Read("RecentExpressionCount"), "100");
    // Keys 1 and 101 were in the file that was read, so their absence shows that saving also
    // removes keys no longer used.
    EXPECT_EQ(Read("RecentExpression1"), "<absent>");
    EXPECT_EQ(Read("RecentExpression2"), "e1");
    EXPECT_EQ(Read("RecentExpression100"), "e99");
    EXPECT_EQ(Read("RecentExpression101"), "<absent>");
}

TEST_F(RecentExpressions, OldFormatFilesReadLineGroups) {
    struct Case {
        const char* text;
        std::vector<std::string> expressions;
    };
    // Consecutive lines form one expression and a blank line ends it. Two blank lines in a row
    // make no empty entry, and the last group counts even without a blank line behind it.
    const Case cases[] = {
        {"x>1\r\n\r\ny<2\r\n\r\n", {"x>1", "y<2"}},
        {"a\r\nb\r\n\r\n\r\nc", {"a\r\nb", "c"}},
        {"last\n", {"last"}},
    };
    std::filesystem::create_directories(Path("appdata") + "/Corvane");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        WriteText(UserFile(), c.text);
        TRecentExpressionList list;
        ASSERT_EQ(list.Count(), int32_t(c.expressions.size() + 1));
        for (size_t i = 0; i < c.expressions.size(); ++i) {
            EXPECT_EQ(list.GetExpression(int32_t(i + 1))->Expression, c.expressions[i]);
            EXPECT_EQ(list.GetExpression(int32_t(i + 1))->Description, "");
        }
        std::filesystem::remove(UserFile());
    }
}

TEST_F(RecentExpressions, ExampleFileServesWhenTheUserHasNone) {
    // The name decides the user's file, the section and the example file, so it must be set before
    // the list is built and starts reading.
    Module->Name = "HOSTSDKTEST";
    std::string folder = HostFolder() + "System";
    std::filesystem::create_directories(folder);
    std::string example = folder + "/ExampleHOSTSDKTESTFilters.Txt";
    WriteText(example, "from example\r\n\r\n");
    {
        TRecentExpressionList list;
        ASSERT_EQ(list.Count(), 2);
        EXPECT_EQ(list.GetExpression(1)->Expression, "from example");
    }
    std::filesystem::remove(example);
    // Written back in the current format to the user's file.
    EXPECT_EQ(win::ReadProfileString(Path("appdata") + "/Corvane/HOSTSDKTESTRecentFilters.Txt",
                                     "Recent HOSTSDKTEST Filter Expressions", "RecentExpression2", ""),
              "from example");
}

TEST_F(RecentExpressions, WithoutAnApplicationDataFolderNoUserFileIsUsed) {
    TWithoutSettings unset({"VYRO_APPDATA_DIR", "XDG_DATA_HOME", "HOME"});
    // The text starts filled to show that a search without result clears it.
    std::string folder = "unchanged";
    GetMakerDataFolder(folder);
    EXPECT_EQ(folder, "");
    {
        TRecentExpressionList list;
        EXPECT_EQ(list.UserFileName(), "");
        list.Add("kept in the registry only", "");
    }
    // An empty folder joined with the rest of the path would point to the root of the disk; these
    // checks show that nothing was written there.
    EXPECT_FALSE(std::filesystem::exists("/Corvane"));
    EXPECT_FALSE(std::filesystem::exists("/PLOTWISERecentFilters.Txt"));
    win::HKEY key = 0;
    ASSERT_EQ(win::RegOpenKey(win::HKEY_CURRENT_USER,
                              (std::string(kMakerRegistryKey) + "\\" + kSection).c_str(), &key),
              win::ERROR_SUCCESS);
    EXPECT_EQ(win::RegReadString(key, "RecentExpression2", ""), "kept in the registry only");
    win::RegCloseKey(key);
}

TEST_F(RecentExpressions, MoveTellsTheHandlersAndDeleteDrops) {
    TRecentExpressionList list;
    list.Add("a", "");
    list.Add("b", "");
    int told = 0;
    list.AddChangeHandler([&](TRecentExpressionList& sender) {
        EXPECT_EQ(&sender, &list);
        ++told;
    });
    // Moving an entry onto its own place tells nobody. Moving 1 to 2 makes the order b, a and
    // calls the handler once.
    list.Move(1, 1);
    EXPECT_EQ(told, 0);
    list.Move(1, 2);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(list.GetExpression(1)->Expression, "b");
    // Index 1 now holds b. Index 7 lies past the end and is ignored, so (All) and a remain.
    list.Delete(1);
    list.Delete(7);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetExpression(1)->Expression, "a");
}
