#pragma once
// The current user's registry in memory, and the text it is kept in on disk.
//
// Key names are compared without regard to case and enumerated in that order; values keep
// the order they were first set in. A path is key names joined with "\"; empty names (a
// leading, trailing or doubled "\") are skipped, so "Software\\A\" is "Software\A".
//
// The file holds one line per key and per value, tab-separated; "%", tab and line breaks in
// names and texts are written as "%" and two hexadecimal digits:
//   key    <path>                    (the root is the empty path)
//   sz     <name>  <text>
//   dword  <name>  <decimal number>
// Lines may end in "\n" or "\r\n". Lines that do not read are skipped, so a damaged line
// costs that line only; the file then counts as damaged (SettingsFileWriter.h keeps it).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/win/AsciiCase.h"
#include "platform/win/WinTypes.h"

namespace win {

inline constexpr DWORD REG_SZ = 1;
inline constexpr DWORD REG_DWORD = 4;

struct RegistryValue {
    std::string Name;
    DWORD Type = REG_SZ;
    std::string Text;    // REG_SZ
    uint32_t Number = 0; // REG_DWORD
};

struct RegistryKey {
    std::string Name;
    std::map<std::string, std::unique_ptr<RegistryKey>, LessNoCase> SubKeys;

    RegistryKey* Find(std::string_view path);
    RegistryKey* Create(std::string_view path);
    // Removes the key at path with everything below it; false when there is none.
    bool Remove(std::string_view path);

    // Values are found by name through an index, so a key of many values reads in linear time.
    const std::vector<RegistryValue>& Values() const { return values_; }
    RegistryValue* FindValue(std::string_view name);
    void SetValue(RegistryValue value);
    bool RemoveValue(std::string_view name);

private:
    std::vector<RegistryValue> values_;                  // in the order first set
    std::unordered_map<std::string, size_t> valueIndex_; // by lower-cased name
};

// The names of a path, empty ones skipped.
std::vector<std::string_view> RegistryPathNames(std::string_view path);

struct RegistryFile {
    std::unique_ptr<RegistryKey> Root;
    bool Damaged = false; // a line did not read
};

std::string SerializeRegistry(const RegistryKey& root);
RegistryFile ParseRegistry(std::string_view text);

} // namespace win
