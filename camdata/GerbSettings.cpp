/*
 * Loads and saves the number format through one table of key names, fields and defaults, and words
 * the same format as a summary line. Loading and saving walk the same table, so an entry added
 * there is handled by both.
 */
#include "camdata/GerbSettings.h"

#include "camdata/SettingsFile.h"

namespace dialogs {
namespace {

// Field is a pointer to member, applied to whichever object is being loaded or saved.
struct TGerbKey {
    const char* Name;
    int32_t TGerbSettings::*Field;
    int32_t Default;
};

// In the order they are read and written.
constexpr TGerbKey kGerbKeys[] = {
    {"Lead", &TGerbSettings::Lead, 2},   {"Trail", &TGerbSettings::Trail, 3},
    {"Units", &TGerbSettings::Units, 0}, {"Type", &TGerbSettings::Type, 0},
    {"Zero", &TGerbSettings::Zero, 1},
};

const char* ZeroSuppressionWord(int32_t zero) {
    switch (zero) {
    case 0:
        return "Leading ";
    case 1:
        return "Trailing ";
    default:
        return "None ";
    }
}

} // namespace

void TGerbSettings::LoadFromIni(std::string_view Section) {
    for (const TGerbKey& key : kGerbKeys)
        this->*key.Field = SettingsFile().ReadInteger(Section, key.Name, key.Default);
}

void TGerbSettings::SaveToIni(std::string_view Section) const {
    for (const TGerbKey& key : kGerbKeys) SettingsFile().WriteInteger(Section, key.Name, this->*key.Field);
}

// Replaces Text. Lead 2, Trail 4, Zero 0, Type 1 and Units 1 give "2.4 Leading Inc mm " in the
// short form.
void GerbSettingsSummary(const TGerbSettings& Settings, bool Short, std::string& Text) {
    Text = Short ? "" : "Start Units: ";
    Text += std::to_string(Settings.Lead) + "." + std::to_string(Settings.Trail) + " ";
    Text += ZeroSuppressionWord(Settings.Zero);
    Text += Settings.Type != 0 ? "Inc " : "Abs ";
    Text += Settings.Units != 0 ? "mm " : "Inch ";
}

} // namespace dialogs
