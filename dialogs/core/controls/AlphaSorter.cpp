/*
 * Compares two rows key by key along their chains. Each pair of values is turned into text and
 * compared in natural order, and the first difference decides, reversed for a descending column.
 */
#include "dialogs/core/controls/AlphaSorter.h"

#include "camdata/NaturalTextOrder.h"

#include <charconv>

namespace dialogs {
namespace {

template <typename Number> std::string NumberText(Number n) {
    char text[64];
    auto [end, ec] = std::to_chars(text, text + sizeof text, n);
    return ec == std::errc() ? std::string(text, end) : std::string();
}

struct TValueText {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(bool b) const { return b ? "True" : "False"; }
    std::string operator()(int64_t n) const { return NumberText(n); }
    std::string operator()(double d) const { return NumberText(d); }
    std::string operator()(const std::string& s) const { return s; }
};

} // namespace

std::string SortValueText(const TSortValue& value) {
    return std::visit(TValueText{}, value);
}

int32_t AlphaSortCompare(const TNodeVariant* A, const TNodeVariant* B) {
    // Chains of one list have one key per sorted column, so they end together; a shorter one
    // simply ends the comparison.
    for (; A != nullptr && B != nullptr; A = A->Next, B = B->Next) {
        // Identical values skip the text conversion. Values of different types can still give the
        // same text, as the integer 1 and the double 1.0 both give "1"; the result is then 0 and
        // the next key decides.
        if (A->Value == B->Value) continue;
        int32_t result = NaturalCompareText(SortValueText(A->Value), SortValueText(B->Value));
        if (result != 0) return A->Descending ? -result : result;
    }
    return 0;
}

} // namespace dialogs
