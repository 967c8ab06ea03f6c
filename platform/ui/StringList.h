#pragma once
// String lists: strings with an object each, optionally sorted.
//
// Rules the system relies on:
// - Compare (ASCII case ignored unless CaseSensitive, or the custom compare set with
//   SetCompare) orders a sorted list and drives Find and IndexOf on it; Sort and CustomSort
//   order an unsorted one. Find answers the first match, or where the string would go.
// - Add on a sorted list inserts in order; Duplicates says what a string already there does:
//   dupIgnore answers the existing index and adds nothing, dupError raises EStringListError,
//   dupAccept adds it. Insert, Put and Exchange refuse a sorted list.
// - OnChanging runs before and OnChange after every change; within BeginUpdate / EndUpdate
//   they run once, at the first BeginUpdate and the last EndUpdate.
// - Text joins the strings with "\r\n" after each; setting it (and loading a file) breaks at
//   "\r\n", "\n" or "\r". Saving writes Text.
// - CommaText quotes a string holding a blank, comma or quote (doubling the quotes); reading
//   splits at commas and blanks outside quotes.
// - Names and values: "name=value"; Values(name) is "" for a missing name; setting a value to
//   "" removes the string.
// - An index out of range raises EStringListError.
#include "platform/ui/Object.h"
#include "platform/ui/UiTypes.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

enum TDuplicates { dupIgnore, dupAccept, dupError };

class TStringList : public TObject {
public:
    using TCompare = std::function<int(const std::string& a, const std::string& b)>;
    using TListSortCompare = std::function<int(TStringList& list, int32_t index1, int32_t index2)>;

    TStringList() = default;

    int32_t Count() const { return int32_t(Items_.size()); }
    const std::string& Strings(int32_t index) const;
    const std::string& operator[](int32_t index) const { return Strings(index); }
    void Put(int32_t index, std::string s);
    TObject* Objects(int32_t index) const;
    void PutObject(int32_t index, TObject* object);

    int32_t Add(std::string s) { return AddObject(std::move(s), nullptr); }
    int32_t AddObject(std::string s, TObject* object);
    void Insert(int32_t index, std::string s) { InsertObject(index, std::move(s), nullptr); }
    void InsertObject(int32_t index, std::string s, TObject* object);
    void Delete(int32_t index);
    void Clear();
    void Exchange(int32_t index1, int32_t index2);
    void Move(int32_t from, int32_t to);
    void Assign(const TStringList& other);
    void AddStrings(const TStringList& other);

    int32_t IndexOf(std::string_view s) const;
    int32_t IndexOfObject(const TObject* object) const;
    bool Find(std::string_view s, int32_t& index) const;

    bool Sorted() const { return Sorted_; }
    void SetSorted(bool sorted);
    TDuplicates Duplicates() const { return Duplicates_; }
    void SetDuplicates(TDuplicates d) { Duplicates_ = d; }
    bool CaseSensitive() const { return CaseSensitive_; }
    void SetCaseSensitive(bool v);
    // Replaces the comparison of strings; an empty function restores the default.
    void SetCompare(TCompare compare);
    int CompareStrings(const std::string& a, const std::string& b) const;
    void Sort();
    void CustomSort(const TListSortCompare& compare);

    void BeginUpdate();
    void EndUpdate();

    std::string Text() const;
    void SetText(std::string_view text);
    std::string CommaText() const;
    void SetCommaText(std::string_view text);

    std::string Names(int32_t index) const;
    std::string ValueFromIndex(int32_t index) const;
    std::string Values(std::string_view name) const;
    void SetValue(std::string_view name, std::string_view value);
    int32_t IndexOfName(std::string_view name) const;

    // Raises EFOpenError when the file cannot be read or written.
    void LoadFromFile(const std::string& fileName);
    void SaveToFile(const std::string& fileName) const;

    TNotifyEvent OnChange;
    TNotifyEvent OnChanging;

private:
    struct Item {
        std::string Text;
        TObject* Object = nullptr;
    };
    std::vector<Item> Items_;
    bool Sorted_ = false;
    TDuplicates Duplicates_ = dupIgnore;
    bool CaseSensitive_ = false;
    TCompare Compare_;
    int32_t UpdateCount_ = 0;

    void CheckIndex(int32_t index) const;
    void Changing();
    void Changed();
    void SortItems();
};

using TStrings = TStringList;

} // namespace ui
