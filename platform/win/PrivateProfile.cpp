/*
 * Answers the INI calls in two layers: the pointer-and-buffer functions turn null arguments into
 * list, delete or erase requests and pass the rest to the string-based ones. Reads take a shared
 * document from detail::ProfileDocument, so they see the edits of an open session; writes go as
 * one ProfileEdit to detail::SubmitProfileEdit, which writes or gathers them. Section and key
 * names pass through TrimBlanks on reads and writes alike, so both sides look for the same name.
 * Nothing is kept here between calls.
 */
#include "platform/win/PrivateProfile.h"

#include <charconv>
#include <optional>

#include "platform/win/AsciiCase.h"
#include "platform/win/Buffer.h"
#include "platform/win/Folders.h"
#include "platform/win/Paths.h"
#include "platform/win/detail/ProfileSessions.h"

namespace win {
namespace {

// "ab \t" gives "ab"; text of blanks only, or no text, gives an empty view.
std::string_view WithoutTrailingBlanks(std::string_view text) {
    size_t end = text.find_last_not_of(" \t");
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

std::shared_ptr<const IniDocument> Load(std::string_view fileName) {
    return detail::ProfileDocument(fileName);
}

// The value as the platform's reader answers it, before any buffer.
std::string ProfileValue(std::string_view fileName, std::string_view section, std::string_view key,
                         std::string_view defaultValue) {
    // The document is held in a local until the value is copied, since the value is only a view
    // and may point into it.
    std::shared_ptr<const IniDocument> document = Load(fileName);
    std::optional<std::string_view> value = document->Value(TrimBlanks(section), TrimBlanks(key));
    // Only the default loses its trailing blanks here; a stored value is passed on as the document
    // gives it.
    return std::string(value ? *value : WithoutTrailingBlanks(defaultValue));
}

DWORD CopyListToBuffer(char* buffer, DWORD size, const std::vector<std::string>& names) {
    // There is no room for the two zeros that end a list, so the answer is an empty string.
    if (size < 2) return static_cast<DWORD>(CopyToBuffer(buffer, size, ""));
    std::string list;
    // The names "a" and "bc" make the five bytes "a\0bc\0"; the zero that CopyToBuffer adds is the
    // second one at the end. With size 5 only "a\0bc" is copied, so the cut below leaves
    // "a\0b\0\0" and answers 3.
    for (const std::string& name : names) list.append(name).push_back('\0');
    size_t copied = CopyToBuffer(buffer, size, list);
    // An empty list gets one zero from the copy and needs the second here; size is at least 2 by
    // now.
    if (list.empty()) buffer[1] = '\0';
    if (copied == list.size()) return static_cast<DWORD>(copied);
    // Cut: the last name shortened so that the list still ends with two zeros.
    buffer[size - 2] = '\0';
    return size - 2;
}

// A line break or a zero byte would not read back as one line of text.
bool BreaksTheLine(std::string_view text) {
    // The length 3 is given because a view made from the literal alone would stop before its zero
    // byte.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// An empty section name passes; only a key must not be empty.
bool IsWritableSection(std::string_view section) {
    return !BreaksTheLine(section) && section.find(']') == std::string_view::npos;
}

bool IsWritableKey(std::string_view key) {
    // The test for an empty key comes first because front() needs a character.
    return !key.empty() && !BreaksTheLine(key) && key.find('=') == std::string_view::npos &&
           key.front() != '[' && key.front() != ';';
}

bool Edit(std::string_view fileName, detail::ProfileEdit::Kind what, std::string_view section,
          std::string_view key = {}, std::string_view value = {}) {
    // The views are copied into strings because a session may keep the edit after the caller's
    // text is gone.
    return detail::SubmitProfileEdit(
        fileName, detail::ProfileEdit{what, std::string(section), std::string(key), std::string(value)});
}

std::optional<uint32_t> HexDigits(std::string_view digits) {
    uint32_t value = 0;
    // Eight digits fill 32 bits, so a ninth is refused even when it is a leading zero.
    if (digits.empty() || digits.size() > 8) return std::nullopt;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::optional<int64_t> DecimalDigits(std::string_view digits) {
    int64_t value = 0;
    // from_chars would accept a minus sign itself, so "--5", which arrives here as "-5" after its
    // first sign is removed, is turned away by its first character.
    if (digits.empty() || digits.front() < '0' || digits.front() > '9') return std::nullopt;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 10);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

} // namespace

bool IsBareProfileName(std::string_view fileName) {
    return fileName.find_first_of("\\/") == std::string_view::npos;
}

std::string ProfileFilePath(std::string_view fileName) {
    if (fileName.empty()) return {};
    if (!IsBareProfileName(fileName)) return ResolvePath(fileName);
    std::string folder = GetWindowsDirectory();
    // Without this the path would become "/" plus the name, a file in the root folder.
    if (folder.empty()) return {};
    return ResolvePath(folder + "/" + std::string(fileName));
}

int32_t ProfileInteger(std::string_view text, int32_t defaultValue) {
    bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    if (text.starts_with("0x") || text.starts_with("0X") || text.starts_with("$")) {
        std::optional<uint32_t> hex = HexDigits(text.substr(text.front() == '$' ? 1 : 2));
        if (!hex) return defaultValue;
        // Unsigned subtraction cannot overflow: "-0x10" becomes 0xFFFFFFF0, which reads as -16,
        // and "0xFFFFFFFF" reads as -1.
        return static_cast<int32_t>(negative ? 0u - *hex : *hex);
    }
    std::optional<int64_t> decimal = DecimalDigits(text);
    if (!decimal) return defaultValue;
    // The sign is applied in 64 bits, so that "-2147483648" passes the range check although
    // 2147483648 alone would not.
    int64_t value = negative ? -*decimal : *decimal;
    if (value < INT32_MIN || value > INT32_MAX) return defaultValue;
    return static_cast<int32_t>(value);
}

std::string ReadProfileString(std::string_view fileName, std::string_view section, std::string_view key,
                              std::string_view defaultValue) {
    std::string value = ProfileValue(fileName, section, key, defaultValue);
    // The cut applies to this function only; GetPrivateProfileString uses ProfileValue directly
    // and is bounded by its caller's buffer.
    if (value.size() > kProfileValueCut) value.resize(kProfileValueCut);
    return value;
}

int32_t ReadProfileInteger(std::string_view fileName, std::string_view section, std::string_view key,
                           int32_t defaultValue) {
    std::shared_ptr<const IniDocument> document = Load(fileName);
    std::optional<std::string_view> value = document->Value(TrimBlanks(section), TrimBlanks(key));
    return value ? ProfileInteger(*value, defaultValue) : defaultValue;
}

std::vector<std::string> ReadProfileSectionNames(std::string_view fileName) {
    return Load(fileName)->SectionNames();
}

std::vector<std::string> ReadProfileKeyNames(std::string_view fileName, std::string_view section) {
    return Load(fileName)->KeyNames(TrimBlanks(section));
}

bool WriteProfileString(std::string_view fileName, std::string_view section, std::string_view key,
                        std::string_view value) {
    // Trimming comes before the checks: " ;x" would pass them untrimmed and then be stored as
    // ";x". The value is not trimmed.
    section = TrimBlanks(section);
    key = TrimBlanks(key);
    if (!IsWritableSection(section) || !IsWritableKey(key) || BreaksTheLine(value)) return false;
    return Edit(fileName, detail::ProfileEdit::Kind::SetValue, section, key, value);
}

bool DeleteProfileKey(std::string_view fileName, std::string_view section, std::string_view key) {
    return Edit(fileName, detail::ProfileEdit::Kind::DeleteKey, TrimBlanks(section), TrimBlanks(key));
}

bool EraseProfileSection(std::string_view fileName, std::string_view section) {
    return Edit(fileName, detail::ProfileEdit::Kind::EraseSection, TrimBlanks(section));
}

DWORD GetPrivateProfileString(const char* section, const char* key, const char* defaultValue, char* buffer,
                              DWORD size, const char* fileName) {
    if (buffer == nullptr || size == 0) return 0;
    std::string_view file = fileName ? fileName : "";
    // The section is tested first, so a null section lists the sections even when a key is given.
    if (section == nullptr) return CopyListToBuffer(buffer, size, ReadProfileSectionNames(file));
    if (key == nullptr) return CopyListToBuffer(buffer, size, ReadProfileKeyNames(file, section));
    std::string value = ProfileValue(file, section, key, defaultValue ? defaultValue : "");
    return static_cast<DWORD>(CopyToBuffer(buffer, size, value));
}

int32_t GetPrivateProfileInt(const char* section, const char* key, int32_t defaultValue,
                             const char* fileName) {
    if (section == nullptr || key == nullptr || fileName == nullptr) return defaultValue;
    return ReadProfileInteger(fileName, section, key, defaultValue);
}

BOOL WritePrivateProfileString(const char* section, const char* key, const char* value,
                               const char* fileName) {
    // A null section succeeds only as the call with nothing to do; together with any other
    // argument it fails.
    if (section == nullptr) return ToBool(key == nullptr && value == nullptr && fileName == nullptr);
    if (fileName == nullptr) return False;
    // The key is tested before the value, so a null key erases the whole section even when a value
    // is passed.
    if (key == nullptr) return ToBool(EraseProfileSection(fileName, section));
    if (value == nullptr) return ToBool(DeleteProfileKey(fileName, section, key));
    return ToBool(WriteProfileString(fileName, section, key, value));
}

DWORD GetPrivateProfileSectionNames(char* buffer, DWORD size, const char* fileName) {
    return GetPrivateProfileString(nullptr, nullptr, nullptr, buffer, size, fileName);
}

} // namespace win
