/*
 * Checks the text of a numeric field in three steps: allowed characters, a complete number, then a
 * closed range. The kind number indexes both the character table and the range table, so the two
 * must keep the same order.
 */
#include "dialogs/core/NumberEditValidation.h"

#include "camdata/QuillonUtils.h"
#include "camdata/Units.h"

#include <charconv>

namespace dialogs {
namespace {

struct TKindCharacters {
    bool Minus;
    bool Point;
};

constexpr TKindCharacters kKindCharacters[kNumberKindCount] = {
    {false, false}, {false, true}, {true, false}, {true, true},  {false, true},  {true, true},
    {false, false}, {false, true}, {false, true}, {false, true}, {false, false}, {false, true},
};

bool CharactersAllowed(std::string_view text, TKindCharacters allowed) {
    for (char c : text) {
        const bool ok = (c >= '0' && c <= '9') || (c == '-' && allowed.Minus) || (c == '.' && allowed.Point);
        if (!ok) return false;
    }
    return true;
}

bool IsZeroText(std::string_view text) {
    return text.empty() || text == "-" || text == ".";
}

// The whole text as a decimal number; false when any part of it is not.
bool WholeNumber(std::string_view text, double& value) {
    // The end test refuses text that only starts as a number: "1-2" passes the character check of
    // a signed kind, but parsing stops after "1".
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

} // namespace

std::array<TNumberKindRange, kNumberKindCount>& NumberKindRanges() {
    // One table serves the whole process, so a bound changed through the returned reference holds
    // for every later check until it is put back.
    static std::array<TNumberKindRange, kNumberKindCount> ranges = {{
        {0, 360},
        {0, 10000000},
        {-360, 360},
        {-2147483648.0, 2147483647.0},
        {1, 65},
        {-65, 65},
        {2, 10000},
        {0, 100},
        {100, 20000},
        {10, 100},
        {10, 1000},
        {0.001, 1},
    }};
    return ranges;
}

bool NumberTextInvalid(std::string_view Text, int32_t Kind) {
    if (Kind < 0 || Kind >= kNumberKindCount) return true;
    return NumberTextInvalid(Text, Kind, NumberKindRanges()[Kind]);
}

bool NumberTextInvalid(std::string_view Text, int32_t Kind, const TNumberKindRange& Range) {
    if (Kind < 0 || Kind >= kNumberKindCount) return true;
    if (!CharactersAllowed(Text, kKindCharacters[Kind])) return true;
    double value = 0;
    // Zero texts skip the parser and keep value 0, so the range decides: an empty field is valid
    // for kind 0 (0 to 360) but invalid for kind 4 (1 to 65).
    if (!IsZeroText(Text) && !WholeNumber(Text, value)) return true;
    return value < Range.Minimum || value > Range.Maximum;
}

TNumberKindRange LengthRangeInUnits(TNumberKindRange Inches, bool Metric) {
    const double scale = UnitsPerInch(Metric);
    return {Inches.Minimum * scale, Inches.Maximum * scale};
}

double NumberEditValue(std::string_view Text) {
    return FloatFromText(Text);
}

} // namespace dialogs
