/*
 * Turns the NC tool table into text lines and reads such lines back into it. Writing puts four
 * heading lines before one line per tool; reading takes the version from the second line, skips
 * the heading by position and passes each further line through ParseToolLine to ApplyToolLine.
 * Both directions use a record's index as its tool number, and both need the same divisor, since
 * the lines don't name their units.
 */
#include "dialogs/output/nc/MillRouteTableFile.h"

#include "camdata/QuillonUtils.h"
#include "platform/win/Buffer.h"

#include <cctype>
#include <cstdio>

namespace dialogs {
namespace {

constexpr const char* kTitleLine = "PlotwiseVyro Mill/Route Table Settings";
constexpr const char* kVersionLine = "VER=2";
constexpr const char* kColumnsLine = "TOOL=#,SIZE,COMP,FEED,SPEED,ZAXIS,TAB,DCODE,PLATE,COMMENTS";
constexpr size_t kRuleLength = 58;
constexpr size_t kSplitFields = 9;
// Zero-based, so it passes over the title, version, column and rule lines; it has to grow with any
// heading line added in MillRouteTableLines.
constexpr size_t kFirstToolLine = 4;

enum TField : size_t { kTool, kSize, kComp, kFeed, kSpeed, kZAxis, kTab, kDCode, kPlate, kComment };

std::string ToolLine(int32_t tool, const TNCToolRecord& t, double divisor) {
    char numbers[256];
    std::snprintf(numbers, sizeof numbers, "TOOL=%d,%.4f,%.4f,%f,%f,%.4f,%f,%d,%d,", tool, t.Size / divisor,
                  t.Comp / divisor, t.Feed, t.Speed, t.ZAxis / divisor, t.Tab, t.DCode, t.Plate);
    // The comment is appended outside the fixed buffer and comes last, so commas in it can't shift
    // the other fields.
    return numbers + std::string(win::BufferText(t.Comments.data(), t.Comments.size()));
}

// -1 when the line holds no version digit.
int32_t VersionOf(const std::string& line) {
    const size_t equals = line.find('=');
    if (equals == std::string::npos || equals + 1 >= line.size()) return -1;
    // The cast matters because std::isdigit is undefined for negative char values. One digit is
    // read: "VER=2" gives 2, "VER=12" gives 1.
    const unsigned char digit = static_cast<unsigned char>(line[equals + 1]);
    return std::isdigit(digit) ? digit - '0' : -1;
}

void ApplyToolLine(const std::vector<std::string>& fields, int32_t version, double divisor,
                   TNCToolRecord& t) {
    const size_t n = fields.size();
    const auto number = [&fields](size_t field) { return FloatFromText(fields[field]); };
    // Eight fields make a complete version 1 line, ending with the D-code. With divisor 10000 a
    // size of 0.0320 is stored as 320. Plate and comment get defaults here, so values of the
    // earlier table don't survive when the line lacks them.
    if (version >= 1 && n >= 8) {
        t.Size = number(kSize) * divisor;
        t.Comp = number(kComp) * divisor;
        t.Feed = number(kFeed);
        t.Speed = number(kSpeed);
        t.ZAxis = number(kZAxis) * divisor;
        t.Tab = number(kTab);
        t.DCode = IntegerFromText(fields[kDCode]);
        t.Plate = 1;
        t.Comments.fill('\0');
    }
    if (version >= 2 && n >= 9) t.Plate = IntegerFromText(fields[kPlate]);
    if (version >= 2 && n == 10) win::CopyToBuffer(t.Comments.data(), t.Comments.size(), fields[kComment]);
    t.Modified = 1;
}

} // namespace

std::vector<std::string> MillRouteTableLines(const std::vector<TNCToolRecord>& Tools, double Divisor) {
    std::vector<std::string> lines{kTitleLine, kVersionLine, kColumnsLine, std::string(kRuleLength, '-')};
    for (int32_t tool = 1; tool <= kToolUpperBound && size_t(tool) < Tools.size(); ++tool)
        lines.push_back(ToolLine(tool, Tools[size_t(tool)], Divisor));
    return lines;
}

std::vector<std::string> ParseToolLine(const std::string& Line) {
    std::vector<std::string> fields;
    const size_t equals = Line.find('=');
    std::string rest = equals == std::string::npos ? std::string() : Line.substr(equals + 1);
    size_t comma = rest.find(',');
    // Each pass cuts the first field off rest, so the next comma is searched from its start. An
    // empty comment leaves rest empty after the ninth comma: nine fields result, and the comment
    // stays cleared.
    for (; comma != std::string::npos && fields.size() < kSplitFields; comma = rest.find(',')) {
        fields.push_back(rest.substr(0, comma));
        rest.erase(0, comma + 1);
    }
    // What follows the ninth comma is the comment, commas of its own included, so a comment
    // the table saved reads back whole. A shorter line ends with its last field (a version 1
    // line with its D-code).
    if (!rest.empty()) fields.push_back(rest);
    return fields;
}

TMillRouteRead ReadMillRouteTableLines(const std::vector<std::string>& Lines, double Divisor,
                                       std::vector<TNCToolRecord>& Tools) {
    const int32_t version = Lines.size() >= 2 ? VersionOf(Lines[1]) : -1;
    if (version < 0) return TMillRouteRead::BadVersion;
    for (size_t at = kFirstToolLine; at < Lines.size(); ++at) {
        const std::vector<std::string> fields = ParseToolLine(Lines[at]);
        const int32_t tool = fields.empty() ? 0 : IntegerFromText(fields[kTool]);
        // The 0 of an empty line drops out here too. Tools that no line names keep their records
        // as they were.
        if (tool < 1 || tool > kToolUpperBound || size_t(tool) >= Tools.size()) continue;
        ApplyToolLine(fields, version, Divisor, Tools[size_t(tool)]);
    }
    return TMillRouteRead::Read;
}

} // namespace dialogs
