/*
 * Checks a string list: order and duplicates in sorted lists, custom comparison, change notices,
 * the text formats, attached objects and files. The tests set the list's rules first and then add
 * or load strings, since those rules decide where an item lands and whether it is taken. Contents
 * are compared through a helper that copies the items in index order.
 */
#include "platform/ui/StringList.h"
#include "platform/ui/Exceptions.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace ui;

std::vector<std::string> Items(const TStringList& list) {
    std::vector<std::string> items;
    for (int32_t i = 0; i < list.Count(); ++i) items.push_back(list[i]);
    return items;
}

TEST(StringList, SortedListsKeepOrderAndTheirDuplicatesRule) {
    struct Case {
        TDuplicates duplicates;
        std::vector<std::string> items;
        bool throws;
    };
    const Case cases[] = {
        {dupIgnore, {"a", "B", "c"}, false},
        {dupAccept, {"a", "b", "B", "c"}, false}, // a duplicate goes before its equals
        {dupError, {"a", "B", "c"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.duplicates));
        TStringList list;
        list.SetSorted(true);
        list.SetDuplicates(c.duplicates);
        list.Add("c");
        list.Add("B");
        list.Add("a");
        // The list holds a, B, c and compares without case, so b equals B at index 1. Add returns
        // 1 both when it ignores the duplicate and when it puts it in before B.
        if (c.throws)
            EXPECT_THROW(list.Add("b"), EStringListError);
        else
            EXPECT_EQ(list.Add("b"), 1);
        EXPECT_EQ(Items(list), c.items);
        int32_t index = -1;
        EXPECT_TRUE(list.Find("b", index));
        EXPECT_EQ(index, 1);
        EXPECT_FALSE(list.Find("bb", index));
        // A miss still sets index to the place where the text would go. bb follows each b, so that
        // is 3 when the duplicate was accepted and 2 otherwise.
        EXPECT_EQ(index, c.items.size() == 4 ? 3 : 2);
        // A sorted list picks the position itself and refuses one from the caller.
        EXPECT_THROW(list.Insert(0, "x"), EStringListError);
    }
}

TEST(StringList, CaseSensitivityAndACustomCompareDriveSortAndFind) {
    TStringList list;
    list.SetText("b\nA\na\nB\n");
    list.SetCaseSensitive(true);
    list.Sort();
    EXPECT_EQ(Items(list), (std::vector<std::string>{"A", "B", "a", "b"}));
    // Without case sensitivity A at index 0 would match first.
    EXPECT_EQ(list.IndexOf("a"), 2);
    // By length, then as text: the compare decides where Find looks.
    list.SetCompare([](const std::string& x, const std::string& y) {
        if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
        return x.compare(y);
    });
    // Sorting is still off, so the lines stay as given until SetSorted puts them in order by the
    // custom compare.
    list.SetText("ccc\na\nbb\n");
    list.SetSorted(true);
    EXPECT_EQ(Items(list), (std::vector<std::string>{"a", "bb", "ccc"}));
    int32_t index = -1;
    EXPECT_TRUE(list.Find("bb", index));
    EXPECT_EQ(index, 1);
    // Two letters go before three, so dd lands ahead of ccc; plain text order would give 3.
    EXPECT_EQ(list.Add("dd"), 2);
}

TEST(StringList, ChangeNoticesComeOnceAroundAnUpdate) {
    TStringList list;
    std::vector<std::string> log;
    list.OnChanging = [&](TObject*) { log.push_back("changing"); };
    list.OnChange = [&](TObject*) { log.push_back("change"); };
    list.Add("a");
    // Only the outermost pair reports: changing on the first BeginUpdate and change on the last
    // EndUpdate, however many edits lie between.
    list.BeginUpdate();
    list.Add("b");
    list.BeginUpdate();
    list.Delete(0);
    list.EndUpdate();
    list.EndUpdate();
    EXPECT_EQ(log, (std::vector<std::string>{"changing", "change", "changing", "change"}));
    EXPECT_THROW(list.Delete(5), EStringListError);
}

TEST(StringList, TextCommaTextNamesAndValues) {
    TStringList list;
    // CR LF, a lone CR and a lone LF each end a line, and the last line counts without one. Text
    // writes CR LF after every item.
    list.SetText("one\r\ntwo\rthree\nfour");
    EXPECT_EQ(Items(list), (std::vector<std::string>{"one", "two", "three", "four"}));
    EXPECT_EQ(list.Text(), "one\r\ntwo\r\nthree\r\nfour\r\n");

    list.Clear();
    for (const char* s : {"plain", "with blank", "say \"hi\"", "a,b", ""}) list.Add(s);
    // Blanks, commas and quotes force quoting, with inner quotes doubled. An empty item is written
    // as a quoted pair so that it survives the way back.
    EXPECT_EQ(list.CommaText(), "plain,\"with blank\",\"say \"\"hi\"\"\",\"a,b\",\"\"");
    TStringList back;
    back.SetCommaText(list.CommaText());
    EXPECT_EQ(Items(back), Items(list));
    // Outside quotes a blank separates as a comma does, and a comma followed by a blank separates
    // only once.
    back.SetCommaText("a b, c");
    EXPECT_EQ(Items(back), (std::vector<std::string>{"a", "b", "c"}));

    TStringList values;
    values.SetText("Layer=3\nMode=Off\nFlag\n");
    EXPECT_EQ(values.Values("mode"), "Off");
    // A line with no equals sign reads as an empty value.
    EXPECT_EQ(values.Values("Flag"), "");
    EXPECT_EQ(values.Names(0), "Layer");
    // Setting an empty value removes the whole line, while an unknown name is appended at the end.
    values.SetValue("Mode", "");
    values.SetValue("Width", "10");
    EXPECT_EQ(Items(values), (std::vector<std::string>{"Layer=3", "Flag", "Width=10"}));
}

TEST(StringList, ObjectsTravelWithTheirStrings) {
    TStringList list;
    TObject first, second;
    list.SetSorted(true);
    // Adding a moves b to index 1, and its object must move with it. Both objects are on the
    // stack, so the list must not delete what it is given.
    list.AddObject("b", &second);
    list.AddObject("a", &first);
    EXPECT_EQ(list.Objects(0), &first);
    EXPECT_EQ(list.IndexOfObject(&second), 1);
}

TEST(StringList, LoadsAndSavesFiles) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    auto folder = std::filesystem::temp_directory_path() / ("ui-strings-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::string file = (folder / "list.txt").string();
    TStringList list;
    list.SetText("first\nsecond\n");
    list.SaveToFile(file);
    TStringList read;
    read.LoadFromFile(file);
    EXPECT_EQ(Items(read), Items(list));
    EXPECT_THROW(read.LoadFromFile((folder / "missing.txt").string()), EFOpenError);
    std::filesystem::remove_all(folder);
}

} // namespace
