#pragma once
// What the behaviours of the editor's entries share: the editor, and the exchange of one
// caller variable with one named field by mode (1 fills the variable, any other mode stores
// it). A null address is skipped.
#include "platform/boardmill/Editor.h"
#include "platform/boardmill/PcbRecords.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace boardmill {

inline TEditor& Editor() {
    return TEditor::Instance();
}

inline constexpr uint8_t kRead = 1;
// The answers of the queries: 0 done, 1 failed or nothing more.
inline constexpr int32_t kDone = 0;
inline constexpr int32_t kFailed = 1;

template <class T> void Exchange(uint8_t mode, TFields& fields, const std::string& name, T* address) {
    if (!address) return;
    if (mode == kRead) {
        if constexpr (std::is_same_v<T, TPcbShortString>)
            *address = PcbShortString(fields.Text(name));
        else if constexpr (std::is_floating_point_v<T>)
            *address = static_cast<T>(fields.Real(name));
        else
            *address = static_cast<T>(fields.Integer(name));
    } else {
        if constexpr (std::is_same_v<T, TPcbShortString>)
            fields.Set(name, PcbText(*address));
        else if constexpr (std::is_floating_point_v<T>)
            fields.Set(name, static_cast<double>(*address));
        else
            fields.Set(name, static_cast<int64_t>(*address));
    }
}

template <class T>
void ExchangeArray(uint8_t mode, TFields& fields, std::string_view name, T* address, int32_t count) {
    if (!address) return;
    for (int32_t i = 0; i < count; ++i) Exchange(mode, fields, IndexedField(name, i), address + i);
}

template <class T> std::pair<std::string, T*> Named(std::string name, T* address) {
    return {std::move(name), address};
}

// Count variables from address on, exchanged with the fields name0, name1 ...
template <class T> struct TNamedArray {
    std::string Name;
    T* Address;
    int32_t Count;
};
template <class T> TNamedArray<T> NamedArray(std::string name, T* address, int32_t count) {
    return {std::move(name), address, count};
}

template <class T>
void ExchangeNamed(uint8_t mode, TFields& fields, const std::pair<std::string, T*>& named) {
    Exchange(mode, fields, named.first, named.second);
}
template <class T> void ExchangeNamed(uint8_t mode, TFields& fields, const TNamedArray<T>& named) {
    ExchangeArray(mode, fields, named.Name, named.Address, named.Count);
}

// Exchanges each named variable with its field; kFailed, touching nothing, without fields.
template <class... Named> int32_t ExchangeFields(uint8_t mode, TFields* fields, const Named&... named) {
    if (!fields) return kFailed;
    (ExchangeNamed(mode, *fields, named), ...);
    return kDone;
}

// The fields every primitive query exchanges first.
template <class Word, class Byte>
void ExchangeCommon(uint8_t mode, TFields& fields, Word* flagsA, Word* word, Byte* layer, int32_t* net,
                    Byte* byte, int32_t* second) {
    Exchange(mode, fields, "FlagsA", flagsA);
    Exchange(mode, fields, "Word", word);
    Exchange(mode, fields, "Layer", layer);
    Exchange(mode, fields, "Net", net);
    Exchange(mode, fields, "Byte", byte);
    Exchange(mode, fields, "Second", second);
}

} // namespace boardmill
