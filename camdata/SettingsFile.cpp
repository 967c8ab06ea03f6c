/*
 * Keeps typed values as text in one settings file and falls back to a default when a text does not
 * fit its type. Integers, floats and flags all go through the virtual ReadString and WriteString,
 * so overriding those two redirects the typed calls as well. The library shares one object,
 * created on first use; a reference to it is good until CloseSettingsFile destroys it.
 */
#include "camdata/SettingsFile.h"

#include "platform/win/PrivateProfile.h"

#include <charconv>

namespace dialogs {
namespace {

std::unique_ptr<TSettingsFile> settingsFile;

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

} // namespace

TSettingsFile::TSettingsFile(std::string FileName) : fileName(std::move(FileName)) {}

std::string TSettingsFile::ReadString(std::string_view Section, std::string_view Key,
                                      std::string_view Default) const {
    return win::ReadProfileString(fileName, Section, Key, Default);
}

int32_t TSettingsFile::ReadInteger(std::string_view Section, std::string_view Key, int32_t Default) const {
    return win::ProfileInteger(ReadString(Section, Key, ""), Default);
}

double TSettingsFile::ReadFloat(std::string_view Section, std::string_view Key, double Default) const {
    // The text needs a name of its own because number is only a view into it.
    const std::string text = ReadString(Section, Key, "");
    const std::string_view number = Trimmed(text);
    double value = 0;
    const char* end = number.data() + number.size();
    // The whole trimmed text must be a number: "2.5" gives 2.5, while "2.5mm" stops before the m,
    // so stop differs from end and the default is returned. A leading plus sign is refused too.
    const auto [stop, error] = std::from_chars(number.data(), end, value);
    return number.empty() || error != std::errc() || stop != end ? Default : value;
}

bool TSettingsFile::ReadBool(std::string_view Section, std::string_view Key, bool Default) const {
    // Any nonzero number reads as true, not just the 1 that WriteBool stores.
    return ReadInteger(Section, Key, Default ? 1 : 0) != 0;
}

bool TSettingsFile::WriteString(std::string_view Section, std::string_view Key, std::string_view Value) {
    return win::WriteProfileString(fileName, Section, Key, Value);
}

bool TSettingsFile::WriteInteger(std::string_view Section, std::string_view Key, int32_t Value) {
    return WriteString(Section, Key, std::to_string(Value));
}

bool TSettingsFile::WriteFloat(std::string_view Section, std::string_view Key, double Value) {
    char text[64];
    // Writes the shortest text that reads back as the same finite double, at most 24 characters,
    // so the buffer cannot run out.
    const auto result = std::to_chars(text, text + sizeof text, Value);
    return WriteString(Section, Key, std::string_view(text, result.ptr - text));
}

bool TSettingsFile::WriteBool(std::string_view Section, std::string_view Key, bool Value) {
    return WriteInteger(Section, Key, Value ? 1 : 0);
}

TSettingsEditSession::TSettingsEditSession(const TSettingsFile& File) : session(File.FileName()) {}

void OpenSettingsFile() {
    if (!settingsFile) settingsFile = std::make_unique<TSettingsFile>(kSettingsFileName);
}

void CloseSettingsFile() {
    settingsFile.reset();
}

bool SettingsFileOpen() {
    return settingsFile != nullptr;
}

TSettingsFile& SettingsFile() {
    // Opened at load; a caller that comes before it still gets the one file, not a crash.
    OpenSettingsFile();
    return *settingsFile;
}

} // namespace dialogs
