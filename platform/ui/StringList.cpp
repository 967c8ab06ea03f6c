/*
 * Holds a list of strings, each with an object pointer, and keeps it in order when Sorted_ is set.
 * Changes are bracketed by Changing and Changed, which stay silent while UpdateCount_ is above
 * zero, so bulk operations report once through BeginUpdate and EndUpdate. Lookup, sorting and name
 * matching share CompareStrings, so one rule decides what counts as equal. Text, comma text and
 * files are read by splitting them into items and passing each to AddObject, where the sorting and
 * duplicate rules apply.
 */
#include "platform/ui/StringList.h"

#include "platform/ui/Exceptions.h"
#include "platform/win/AtomicFile.h"
#include "platform/win/Paths.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace ui {

namespace {
// Folds ASCII letters only and doesn't depend on the locale; other bytes pass through as they are.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c + 32) : c;
}

int CompareIgnoringCase(const std::string& a, const std::string& b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // Compared as unsigned, so bytes from 0x80 up sort after ASCII. When one string is the
        // start of the other the shorter comes first: "ab" is below "ABC".
        unsigned char x = Lower(a[i]), y = Lower(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool NeedsQuotes(const std::string& s) {
    // An empty string is quoted so that a list with one empty item differs from an empty list.
    return s.empty() || s.find_first_of(" ,\"") != std::string::npos;
}
} // namespace

void TStringList::CheckIndex(int32_t index) const {
    if (index < 0 || index >= Count())
        throw EStringListError("List index out of bounds (" + std::to_string(index) + ")");
}

void TStringList::Changing() {
    if (UpdateCount_ == 0 && OnChanging) OnChanging(this);
}

void TStringList::Changed() {
    if (UpdateCount_ == 0 && OnChange) OnChange(this);
}

void TStringList::BeginUpdate() {
    // Called before the count goes up, since Changing is silent once it is above zero. Nested
    // calls only count.
    if (UpdateCount_ == 0) Changing();
    ++UpdateCount_;
}

void TStringList::EndUpdate() {
    // An EndUpdate with no matching BeginUpdate is ignored, so the count can't go below zero.
    if (UpdateCount_ == 0) return;
    if (--UpdateCount_ == 0) Changed();
}

const std::string& TStringList::Strings(int32_t index) const {
    CheckIndex(index);
    return Items_[size_t(index)].Text;
}

void TStringList::Put(int32_t index, std::string s) {
    // The caller picks the place here, which could break the order that Find relies on.
    if (Sorted_) throw EStringListError("Operation not allowed on sorted list");
    CheckIndex(index);
    Changing();
    Items_[size_t(index)].Text = std::move(s);
    Changed();
}

TObject* TStringList::Objects(int32_t index) const {
    CheckIndex(index);
    return Items_[size_t(index)].Object;
}

// Allowed on a sorted list too, because the order depends on the strings alone.
void TStringList::PutObject(int32_t index, TObject* object) {
    CheckIndex(index);
    Changing();
    Items_[size_t(index)].Object = object;
    Changed();
}

int TStringList::CompareStrings(const std::string& a, const std::string& b) const {
    // A custom comparison replaces the built-in ones entirely, and CaseSensitive_ then has no
    // effect on it.
    if (Compare_) return Compare_(a, b);
    return CaseSensitive_ ? a.compare(b) : CompareIgnoringCase(a, b);
}

void TStringList::SetCompare(TCompare compare) {
    Compare_ = std::move(compare);
    // Find is right only when the items are in the order of the current comparison, so a new one
    // means sorting again.
    if (Sorted_) Sort();
}

void TStringList::SetCaseSensitive(bool v) {
    if (v == CaseSensitive_) return;
    CaseSensitive_ = v;
    if (Sorted_) Sort();
}

// The items must already be in CompareStrings order. When nothing matches, index is where the
// string would have to be inserted, which AddObject uses.
bool TStringList::Find(std::string_view s, int32_t& index) const {
    // Binary search for the first match (or the place of the string).
    std::string key(s);
    int32_t low = 0, high = Count() - 1;
    bool found = false;
    while (low <= high) {
        int32_t mid = (low + high) / 2;
        int c = CompareStrings(Items_[size_t(mid)].Text, key);
        if (c < 0) {
            low = mid + 1;
        } else {
            high = mid - 1;
            if (c == 0) {
                found = true;
                // Without dupAccept one match is enough, and low above high ends the loop at mid.
                // With dupAccept the search goes on to the left: for b in a, b, b, b, c it meets
                // index 2 first and ends at 1.
                if (Duplicates_ != dupAccept) low = mid;
            }
        }
    }
    index = low;
    return found;
}

int32_t TStringList::IndexOf(std::string_view s) const {
    if (Sorted_) {
        int32_t index = 0;
        return Find(s, index) ? index : -1;
    }
    std::string key(s);
    for (int32_t i = 0; i < Count(); ++i)
        if (CompareStrings(Items_[size_t(i)].Text, key) == 0) return i;
    return -1;
}

int32_t TStringList::IndexOfObject(const TObject* object) const {
    for (int32_t i = 0; i < Count(); ++i)
        if (Items_[size_t(i)].Object == object) return i;
    return -1;
}

int32_t TStringList::AddObject(std::string s, TObject* object) {
    int32_t index = Count();
    // Find sets index even when it returns false, so a sorted list inserts at the right place and
    // an unsorted one appends at Count.
    if (Sorted_ && Find(s, index)) {
        // The existing item stays as it is: the object passed in is not stored and no event fires.
        if (Duplicates_ == dupIgnore) return index;
        if (Duplicates_ == dupError) throw EStringListError("String list does not allow duplicates");
    }
    Changing();
    Items_.insert(Items_.begin() + index, Item{std::move(s), object});
    Changed();
    return index;
}

void TStringList::InsertObject(int32_t index, std::string s, TObject* object) {
    if (Sorted_) throw EStringListError("Operation not allowed on sorted list");
    // CheckIndex won't do here, because index equal to Count is valid and appends.
    if (index < 0 || index > Count())
        throw EStringListError("List index out of bounds (" + std::to_string(index) + ")");
    Changing();
    Items_.insert(Items_.begin() + index, Item{std::move(s), object});
    Changed();
}

void TStringList::Delete(int32_t index) {
    CheckIndex(index);
    Changing();
    Items_.erase(Items_.begin() + index);
    Changed();
}

void TStringList::Clear() {
    if (Items_.empty()) return;
    Changing();
    Items_.clear();
    Changed();
}

void TStringList::Exchange(int32_t index1, int32_t index2) {
    if (Sorted_) throw EStringListError("Operation not allowed on sorted list");
    CheckIndex(index1);
    CheckIndex(index2);
    Changing();
    std::swap(Items_[size_t(index1)], Items_[size_t(index2)]);
    Changed();
}

void TStringList::Move(int32_t from, int32_t to) {
    if (from == to) return;
    CheckIndex(from);
    CheckIndex(to);
    BeginUpdate();
    Item item = std::move(Items_[size_t(from)]);
    Items_.erase(Items_.begin() + from);
    // The target index counts after the removal: moving 0 to 2 in A, B, C, D leaves B, C, D and
    // then gives B, C, A, D.
    Items_.insert(Items_.begin() + to, std::move(item));
    EndUpdate();
}

void TStringList::Assign(const TStringList& other) {
    // Assigning a list to itself must stop here, or the clear below would empty the source as
    // well.
    if (&other == this) return;
    BeginUpdate();
    Items_.clear();
    for (const Item& item : other.Items_) AddObject(item.Text, item.Object);
    EndUpdate();
}

void TStringList::AddStrings(const TStringList& other) {
    BeginUpdate();
    for (int32_t i = 0; i < other.Count(); ++i) AddObject(other.Strings(i), other.Objects(i));
    EndUpdate();
}

void TStringList::SortItems() {
    // Stable, so items that compare equal keep the order they had.
    std::stable_sort(Items_.begin(), Items_.end(),
                     [this](const Item& a, const Item& b) { return CompareStrings(a.Text, b.Text) < 0; });
}

void TStringList::Sort() {
    Changing();
    SortItems();
    Changed();
}

void TStringList::SetSorted(bool sorted) {
    if (sorted == Sorted_) return;
    // Turning sorting on puts the items in order first; turning it off leaves them where they are.
    if (sorted) Sort();
    Sorted_ = sorted;
}

void TStringList::CustomSort(const TListSortCompare& compare) {
    if (Count() < 2) return;
    Changing();
    // Compare by indexes of a stable copy, as the platform's callback expects.
    std::vector<int32_t> order(static_cast<size_t>(Count()));
    for (int32_t i = 0; i < Count(); ++i) order[size_t(i)] = i;
    // Only the indexes move, so Items_ holds still while the callback looks strings up by index.
    // For c, a, b the order becomes 1, 2, 0.
    std::stable_sort(order.begin(), order.end(),
                     [&](int32_t a, int32_t b) { return compare(*this, a, b) < 0; });
    std::vector<Item> sorted;
    sorted.reserve(Items_.size());
    for (int32_t i : order) sorted.push_back(Items_[size_t(i)]);
    Items_ = std::move(sorted);
    Changed();
}

// Every line gets an ending, the last one too; an empty list gives an empty string.
std::string TStringList::Text() const {
    std::string text;
    for (const Item& item : Items_) {
        text += item.Text;
        text += "\r\n";
    }
    return text;
}

// Accepts CR, LF or the pair as one line end. An ending at the very end adds no empty item, so "a"
// with a final line end gives one item, while a blank line in the middle gives an empty one.
void TStringList::SetText(std::string_view text) {
    BeginUpdate();
    Items_.clear();
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            AddObject(std::string(text.substr(start)), nullptr);
            break;
        }
        AddObject(std::string(text.substr(start, end - start)), nullptr);
        start = end + 1;
        // The LF of a pair is skipped, or each CR LF would add an extra empty item.
        if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
    }
    EndUpdate();
}

