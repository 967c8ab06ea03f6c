/*
 * Builds, reads and writes DXF settings files as lists of text lines. For saving,
 * DxfSettingsFileLines turns the content and the current "DXFIn" values into lines that
 * WriteDxfSettingsFile puts on disk. For loading, ReadDxfSettingsFile returns the lines,
 * DxfSettingsSections groups them by header, and the parsing helpers take single lines apart.
 * Content passes through arguments and results; the settings file is the one shared source, read
 * while the configuration section is built.
 */
#include "dialogs/output/dxf/DxfSettingsFile.h"

#include "camdata/SettingsFile.h"
#include "dialogs/output/dxf/DxfKeywords.h"
#include "platform/ui/Exceptions.h"
#include "platform/ui/StringList.h"

#include <array>
#include <charconv>
#include <cmath>

namespace dialogs {
namespace {

constexpr std::string_view kHeaderStart = "***";
// Each header written must contain its own word from kSectionWords and none from an earlier row,
// or the section would be read back as another kind.
constexpr const char* kConfigurationHeader = "***Plotwise! DXF Configuration***";
constexpr const char* kLayerHeader = "***Plotwise! Layer***";
constexpr const char* kMergeHeader = "***Plotwise! Merge***";
constexpr const char* kApertureHeader = "***Plotwise! Aperture (Internal Format)***";
constexpr const char* kColorHeader = "***Plotwise! Color***";
constexpr const char* kWriteMergeOnly = "WRITE_MERGE_ONLY:";
constexpr const char* kVersionWritten = "6";
constexpr const char* kTypeWritten = "0";
constexpr const char* kSpread = "0.0";
// Fifteen significant digits are what a double can carry from decimal text and back unchanged.
constexpr int kSizeDigits = 15;

struct TSectionWord {
    std::string_view Word;
    TDxfSectionKind Kind;
};
constexpr std::array<TSectionWord, 5> kSectionWords{{{"DXF Configuration", TDxfSectionKind::Configuration},
                                                     {"Layer", TDxfSectionKind::Layer},
                                                     {"Merge", TDxfSectionKind::Merge},
                                                     {"Aperture", TDxfSectionKind::Aperture},
                                                     {"Color", TDxfSectionKind::Color}}};

// A line shorter than the mark gives a shorter substr, which compares unequal rather than failing.
bool IsHeader(std::string_view line) {
    return line.substr(0, kHeaderStart.size()) == kHeaderStart;
}

TDxfSectionKind KindOfHeader(std::string_view header) {
    for (const TSectionWord& w : kSectionWords)
        if (header.find(w.Word) != std::string_view::npos) return w.Kind;
    return TDxfSectionKind::Unknown;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Cuts at most maxFields - 1 times, and the last field takes the rest, separators included. With a
// limit of 5 the loop stops after four cuts. There is at least one field in the result, even for
// an empty text.
std::vector<std::string_view> SplitAt(std::string_view text, char separator, size_t maxFields) {
    std::vector<std::string_view> fields;
    while (fields.size() + 1 < maxFields) {
        const size_t at = text.find(separator);
        if (at == std::string_view::npos) break;
        fields.push_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    fields.push_back(text);
    return fields;
}

// from_chars accepts no leading "+", so it is dropped first. The whole text must be used up, which
// refuses "1.5mm", and isfinite refuses "inf" and "nan", which from_chars would accept.
bool ReadNumber(std::string_view text, double& value) {
    text = TrimDxfText(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty() && std::isfinite(value);
}

// "3.0" fails because parsing stops at the point, and a number outside the int32_t range fails
// with an error code.
bool ReadWholeNumber(std::string_view text, int32_t& value) {
    text = TrimDxfText(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

// "%.15g" whatever the locale.
std::string SizeText(double value) {
    // Room enough for a sign, 15 digits, a point and an exponent such as "e-308", so the
    // conversion fits.
    char buffer[32];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, kSizeDigits);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::string KeywordLine(std::string_view keyword, std::string_view value) {
    return std::string(keyword) + ":\t" + std::string(value);
}

void AddConfiguration(std::vector<std::string>& lines, const TDxfSettingsContent& c) {
    lines.push_back(kConfigurationHeader);
    lines.push_back(KeywordLine("VERSION", kVersionWritten));
    lines.push_back(KeywordLine("TYPE", kTypeWritten));
    lines.push_back(KeywordLine("UNITS", std::to_string(c.Units)));
    lines.push_back(KeywordLine("SCALE", c.Scale));
    // Begins at row 4 because VERSION, TYPE, UNITS and SCALE are written above from constants and
    // the content. The other values come from the settings file at this moment, so edits in an
    // open dialog count only once they are stored there.
    for (size_t row = kFirstDxfInKeywordRow; row < kDxfKeywords.size(); ++row) {
        const TDxfKeyword& k = kDxfKeywords[row];
        lines.push_back(KeywordLine(k.Keyword, SettingsFile().ReadString(kDxfInSection, k.Key, k.Default)));
    }
}

// The fourth tab is written even when Custom is empty, so a line has five fields and
// ParseDxfApertureLine gives the empty text back.
std::string ApertureLineText(const TDxfApertureLine& a) {
    return std::to_string(a.Index) + "\t" + a.Shape + "\t" + SizeText(a.X) + "\t" + SizeText(a.Y) + "\t" +
           a.Custom;
}

} // namespace

// A text of blanks alone becomes empty. The result is a view into the caller's text and must not
// outlive it.
std::string_view TrimDxfText(std::string_view Text) {
    while (!Text.empty() && IsBlank(Text.front())) Text.remove_prefix(1);
    while (!Text.empty() && IsBlank(Text.back())) Text.remove_suffix(1);
    return Text;
}

std::string_view DxfValueAfterColon(std::string_view Line) {
    const size_t colon = Line.find(':');
    return colon == std::string_view::npos ? std::string_view() : TrimDxfText(Line.substr(colon + 1));
}

// Each header opens a new entry, so two headers of the same kind give two sections rather than one
// merged. The header line itself is not kept.
std::vector<TDxfSection> DxfSettingsSections(const std::vector<std::string>& Lines) {
    std::vector<TDxfSection> sections;
    for (const std::string& line : Lines) {
        if (IsHeader(line))
            sections.push_back({KindOfHeader(line), {}});
        else if (!sections.empty())
            sections.back().Lines.push_back(line);
    }
    return sections;
}

// Four fields are enough, and Custom then stays empty. "3<tab>R<tab>100<tab>50<tab>a<tab>b" gives
// index 3, shape "R", sizes 100 and 50 and custom text "a<tab>b".
std::optional<TDxfApertureLine> ParseDxfApertureLine(std::string_view Line) {
    const std::vector<std::string_view> fields = SplitAt(Line, '\t', 5);
    if (fields.size() < 4) return std::nullopt;
    TDxfApertureLine a;
    if (!ReadWholeNumber(fields[0], a.Index) || !ReadNumber(fields[2], a.X) || !ReadNumber(fields[3], a.Y))
        return std::nullopt;
    a.Shape = std::string(fields[1]);
    if (fields.size() == 5) a.Custom = std::string(fields[4]);
    return a;
}

// Layers take two lines each, name then options, so a reader has to take them in pairs. Layers,
// merges and apertures keep the order they have in Content.
std::vector<std::string> DxfSettingsFileLines(const TDxfSettingsContent& Content) {
    std::vector<std::string> lines;
    AddConfiguration(lines, Content);
    lines.push_back(kLayerHeader);
    for (const auto& [name, options] : Content.Layers) {
        lines.push_back(name);
        lines.push_back(options);
    }
    lines.push_back(kMergeHeader);
    lines.push_back(std::string(kWriteMergeOnly) + "\t" + std::to_string(Content.WriteMergeOnly));
    lines.insert(lines.end(), Content.Merges.begin(), Content.Merges.end());
    lines.push_back(kApertureHeader);
    for (const TDxfApertureLine& a : Content.Apertures) lines.push_back(ApertureLineText(a));
    lines.push_back(kColorHeader);
    return lines;
}

// Passing npos as the limit splits at every comma.
std::string MergeLineWithSpread(std::string_view Line) {
    const std::vector<std::string_view> fields = SplitAt(Line, ',', std::string_view::npos);
    std::string line;
    // For "a,b,c,d,e", index 3 is odd and closes the first member, and index 4 closes the second
    // by being last, so each gets ",0.0". A final odd index meets both conditions but still gets
    // one spread. Lines of one or two fields come back unchanged.
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += ',';
        line += fields[i];
        // Fields 2 and 3 are the first member's layer and Dark/Clear, 4 and 5 the next one's ...
        const bool endsMember = i >= 2 && (i % 2 == 1 || i + 1 == fields.size());
        if (endsMember) line += std::string(",") + kSpread;
    }
    return line;
}

// Only a failure to open the file becomes false; any other exception goes on to the caller.
bool WriteDxfSettingsFile(const std::string& FileName, const std::vector<std::string>& Lines) {
    ui::TStringList file;
    for (const std::string& line : Lines) file.Add(line);
    try {
        file.SaveToFile(FileName);
    } catch (const ui::EFOpenError&) {
        return false;
    }
    return true;
}

// A file without lines gives an empty vector, which differs from the nullopt of a file that could
// not be opened.
std::optional<std::vector<std::string>> ReadDxfSettingsFile(const std::string& FileName) {
    ui::TStringList file;
    try {
        file.LoadFromFile(FileName);
    } catch (const ui::EFOpenError&) {
        return std::nullopt;
    }
    std::vector<std::string> lines;
    for (int32_t i = 0; i < file.Count(); ++i) lines.push_back(file.Strings(i));
    return lines;
}

} // namespace dialogs
