/*
 * Moves a fill pattern between its settings section and TPatternSettings, and turns a stored shape
 * and size into a D-code. The mode picks one row of a table that holds both the section name and
 * the defaults, so reading and writing agree on the section.
 */
#include "dialogs/editing/panelize/PatternSettings.h"

#include "camdata/ApertureShapes.h"
#include "camdata/QuillonUtils.h"
#include "camdata/SettingsFile.h"

namespace dialogs {
namespace {

struct TPatternDefaults {
    const char* Section;
    int32_t Image, Type;
    double Distance;
    const char* Size;
};
// Order matters: DefaultsOf picks row 1 for copper pour and row 0 for any other mode.
constexpr TPatternDefaults kDefaults[] = {
    {"Venting", 1, 1, 0.25, "0.1250:0.1250"},
    {"Pour", 0, 0, 0.03, "0.0200:0.0200"},
};

const TPatternDefaults& DefaultsOf(int32_t mode) {
    return kDefaults[mode == kPatternPour ? 1 : 0];
}

} // namespace

const char* PatternSection(int32_t Mode) {
    return DefaultsOf(Mode).Section;
}

// Each missing key gets its default separately, so a partly filled section still yields a complete
// pattern.
TPatternSettings ReadPatternSettings(int32_t Mode) {
    const TPatternDefaults& d = DefaultsOf(Mode);
    const TSettingsFile& ini = SettingsFile();
    TPatternSettings s;
    s.Use = ini.ReadInteger(d.Section, "Use", 0);
    s.Image = ini.ReadInteger(d.Section, "Image", d.Image);
    s.Type = ini.ReadInteger(d.Section, "Type", d.Type);
    s.X = ini.ReadFloat(d.Section, "X", d.Distance);
    s.Y = ini.ReadFloat(d.Section, "Y", d.Distance);
    s.Size = ini.ReadString(d.Section, "Size", d.Size);
    s.Shape = ini.ReadString(d.Section, "Shape", "Round");
    s.DCode = ini.ReadInteger(d.Section, "Dcode", 0);
    return s;
}

// X and Y of the settings are not used; the two texts are stored instead, which keeps the
// distances as typed.
void WritePatternSettings(int32_t Mode, const TPatternSettings& s, const std::string& XText,
                          const std::string& YText) {
    const char* section = DefaultsOf(Mode).Section;
    TSettingsFile& ini = SettingsFile();
    ini.WriteInteger(section, "Use", s.Use);
    ini.WriteInteger(section, "Image", s.Image);
    ini.WriteInteger(section, "Type", s.Type);
    ini.WriteString(section, "X", XText);
    ini.WriteString(section, "Y", YText);
    ini.WriteString(section, "Size", s.Size);
    ini.WriteString(section, "Shape", s.Shape);
    ini.WriteInteger(section, "Dcode", s.DCode);
}

int32_t StoredPatternDCode(int32_t Document, const TPatternSettings& s) {
    if (s.Size.empty()) return 0;
    double x = 0, y = 0;
    ParseSizePair(s.Size, x, y);
    // An answer of -1 would become 9, which is below the lowest D-code 10 and so turns into 0.
    const int32_t made = MakeDCode(Document, 1, 0, ApertureShapeIndex(s.Shape), x, y, 0) + kMinPatternDCode;
    // An engine that could neither find nor make the aperture answers no index.
    return ValidPatternDCode(made) ? made : 0;
}

} // namespace dialogs
