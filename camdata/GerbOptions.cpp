/*
 * Loads and saves the Gerber reading options in a settings section named by the caller. The
 * end-of-block character is a number in memory but a text in the settings, so both methods convert
 * it.
 */
#include "camdata/GerbOptions.h"

#include "camdata/SettingsFile.h"

#include <string>

namespace dialogs {
namespace {
constexpr const char* kNewlineKey = "Newline";
constexpr const char* kEndStringKey = "EndString";
constexpr const char* kArc360Key = "360Arc";
constexpr char kDefaultEndCharacter = '*';
} // namespace

void TGerbOptions::LoadFromIni(std::string_view Section) {
    Newline = SettingsFile().ReadInteger(Section, kNewlineKey, 0);
    const std::string end =
        SettingsFile().ReadString(Section, kEndStringKey, std::string(1, kDefaultEndCharacter));
    // The cast to unsigned char keeps codes above 127 positive where char is signed; SaveToIni
    // would take a negative value for no character and store an empty text.
    EndString = static_cast<unsigned char>(end.empty() ? kDefaultEndCharacter : end.front());
    Arc360 = SettingsFile().ReadInteger(Section, kArc360Key, 0);
}

void TGerbOptions::SaveToIni(std::string_view Section) const {
    SettingsFile().WriteInteger(Section, kNewlineKey, Newline);
    // A code that is no character writes an empty text, which reads back as the default.
    const bool isCharacter = EndString > 0 && EndString < 256;
    SettingsFile().WriteString(Section, kEndStringKey,
                               isCharacter ? std::string(1, static_cast<char>(EndString)) : std::string());
    SettingsFile().WriteInteger(Section, kArc360Key, Arc360);
}

} // namespace dialogs
