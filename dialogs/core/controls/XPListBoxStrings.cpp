/*
 * Keeps a string list whose object slots hold heap records, so a caller's object and the selection
 * flag travel with their string when it is moved or sorted. Adding, replacing, deleting and moving
 * strings changes the list first and then tells the list box. While an update is open those calls
 * are skipped, and the outermost EndUpdate makes up for them with one StringsUpdated.
 */
#include "dialogs/core/controls/XPListBoxStrings.h"

#include "dialogs/core/controls/XPListBox.h"

#include <algorithm>

namespace dialogs {

TXPListBoxStrings::TXPListBoxStrings(TXPListBox& owner) : Owner_(owner) {
    List_.SetDuplicates(ui::dupAccept);
    List_.SetCompare(
        [this](const std::string& a, const std::string& b) { return Owner_.CompareStrings(a, b); });
}

// Frees the records directly, because Clear would notify a list box that is itself being
// destroyed.
TXPListBoxStrings::~TXPListBoxStrings() {
    for (int32_t i = 0; i < Count(); ++i) FreeRecord(i);
}

TXPListItem* TXPListBoxStrings::NewRecord(ui::TObject* object) {
    return new TXPListItem(object); // owned by the list through its string
}

void TXPListBoxStrings::FreeRecord(int32_t index) {
    delete static_cast<TXPListItem*>(List_.Objects(index));
}

// The cast holds because AddObject and InsertObject fill the object slots with records from
// NewRecord, even when the caller's object is null.
TXPListItem& TXPListBoxStrings::Item(int32_t index) const {
    return *static_cast<TXPListItem*>(List_.Objects(index));
}

void TXPListBoxStrings::Put(int32_t index, std::string s) {
    List_.Put(index, std::move(s));
    if (!Updating()) Owner_.StringReplaced(index);
}

void TXPListBoxStrings::PutObject(int32_t index, ui::TObject* object) {
    Item(index).StdObject = object;
}

int32_t TXPListBoxStrings::AddObject(std::string s, ui::TObject* object) {
    TXPListItem* record = NewRecord(object);
    int32_t index = List_.AddObject(std::move(s), record);
    // In a sorted list the comparison decides the position, so the index reported is the one the
    // list returned.
    if (!Updating()) Owner_.StringInserted(index);
    return index;
}

void TXPListBoxStrings::InsertObject(int32_t index, std::string s, ui::TObject* object) {
    TXPListItem* record = NewRecord(object);
    try {
        List_.InsertObject(index, std::move(s), record);
    } catch (...) {
        // After a failed insertion no string carries the record, so it is freed here before the
        // exception goes on.
        delete record;
        throw;
    }
    if (!Updating()) Owner_.StringInserted(index);
}

void TXPListBoxStrings::Delete(int32_t index) {
    // The record is fetched first because its slot disappears with the string.
    TXPListItem* record = &Item(index);
    List_.Delete(index);
    delete record;
    if (!Updating()) Owner_.StringDeleted(index);
}

void TXPListBoxStrings::Clear() {
    for (int32_t i = 0; i < Count(); ++i) FreeRecord(i);
    List_.Clear();
    if (!Updating()) Owner_.StringsCleared();
}

void TXPListBoxStrings::Exchange(int32_t index1, int32_t index2) {
    List_.Exchange(index1, index2);
    if (!Updating()) Owner_.StringsExchanged(index1, index2);
}

void TXPListBoxStrings::Move(int32_t from, int32_t to) {
    List_.Move(from, to);
    // Reports the lowest row affected: moving 5 to 2 shifts rows 2 to 5, so 2 is passed.
    if (!Updating()) Owner_.StringMoved(std::min(from, to));
}

void TXPListBoxStrings::Assign(const ui::TStringList& source) {
    // AddStrings nests its own update inside this one, so the count goes 1, 2, 1, 0 and the list
    // box is told once.
    BeginUpdate();
    Clear();
    AddStrings(source);
    EndUpdate();
}

void TXPListBoxStrings::AddStrings(const ui::TStringList& source) {
    BeginUpdate();
    for (int32_t i = 0; i < source.Count(); ++i) AddObject(source[i], source.Objects(i));
    EndUpdate();
}

void TXPListBoxStrings::SetSorted(bool sorted) {
    List_.SetSorted(sorted);
}

void TXPListBoxStrings::Resort() {
    if (List_.Sorted()) List_.Sort();
}

void TXPListBoxStrings::SetText(std::string_view text) {
    ui::TStringList lines;
    lines.SetText(text);
    Assign(lines);
}

void TXPListBoxStrings::BeginUpdate() {
    ++UpdateCount_;
}

void TXPListBoxStrings::EndUpdate() {
    // An unmatched call is ignored, which keeps the count from going negative.
    if (UpdateCount_ == 0) return;
    if (--UpdateCount_ == 0) Owner_.StringsUpdated();
}

} // namespace dialogs
