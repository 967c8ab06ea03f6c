/*
 * Turns a list of holes with assigned tools into the text of a drill or mill file. ExcellonText
 * checks the format, groups the holes by tool, builds or completes the header, and then has
 * DrillLines or MillLines write each group. All points pass through one TCoordinates, which
 * scales, rounds and formats them and remembers the last point, so points must be handed to it in
 * the order they appear in the file. Lines are gathered without line ends and joined at the very
 * end; any refusal on the way stops the work with a reason.
 */
#include "platform/camvyro/ExcellonText.h"

#include "platform/win/AsciiCase.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

namespace camvyro {
namespace {

constexpr const char* kLineEnd = "\r\n";
constexpr int32_t kMaxDigits = 6;
// Tool sizes are held in ten-thousandths of an inch: 320 is written as 0.0320 inch, or 0.8128 in
// millimetres.
constexpr double kToolUnitsPerInch = 10000;
// Positions are held in millionths of an inch, a hundred times finer than tool sizes.
constexpr double kPositionUnitsPerInch = 1000000;
constexpr double kMillimetresPerInch = 25.4;
constexpr const char* kDigitLineKey = "FILE_FORMAT";

bool Metric(const TExcellonFormat& f) {
    return f.Units != 0;
}

const char* ZeroWords(const TExcellonFormat& f) {
    return f.Zero == 0   ? "leading zeros omitted"
           : f.Zero == 1 ? "trailing zeros omitted"
                         : "no zeros omitted";
}

// Wording for the refusal message, such as "2.4 inch with trailing zeros omitted".
std::string FormatName(const TExcellonFormat& f) {
    return std::to_string(f.Lead) + "." + std::to_string(f.Trail) + " " + (Metric(f) ? "mm" : "inch") +
           " with " + ZeroWords(f);
}

std::string UnitsLine(const TExcellonFormat& f) {
    std::string line = Metric(f) ? "METRIC" : "INCH";
    if (f.Zero == 0) line += ",TZ";
    if (f.Zero == 1) line += ",LZ";
    return line;
}

std::string DigitLine(const TExcellonFormat& f) {
    return std::string(";") + kDigitLineKey + "=" + std::to_string(f.Lead) + ":" + std::to_string(f.Trail);
}

std::string ToolLine(int32_t tool, double size, const TExcellonFormat& f) {
    char line[64];
    std::snprintf(line, sizeof line, "T%02dC%.4f", tool,
                  size / kToolUnitsPerInch * (Metric(f) ? kMillimetresPerInch : 1.0));
    return line;
}

// Takes both LF and CR LF ends and strips them, since kLineEnd is added again when the file is
// joined. A last line without an end is kept, and a closing line end adds no empty line.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

bool IsLine(const std::string& line, const char* word) {
    return win::EqualsNoCase(win::TrimBlanks(line), word);
}

// The tool a "Tnn..." line defines, 0 for any other line.
int32_t ToolOfLine(const std::string& line) {
    if (line.size() < 2 || (line[0] != 'T' && line[0] != 't')) return 0;
    int32_t tool = 0;
    size_t i = 1;
    // Stops as soon as the number exceeds kToolCount, so a long run of digits cannot overflow.
    for (; i < line.size() && tool < kToolCount + 1 && std::isdigit(static_cast<unsigned char>(line[i])); ++i)
        tool = tool * 10 + (line[i] - '0');
    // Something must follow the digits: "T01C0.0320" gives 1, while a bare "T01" only selects a
    // tool and gives 0.
    return i > 1 && i < line.size() ? tool : 0;
}

std::vector<std::string> OwnHeader(const TEngineDocument& d, const TExcellonFormat& f,
                                   const std::set<int32_t>& tools) {
    std::vector<std::string> lines{"M48", DigitLine(f), UnitsLine(f)};
    for (int32_t tool : tools) lines.push_back(ToolLine(tool, d.Tools[size_t(tool)].Size, f));
    lines.push_back("%");
    return lines;
}

// A given header as it stands, with the digit line and the lines of tools it lacks.
std::vector<std::string> CompletedHeader(const TEngineDocument& d, const TExcellonFormat& f,
                                         const std::string& header, const std::set<int32_t>& tools) {
    std::vector<std::string> lines = SplitLines(header);
    // Looks at the lines as they are at the time of each call, including any inserted since.
    const auto has = [&](auto&& test) { return std::any_of(lines.begin(), lines.end(), test); };
    const auto start = std::find_if(lines.begin(), lines.end(), [](auto& l) { return IsLine(l, "M48"); });
    if (start != lines.end() && !has([](auto& l) { return l.find(kDigitLineKey) != std::string::npos; }))
        lines.insert(start + 1, DigitLine(f));
    std::vector<std::string> missing;
    for (int32_t tool : tools)
        if (!has([&](auto& l) { return ToolOfLine(l) == tool; }))
            missing.push_back(ToolLine(tool, d.Tools[size_t(tool)].Size, f));
    // Searched for only now, because the insertion above may have invalidated earlier iterators.
    // Without a "%" line the tool lines go at the end of the header.
    const auto end = std::find_if(lines.begin(), lines.end(), [](auto& l) { return IsLine(l, "%"); });
    lines.insert(end, missing.begin(), missing.end());
    return lines;
}

// Coordinates in the file's digits, absolute or as increments from the last point written.
class TCoordinates {
public:
    TCoordinates(const TEngineDocument& d, const TExcellonFormat& f) : Document(d), Format(f) {
        // File units per position unit. With 4 decimals in inches this is 0.01, so 1500000 (1.5
        // inch) becomes 15000; with 3 decimals in millimetres it is 0.0254, giving 38100, or
        // 38.100 mm.
        Scale = std::pow(10.0, f.Trail) / kPositionUnitsPerInch * (Metric(f) ? kMillimetresPerInch : 1.0);
    }
    bool Point(const TDrillHole& hole, double x, double y, std::string& out, std::string& reason) {
        // Far beyond any board, and not a number, are refused before they are rounded.
        constexpr double kFarthest = 1e15;
        // Phrased as a negated "less than" because every comparison with a NaN is false, which
        // sends it into this branch too.
        if (!(std::abs(x * Scale) < kFarthest && std::abs(y * Scale) < kFarthest)) {
            reason = "layer " + Document.Layers[size_t(hole.Layer)].Name +
                     ": a hole lies outside any drill format";
            return false;
        }
        const long long ax = std::llround(x * Scale), ay = std::llround(y * Scale);
        const bool incremental = Format.AbsInc != 0;
        // Increments are taken between rounded positions, so rounding errors do not add up: scaled
        // positions 0.4, 0.8 and 1.2 round to 0, 1 and 1 and give the steps 0, 1 and 0, which
        // still end at 1.
        const long long wx = incremental ? ax - LastX : ax, wy = incremental ? ay - LastY : ay;
        LastX = ax, LastY = ay;
        return Axis(hole, 'X', wx, out, reason) && Axis(hole, 'Y', wy, out, reason);
    }

private:
    // Appends one axis to the line. With Lead 2 and Trail 4 the value 15000 becomes X15000 with
    // leading zeros omitted, X015 with trailing zeros omitted and X015000 with none omitted. The
    // sign is kept apart from the digits, so it takes no part in the width.
    bool Axis(const TDrillHole& hole, char axis, long long value, std::string& out, std::string& reason) {
        std::string digits = std::to_string(value < 0 ? -value : value);
        const size_t width = size_t(Format.Lead + Format.Trail);
        if (Format.Zero != 0) {
            // For 2.4 the width is 6: 100000 (10 units) fits, 1000000 (100 units) does not. In
            // incremental output it is the step that must fit, not the position.
            if (digits.size() > width) return TooLarge(hole, axis, value, reason);
            digits.insert(0, width - digits.size(), '0');
            if (Format.Zero == 1) {
                // For all zeros the search finds nothing, and npos + 1 wraps to 0, so the whole
                // string is erased and the next line puts one "0" back.
                digits.erase(digits.find_last_not_of('0') + 1);
                if (digits.empty()) digits = "0";
            }
        }
        out += axis;
        if (value < 0) out += '-';
        out += digits;
        return true;
    }
    // Always returns false, so that Axis can return it directly. The value is turned back into
    // units for the message: 1000000 with 4 decimals reads 100.0000.
    bool TooLarge(const TDrillHole& hole, char axis, long long value, std::string& reason) const {
        char number[64];
        std::snprintf(number, sizeof number, "%.*f", int(Format.Trail),
                      double(value) / std::pow(10.0, Format.Trail));
        reason = "layer " + Document.Layers[size_t(hole.Layer)].Name + ": the coordinate " + axis + " " +
                 number + (Metric(Format) ? " mm" : " inch") + " does not fit the number format " +
                 FormatName(Format) + "; choose more integer digits or omit leading zeros";
        return false;
    }