std::string TStringList::CommaText() const {
    std::string text;
    for (size_t i = 0; i < Items_.size(); ++i) {
        if (i) text += ',';
        const std::string& s = Items_[i].Text;
        if (!NeedsQuotes(s)) {
            text += s;
            continue;
        }
        text += '"';
        for (char c : s) {
            // A quote inside a quoted item is doubled, which SetCommaText reads back as one.
            if (c == '"') text += '"';
            text += c;
        }
        text += '"';
    }
    return text;
}

// Items are separated by commas or blanks, so "a b" and "a,b" both give two. Quoted items may
// contain either, and a quote that is never closed takes the rest of the text.
void TStringList::SetCommaText(std::string_view text) {
    BeginUpdate();
    Items_.clear();
    size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && (unsigned char)text[i] <= ' ') ++i;
    };
    skipBlanks();
    while (i < text.size()) {
        std::string item;
        if (text[i] == '"') {
            ++i;
            while (i < text.size()) {
                if (text[i] == '"') {
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        item += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += text[i++];
            }
        } else {
            while (i < text.size() && (unsigned char)text[i] > ' ' && text[i] != ',') item += text[i++];
        }
        AddObject(std::move(item), nullptr);
        skipBlanks();
        if (i < text.size() && text[i] == ',') {
            ++i;
            skipBlanks();
            // A trailing comma means one more, empty item: "a," gives a and an empty string. The
            // loop would end before adding it.
            if (i == text.size()) AddObject(std::string(), nullptr);
        }
    }
    EndUpdate();
}

