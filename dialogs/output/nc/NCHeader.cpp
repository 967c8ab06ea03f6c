/*
 * Builds the NC header lines from the number format and the tool table, then joins them under a
 * length limit. ScaleOf settles the unit conversion once; NCHeaderLines passes it on to ToolLine,
 * which adds the depth through ZWord. Units alone decides between inch and metric, so the units
 * line and the tool values agree.
 */
#include "dialogs/output/nc/NCHeader.h"

#include "camdata/QuillonUtils.h"
#include "camdata/Units.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace dialogs {
namespace {

// Sizes and compensations are divided by SizeDivisor; depths, written without a decimal point, are
// multiplied by DepthFactor.
struct TScale {
    double SizeDivisor, DepthFactor;
};

TScale ScaleOf(const TGerbSettings& s) {
    const bool metric = s.Units != 0;
    return TScale{EngineUnitsPerUnit(metric), UnitsPerInch(metric)};
}

std::string UnitsLine(const TGerbSettings& s) {
    std::string line = s.Units == 0 ? "INCH" : "METRIC";
    if (s.Zero == 0) line += ",TZ";
    if (s.Zero == 1) line += ",LZ";
    return line;
}

// The depth as Lead + Trail digits, with zeros before it.
std::string ZWord(const TGerbSettings& s, double depth, double depthFactor) {
    // Stored depths count 1/10000 inch, so four trailing digits need no scaling. For inch with
    // Lead 2 and Trail 4, a depth of 500 gives "500", three zeros of padding and so Z000500.
    const double scale = s.Trail >= 1 && s.Trail <= 6 ? std::pow(10.0, s.Trail - 4) : 0.0;
    const std::string digits = std::to_string(TruncToInt32(depth * scale * depthFactor));
    const int32_t pad = s.Lead + s.Trail - int32_t(digits.size());
    return "Z" + std::string(pad >= 1 && pad <= 6 ? size_t(pad) : 0, '0') + digits;
}

std::string ToolLine(int32_t tool, const TNCToolRecord& t, const TGerbSettings& s, const TScale& scale) {
    char head[64];
    std::snprintf(head, sizeof head, "T%.2dC", tool);
    std::string line = head + FixedText(t.Size / scale.SizeDivisor, 4);
    if (t.Feed > 0) line += "F" + FixedText(t.Feed, 0);
    if (t.Speed > 0) line += "S" + FixedText(t.Speed, 0);
    if (t.ZAxis > 0 && s.Zero == 1) line += ZWord(s, t.ZAxis, scale.DepthFactor);
    return line;
}

} // namespace

std::vector<std::string> NCHeaderLines(const TGerbSettings& Settings, const TCAMMillList& MillList,
                                       bool IsDrill) {
    const TScale scale = ScaleOf(Settings);
    std::vector<std::string> lines{"G92", "M48", UnitsLine(Settings), "FMAT,2"};
    // An empty list gives -1, so neither loop runs and only the fixed lines remain.
    const int32_t last = std::min(kToolUpperBound, MillList.List.Count() - 1);
    const auto& tools = MillList.List.Items;
    if (!IsDrill)
        for (int32_t tool = 1; tool <= last; ++tool)
            if (tools[size_t(tool)].Comp > 0)
                lines.push_back("CP," + std::to_string(tool) + "," +
                                FixedText(tools[size_t(tool)].Comp / scale.SizeDivisor, 4));
    for (int32_t tool = 1; tool <= last; ++tool)
        if (tools[size_t(tool)].Size > 0)
            lines.push_back(ToolLine(tool, tools[size_t(tool)], Settings, scale));
    lines.push_back("DETECT,ON");
    lines.push_back("%");
    return lines;
}

std::string NCHeaderText(const std::vector<std::string>& Lines, size_t Limit) {
    std::string text;
    for (const std::string& line : Lines) {
        // The 2 stands for CR LF. With Limit 10, G92 and M48 just fit at 5 characters each. The
        // first line that doesn't fit ends the text, even if a later one would.
        if (text.size() + line.size() + 2 > Limit) break;
        text += line + "\r\n";
    }
    return text;
}

} // namespace dialogs
