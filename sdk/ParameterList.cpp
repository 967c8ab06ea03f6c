/*
 * Parses, searches and rewrites "Name=Value|Name=Value" strings. The readers go through one
 * process-wide cache that holds the last string and its parsed entries, so a run of lookups in the
 * same string parses it once. The writer parses into a list of its own, changes or appends one
 * entry and writes the list back over the caller's buffer; the cache notices the change at the
 * next read because the text differs. Parsing and writing share the entry list, and name
 * comparison is the same for reading and writing.
 */
#include "sdk/ParameterList.h"

#include "platform/win/Buffer.h"

#include <cstring>

namespace host {
namespace {

// The cast matters where char is signed: byte 0xE9 would be -23 and count as blank, but as
// unsigned it is 233 and is kept.
bool IsBlankOrControl(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlankOrControl(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlankOrControl(text.back())) text.remove_suffix(1);
    return text;
}

// Folds a to z only and ignores the locale, so bytes of accented or multi-byte characters must
// match exactly.
char UpperAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string_view Limited(std::string_view text, size_t limit) {
    return text.substr(0, limit);
}

// Both names trimmed and limited to 255 characters, ASCII letters folded.
bool SameName(std::string_view a, std::string_view b) {
    // The cut comes before the trim, so leading blanks use up part of the 255 characters.
    a = Trimmed(Limited(a, kParameterTextLimit));
    b = Trimmed(Limited(b, kParameterTextLimit));
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (UpperAscii(a[i]) != UpperAscii(b[i])) return false;
    return true;
}

// A string_view must not be built from a null pointer, so null is mapped to an empty view here.
std::string_view TextOf(const char* text) {
    return text ? std::string_view(text) : std::string_view();
}

// The lookup cache: the last string a reader was given and its parse.
struct TParameterCache {
    std::string Text;
    TParameterList List;
};

// Created on first use. Nothing locks the contents, so the readers must not run on several threads
// at once.
TParameterCache& Cache() {
    static TParameterCache cache;
    return cache;
}

// Steps shared by the readers: refuses a null, empty or oversized string and reparses the cache
// only when the string changed. Answers the cached list, or null when refused.
const TParameterList* RefreshedCache(std::string_view parameters) {
    if (parameters.empty() || parameters.size() > kParameterCacheLimit) return nullptr;
    TParameterCache& cache = Cache();
    if (parameters != cache.Text) {
        cache.Text.assign(parameters);
        ParseParameters(cache.List, cache.Text);
    }
    // The pointer refers into the cache and its entries last only until a different string is
    // parsed.
    return &cache.List;
}

// Splits the text one character at a time. From " A =x=y|B|C=" it makes A with value "x=y", drops
// B for want of "=", and keeps C with an empty value.
class TEntryReader {
public:
    explicit TEntryReader(TParameterList& list) : list_(list) {}

    void Take(char c) {
        // Only the first "=" of an entry separates; later ones fall through and become part of the
        // value.
        if (c == '=' && !inValue_) {
            inValue_ = true;
        } else if (c == '|') {
            End();
        } else if (inValue_) {
            value_.push_back(c);
        } else if (name_.size() < kParameterTextLimit) {
            name_.push_back(c);
        }
    }

    void End() {
        std::string_view name = Trimmed(name_);
        // The trimmed name is a view into name_, so it has to be copied before name_ is cleared
        // below.
        if (inValue_ && !name.empty()) list_.Items.push_back({std::string(name), std::move(value_)});
        name_.clear();
        value_.clear();
        inValue_ = false;
    }

private:
    TParameterList& list_;
    std::string name_;
    std::string value_;
    bool inValue_ = false;
};

} // namespace

const TParameter* TParameterList::Find(std::string_view name) const {
    for (const TParameter& p : Items)
        if (SameName(p.Name, name)) return &p;
    return nullptr;
}

TParameter* TParameterList::Find(std::string_view name) {
    return const_cast<TParameter*>(static_cast<const TParameterList*>(this)->Find(name));
}

void ParseParameters(TParameterList& list, std::string_view text) {
    list.Clear();
    TEntryReader reader(list);
    for (char c : text) {
        if (c == '\0') break;
        reader.Take(c);
    }
    // The last entry has no "|" after it, so it must be closed by hand or it would be lost.
    reader.End();
}

bool BuildParameters(const TParameterList& list, char* buffer, size_t size) {
    if (buffer == nullptr || size == 0) return list.Items.empty();
    buffer[0] = '\0';
    size_t length = 0;
    for (const TParameter& p : list.Items) {
        // The "=" is always written: a separator and a 255-character name must not lose it.
        size_t piece = (length > 0 ? 1 : 0) + p.Name.size() + 1 + p.Value.size();
        // One byte stays reserved for the terminator. With size 8 and "A=1" written, 4 bytes are
        // left, and "|B=2" needs exactly 4 and fits. The length never exceeds size - 1, so the
        // subtraction cannot wrap.
        if (piece > size - 1 - length) return false;
        std::string text = (length > 0 ? "|" : "") + p.Name + "=" + p.Value;
        std::memcpy(buffer + length, text.data(), text.size());
        length += text.size();
        buffer[length] = '\0';
    }
    return true;
}

bool GetState_Parameter(const char* Parameters, const char* Name, std::string& Value) {
    Value.clear();
    const TParameterList* list = RefreshedCache(TextOf(Parameters));
    if (list == nullptr) return false;
    const TParameter* found = list->Find(TextOf(Name));
    if (found == nullptr) return false;
    Value.assign(Trimmed(Limited(found->Value, kParameterTextLimit)));
    return true;
}

bool GetState_ParameterAsString(const std::string& Parameters, const std::string& Name, std::string& Value) {
    return GetState_Parameter(Parameters.c_str(), std::string(Limited(Name, kParameterTextLimit)).c_str(),
                              Value);
}

bool GetState_ParameterAsPChar(const char* Parameters, const char* Name, char* Buffer, size_t BufferSize) {
    win::CopyToBuffer(Buffer, BufferSize, {});
    const TParameterList* list = RefreshedCache(TextOf(Parameters));
    if (list == nullptr || Buffer == nullptr) return false;
    const TParameter* found = list->Find(TextOf(Name));
    if (found == nullptr) return false;
    win::CopyToBuffer(Buffer, BufferSize, found->Value);
    return true;
}

bool SetState_Parameter(char* Parameters, size_t ParametersSize, const char* Name, const char* Value) {
    if (Parameters == nullptr || ParametersSize == 0) return false;
    TParameterList list;
    // The entries are copied out of the buffer before it is overwritten, so reading and writing
    // the same memory do not clash.
    ParseParameters(list, win::BufferText(Parameters, ParametersSize));
    std::string value(Trimmed(Limited(TextOf(Value), kParameterTextLimit)));
    std::string_view name = Trimmed(Limited(TextOf(Name), kParameterTextLimit));
    // Only the first entry of that name changes; later duplicates stay in the text. A blank name
    // matches nothing and is not appended, but the string is still rewritten.
    if (TParameter* found = list.Find(name)) {
        found->Value = std::move(value);
    } else if (!name.empty()) {
        list.Items.push_back({std::string(name), std::move(value)});
    }
    return BuildParameters(list, Parameters, ParametersSize);
}

} // namespace host
