/*
 * Implements typed settings access on top of string reads and writes, with one backend for INI
 * files and one for the registry. The base class turns integers, booleans and floats into text and
 * builds the section queries from ReadSection, so a backend supplies just the storage calls. The
 * registry backend opens a key for each operation and overrides the integer calls to store real
 * numbers. A failed write ends in CannotWrite, while a failed read falls back to the caller's
 * default or an empty list.
 */
#include "platform/ui/IniFiles.h"

#include "platform/win/PrivateProfile.h"
#include "platform/win/Registry.h"

#include <charconv>
#include <cstring>

namespace ui {

namespace {
// An open registry key, closed when it goes.
class TKey {
public:
    // Reads pass create as false so that looking up a missing section doesn't make one. A failure
    // leaves the handle 0, which callers must test through Get.
    TKey(const std::string& path, bool create) {
        win::LONG result = create ? win::RegCreateKey(win::HKEY_CURRENT_USER, path.c_str(), &Key_)
                                  : win::RegOpenKey(win::HKEY_CURRENT_USER, path.c_str(), &Key_);
        if (result != win::ERROR_SUCCESS) Key_ = 0;
    }
    ~TKey() {
        if (Key_) win::RegCloseKey(Key_);
    }
    // A copy would close the same handle a second time.
    TKey(const TKey&) = delete;
    TKey& operator=(const TKey&) = delete;
    win::HKEY Get() const { return Key_; }

private:
    win::HKEY Key_ = 0;
};

// Replaces whatever the list held, so an empty vector empties it. The update bracket groups the
// clear and the adds.
void Fill(TStrings& list, const std::vector<std::string>& names) {
    list.BeginUpdate();
    list.Clear();
    for (const std::string& n : names) list.Add(n);
    list.EndUpdate();
}

[[noreturn]] void CannotWrite(const std::string& fileName) {
    throw EIniFileException("Unable to write to " + fileName);
}
} // namespace

// --- shared ---

int32_t TCustomIniFile::ReadInteger(std::string_view section, std::string_view ident, int32_t def) {
    // The empty default sends a missing key down the same path as unreadable text, and both yield
    // def.
    return win::ProfileInteger(ReadString(section, ident, ""), def);
}

void TCustomIniFile::WriteInteger(std::string_view section, std::string_view ident, int32_t value) {
    WriteString(section, ident, std::to_string(value));
}

bool TCustomIniFile::ReadBool(std::string_view section, std::string_view ident, bool def) {
    // The default travels as 1 or 0, so text that is no number keeps it, while "2" reads as true.
    return ReadInteger(section, ident, def ? 1 : 0) != 0;
}

void TCustomIniFile::WriteBool(std::string_view section, std::string_view ident, bool value) {
    WriteString(section, ident, value ? "1" : "0");
}

double TCustomIniFile::ReadFloat(std::string_view section, std::string_view ident, double def) {
    std::string text = ReadString(section, ident, "");
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "1.5x" stops before the x and gives the default, as does a
    // leading space, which from_chars doesn't skip.
    return ec == std::errc() && end == text.data() + text.size() && !text.empty() ? value : def;
}

void TCustomIniFile::WriteFloat(std::string_view section, std::string_view ident, double value) {
    char buffer[64];
    // Without a precision, to_chars writes the shortest text that reads back as the same double.
    // It adds no terminating zero, so the length comes from end.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    WriteString(section, ident, std::string_view(buffer, size_t(end - buffer)));
}

void TCustomIniFile::ReadSectionValues(std::string_view section, TStrings& values) {
    TStringList keys;
    ReadSection(section, keys);
    values.BeginUpdate();
    values.Clear();
    // Goes through the virtual ReadString, so it serves both backends.
    for (int32_t i = 0; i < keys.Count(); ++i) values.Add(keys[i] + "=" + ReadString(section, keys[i], ""));
    values.EndUpdate();
}

bool TCustomIniFile::SectionExists(std::string_view section) {
    TStringList keys;
    ReadSection(section, keys);
    // A section without keys counts as missing.
    return keys.Count() > 0;
}

bool TCustomIniFile::ValueExists(std::string_view section, std::string_view ident) {
    TStringList keys;
    ReadSection(section, keys);
    // Looks for the name, not the value, so a key with an empty value exists.
    return keys.IndexOf(ident) >= 0;
}

// --- INI files ---

std::string TIniFile::ReadString(std::string_view section, std::string_view ident, std::string_view def) {
    return win::ReadProfileString(FileName(), section, ident, def);
}

void TIniFile::WriteString(std::string_view section, std::string_view ident, std::string_view value) {
    if (!win::WriteProfileString(FileName(), section, ident, value)) CannotWrite(FileName());
}

void TIniFile::ReadSection(std::string_view section, TStrings& keys) {
    Fill(keys, win::ReadProfileKeyNames(FileName(), section));
}

void TIniFile::ReadSections(TStrings& sections) {
    Fill(sections, win::ReadProfileSectionNames(FileName()));
}

void TIniFile::EraseSection(std::string_view section) {
    if (!win::EraseProfileSection(FileName(), section)) CannotWrite(FileName());
}

void TIniFile::DeleteKey(std::string_view section, std::string_view ident) {
    if (!win::DeleteProfileKey(FileName(), section, ident)) CannotWrite(FileName());
}

// The name is copied so that Commit can still report it after File is gone.
TIniFileEditSession::TIniFileEditSession(const TIniFile& File)
    : FileName_(File.FileName()), Session_(File.FileName()) {}

void TIniFileEditSession::Commit() {
    if (!Session_.Commit()) CannotWrite(FileName_);
}

// --- registry ---

TRegistryIniFile::TRegistryIniFile(std::string keyPath) : TCustomIniFile(std::move(keyPath)) {}

std::string TRegistryIniFile::SectionPath(std::string_view section) const {
    // Key path "Software\App" and section "Main" give "Software\App\Main".
    return FileName() + "\\" + std::string(section);
}

std::string TRegistryIniFile::ReadString(std::string_view section, std::string_view ident,
                                         std::string_view def) {
    TKey key(SectionPath(section), false);
    return key.Get() ? win::RegReadString(key.Get(), ident, def) : std::string(def);
}

void TRegistryIniFile::WriteString(std::string_view section, std::string_view ident, std::string_view value) {
    // The first write to a section creates its subkey.
    TKey key(SectionPath(section), true);
    // The API needs zero-terminated strings, which a string_view doesn't promise. The stored size
    // counts the terminator: "abc" takes 4 bytes.
    std::string name(ident), text(value);
    if (!key.Get() || win::RegSetValueEx(key.Get(), name.c_str(), 0, win::REG_SZ,
                                         reinterpret_cast<const win::BYTE*>(text.c_str()),
                                         win::DWORD(text.size() + 1)) != win::ERROR_SUCCESS)
        CannotWrite(FileName());
}

int32_t TRegistryIniFile::ReadInteger(std::string_view section, std::string_view ident, int32_t def) {
    TKey key(SectionPath(section), false);
    if (!key.Get()) return def;
    std::string name(ident);
    win::DWORD type = 0, size = 0;
    // With no data buffer this asks just for the type. A REG_DWORD is read directly; other types
    // go through text, so "$1F" stored by WriteString still reads as 31.
    if (win::RegQueryValueEx(key.Get(), name.c_str(), nullptr, &type, nullptr, &size) != win::ERROR_SUCCESS)
        return def;
    if (type == win::REG_DWORD) return win::RegReadInteger(key.Get(), ident, def);
    return win::ProfileInteger(win::RegReadString(key.Get(), ident, ""), def);
}

void TRegistryIniFile::WriteInteger(std::string_view section, std::string_view ident, int32_t value) {
    TKey key(SectionPath(section), true);
    std::string name(ident);
    // Stores the four raw bytes, so a negative value keeps its bit pattern.
    if (!key.Get() || win::RegSetValueEx(key.Get(), name.c_str(), 0, win::REG_DWORD,
                                         reinterpret_cast<const win::BYTE*>(&value), 4) != win::ERROR_SUCCESS)
        CannotWrite(FileName());
}

void TRegistryIniFile::ReadSection(std::string_view section, TStrings& keys) {
    TKey key(SectionPath(section), false);
    // A missing section clears the caller's list rather than leaving old names in it.
    Fill(keys, key.Get() ? win::RegValueNames(key.Get()) : std::vector<std::string>{});
}

void TRegistryIniFile::ReadSections(TStrings& sections) {
    // Sections are the direct subkeys of the root key.
    TKey key(FileName(), false);
    Fill(sections, key.Get() ? win::RegSubKeyNames(key.Get()) : std::vector<std::string>{});
}

void TRegistryIniFile::EraseSection(std::string_view section) {
    TKey key(FileName(), false);
    if (!key.Get()) return;
    // Removes the subkey with everything below it. A section that isn't there already counts as
    // erased, so that result raises nothing.
    win::LONG result = win::RegDeleteTree(key.Get(), std::string(section).c_str());
    if (result != win::ERROR_SUCCESS && result != win::ERROR_FILE_NOT_FOUND) CannotWrite(FileName());
}

void TRegistryIniFile::DeleteKey(std::string_view section, std::string_view ident) {
    TKey key(SectionPath(section), false);
    // No section means no key to delete, so this returns quietly, like a missing value below.
    if (!key.Get()) return;
    win::LONG result = win::RegDeleteValue(key.Get(), std::string(ident).c_str());
    if (result != win::ERROR_SUCCESS && result != win::ERROR_FILE_NOT_FOUND) CannotWrite(FileName());
}

} // namespace ui