std::string TStringList::Names(int32_t index) const {
    const std::string& s = Strings(index);
    size_t eq = s.find('=');
    // The first equals sign splits the line, here and in ValueFromIndex: "a=b=c" has name a and
    // value "b=c". A line without one has neither.
    return eq == std::string::npos ? std::string() : s.substr(0, eq);
}

std::string TStringList::ValueFromIndex(int32_t index) const {
    const std::string& s = Strings(index);
    size_t eq = s.find('=');
    return eq == std::string::npos ? std::string() : s.substr(eq + 1);
}

int32_t TStringList::IndexOfName(std::string_view name) const {
    std::string key(name);
    // Searched from the start even when sorted, because the order is that of whole lines and not
    // of names.
    for (int32_t i = 0; i < Count(); ++i) {
        const std::string& s = Items_[size_t(i)].Text;
        size_t eq = s.find('=');
        if (eq != std::string::npos && CompareStrings(s.substr(0, eq), key) == 0) return i;
    }
    return -1;
}

std::string TStringList::Values(std::string_view name) const {
    int32_t i = IndexOfName(name);
    return i < 0 ? std::string() : ValueFromIndex(i);
}

void TStringList::SetValue(std::string_view name, std::string_view value) {
    int32_t i = IndexOfName(name);
    std::string line = std::string(name) + "=" + std::string(value);
    if (value.empty()) {
        // An empty value removes the line, and does nothing when the name isn't there.
        if (i >= 0) Delete(i);
    } else if (i < 0) {
        Add(std::move(line));
    } else if (Sorted_) {
        // Put is refused on a sorted list, so the line is taken out and added again at its new
        // place.
        Delete(i);
        Add(std::move(line));
    } else {
        Put(i, std::move(line));
    }
}

void TStringList::LoadFromFile(const std::string& fileName) {
    // Binary mode leaves the line ends for SetText to interpret. A failed open throws before the
    // list is touched.
    std::ifstream in(win::ResolvePath(fileName), std::ios::binary);
    if (!in) throw EFOpenError("Cannot open file \"" + fileName + "\"");
    std::ostringstream contents;
    contents << in.rdbuf();
    SetText(contents.str());
}

void TStringList::SaveToFile(const std::string& fileName) const {
    std::string reason;
    // The reason from the failed write goes into the exception's message.
    if (!win::WriteFileAtomically(win::ResolvePath(fileName), Text(), reason))
        throw EFOpenError("Cannot create file \"" + fileName + "\". " + reason);
}

} // namespace ui
