#pragma once
// The strings of the owner-drawn list box. Each string carries a record (TXPListItem) with the
// caller's object and the item's Selected flag; the record goes with its string, and the
// caller's object is never freed here. Every change tells the list box (outside an update),
// which redraws and re-lays itself out.
// Strings compare in natural order while the list box's AlphaNumericSorting is on, otherwise
// as the string list does (ASCII case ignored). Finding an item by its text uses the same
// comparison, sorted or not, so 'ITEM 01' finds 'item1' in natural order.
#include "platform/ui/StringList.h"

#include <string>
#include <string_view>

namespace dialogs {

class TXPListBox;

class TXPListItem : public ui::TObject {
public:
    explicit TXPListItem(ui::TObject* object) : StdObject(object) {}
    ui::TObject* StdObject = nullptr;
    bool Selected = false;
};

class TXPListBoxStrings {
public:
    explicit TXPListBoxStrings(TXPListBox& owner);
    ~TXPListBoxStrings();
    TXPListBoxStrings(const TXPListBoxStrings&) = delete;
    TXPListBoxStrings& operator=(const TXPListBoxStrings&) = delete;

    int32_t Count() const { return List_.Count(); }
    const std::string& Strings(int32_t index) const { return List_.Strings(index); }
    const std::string& operator[](int32_t index) const { return Strings(index); }
    void Put(int32_t index, std::string s);
    // The caller's object stored with the string.
    ui::TObject* Objects(int32_t index) const { return Item(index).StdObject; }
    void PutObject(int32_t index, ui::TObject* object);
    TXPListItem& Item(int32_t index) const;

    int32_t Add(std::string s) { return AddObject(std::move(s), nullptr); }
    int32_t AddObject(std::string s, ui::TObject* object);
    void Insert(int32_t index, std::string s) { InsertObject(index, std::move(s), nullptr); }
    void InsertObject(int32_t index, std::string s, ui::TObject* object);
    void Delete(int32_t index);
    void Clear();
    void Exchange(int32_t index1, int32_t index2);
    void Move(int32_t from, int32_t to);
    void Assign(const ui::TStringList& source);
    void Assign(const TXPListBoxStrings& source) { Assign(source.List_); }
    void AddStrings(const ui::TStringList& source);

    int32_t IndexOf(std::string_view s) const { return List_.IndexOf(s); }
    bool Sorted() const { return List_.Sorted(); }
    void SetSorted(bool sorted);
    // Orders the strings again by the current comparison (after AlphaNumericSorting changed).
    void Resort();

    void BeginUpdate();
    void EndUpdate();
    bool Updating() const { return UpdateCount_ > 0; }

    std::string Text() const { return List_.Text(); }
    void SetText(std::string_view text);

private:
    TXPListBox& Owner_;
    ui::TStringList List_; // objects: the item records, owned here
    int32_t UpdateCount_ = 0;

    TXPListItem* NewRecord(ui::TObject* object);
    void FreeRecord(int32_t index);
};

} // namespace dialogs