    const TEngineDocument& Document;
    const TExcellonFormat& Format;
    double Scale = 1;
    // The last point in rounded file units, starting at the origin. It carries over from tool to
    // tool, as the increments in the file do.
    long long LastX = 0, LastY = 0;
};

using THoles = std::vector<const TDrillHole*>;

// A tool's holes as a drill file has them: hits, and slots as G85 pairs.
bool DrillLines(const THoles& holes, TCoordinates& coordinates, std::vector<std::string>& lines,
                std::string& reason) {
    for (const TDrillHole* h : holes) {
        std::string line;
        if (!coordinates.Point(*h, h->X, h->Y, line, reason)) return false;
        if (h->Slot) {
            line += "G85";
            if (!coordinates.Point(*h, h->EndX, h->EndY, line, reason)) return false;
        }
        lines.push_back(std::move(line));
    }
    return true;
}

// The comparison is exact and looks only at the slot just before, so slots join into one path only
// when the list already has them in sequence.
bool Continues(const TDrillHole* previous, const TDrillHole& slot) {
    return previous != nullptr && previous->EndX == slot.X && previous->EndY == slot.Y;
}

// A coordinate line with its G code in front.
bool MoveLine(const char* code, const TDrillHole& h, double x, double y, TCoordinates& coordinates,
              std::vector<std::string>& lines, std::string& reason) {
    std::string line = code;
    if (!coordinates.Point(h, x, y, line, reason)) return false;
    lines.push_back(std::move(line));
    return true;
}

// A tool's holes as a mill file has them: the hits, then the slots as rout paths.
bool MillLines(const THoles& holes, TCoordinates& coordinates, std::vector<std::string>& lines,
               std::string& reason) {
    // Splitting keeps the given order within each group, which the joining of slots depends on.
    THoles hits, slots;
    for (const TDrillHole* h : holes) (h->Slot ? slots : hits).push_back(h);
    if (!DrillLines(hits, coordinates, lines, reason)) return false;
    const TDrillHole* previous = nullptr;
    for (const TDrillHole* slot : slots) {
        // Slots A-B, B-C and D-E give G00 A, M15, G01 B, G01 C, M16, G05, then G00 D, M15, G01 E.
        // The tool is lifted before the next G00 only if a path is open.
        if (!Continues(previous, *slot)) {
            if (previous != nullptr) lines.insert(lines.end(), {"M16", "G05"});
            if (!MoveLine("G00", *slot, slot->X, slot->Y, coordinates, lines, reason)) return false;
            lines.push_back("M15");
        }
        if (!MoveLine("G01", *slot, slot->EndX, slot->EndY, coordinates, lines, reason)) return false;
        previous = slot;
    }
    // Closes the last path; a tool without slots gets neither line.
    if (previous != nullptr) lines.insert(lines.end(), {"M16", "G05"});
    return true;
}

} // namespace

std::string ExcellonFormatProblem(const TExcellonFormat& f) {
    const auto fits = [](int32_t digits) { return digits >= 1 && digits <= kMaxDigits; };
    if (fits(f.Lead) && fits(f.Trail)) return {};
    return "the drill number format " + std::to_string(f.Lead) + "." + std::to_string(f.Trail) +
           " cannot be written: integer and decimal digits must each be 1 to " + std::to_string(kMaxDigits);
}

bool ExcellonText(const TEngineDocument& document, const TExcellonFormat& format, const std::string& header,
                  const std::vector<TDrillHole>& holes, std::string& text, std::string& reason,
                  TNcOutput output) {
    // Checked before anything else, as the field width in Axis relies on both digit counts being
    // positive.
    reason = ExcellonFormatProblem(format);
    if (!reason.empty()) return false;
    // Holds pointers into the caller's holes and orders the groups by ascending tool number,
    // keeping the given order inside each.
    std::map<int32_t, std::vector<const TDrillHole*>> byTool;
    for (const TDrillHole& hole : holes) byTool[hole.Tool].push_back(&hole);
    std::set<int32_t> tools;
    for (const auto& [tool, ignored] : byTool) tools.insert(tool);
    std::vector<std::string> lines = header.empty() ? OwnHeader(document, format, tools)
                                                    : CompletedHeader(document, format, header, tools);
    lines.push_back(format.AbsInc != 0 ? "G91" : "G90");
    lines.push_back("G05");
    TCoordinates coordinates(document, format);
    for (const auto& [tool, toolHoles] : byTool) {
        char select[16];
        std::snprintf(select, sizeof select, "T%02d", tool);
        lines.push_back(select);
        const bool written = output == TNcOutput::Mill ? MillLines(toolHoles, coordinates, lines, reason)
                                                       : DrillLines(toolHoles, coordinates, lines, reason);
        if (!written) return false;
    }
    lines.push_back("M30");
    // Reached only when every hole could be written, so a refusal leaves the caller's text as it
    // was.
    text.clear();
    for (const std::string& line : lines) text += line + kLineEnd;
    return true;
}

} // namespace camvyro
