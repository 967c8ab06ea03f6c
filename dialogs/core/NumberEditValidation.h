#pragma once
// The number kinds of the dialogs' numeric edit fields: which characters a kind allows and the
// closed range of its value. A field is checked on every keystroke; OK stays disabled while
// any validated field is invalid, so no value is refused after OK.
//
// An empty field, a lone "-" and a lone "." read as 0 and are valid where 0 lies in the kind's
// range; every conversion of a validated field after OK reads them as 0 as well
// (NumberEditValue), so none of them can fail there.
#include <array>
#include <cstdint>
#include <string_view>

namespace dialogs {

inline constexpr int32_t kNumberKindCount = 12;

struct TNumberKindRange {
    double Minimum;
    double Maximum;
};

// The ranges by kind. Writable: a dialog may replace a bound for the length of one call and
// put the old value back right after it.
std::array<TNumberKindRange, kNumberKindCount>& NumberKindRanges();

// True when the text is not an acceptable number of that kind (a kind outside 0 to 11 accepts
// nothing).
bool NumberTextInvalid(std::string_view Text, int32_t Kind);
// The same with the kind's characters but a range of the caller's.
bool NumberTextInvalid(std::string_view Text, int32_t Kind, const TNumberKindRange& Range);
// A range of lengths given in inches, in the document's units: millimetres when Metric.
TNumberKindRange LengthRangeInUnits(TNumberKindRange Inches, bool Metric);

// The value of a validated field: its number, 0 for the empty text, "-" and ".".
double NumberEditValue(std::string_view Text);

} // namespace dialogs
