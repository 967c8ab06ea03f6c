/*
 * Converts an insert between its nine-number text and the values the dialog edits. Reading divides
 * lengths by a million and turns degrees into a list position; writing reverses both, so the two
 * functions must agree on field order.
 */
#include "dialogs/editing/steps/InsertText.h"

#include "camdata/QuillonUtils.h"

#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace dialogs {
namespace {

constexpr double kMillionths = 1000000.0;
constexpr std::array<int32_t, 4> kDegrees = {0, 90, 180, 270};

int32_t RotationPosition(int32_t degrees) {
    // The loop stops short of the last entry, so 270 and unlisted angles such as 45 both end at
    // position 3.
    for (size_t position = 0; position + 1 < kDegrees.size(); ++position)
        if (kDegrees[position] == degrees) return int32_t(position);
    return int32_t(kDegrees.size()) - 1;
}

double Millionths(double length) {
    return std::nearbyint(length * kMillionths);
}

} // namespace

TInsertValues ReadInsertText(std::string_view Text) {
    std::vector<int32_t> n;
    SplitIntegers(Text, ",", n, 9);
    // The struct holds both distances ahead of the counts, while the text has columns and rows
    // first, hence indexes 5 and 6 before 3 and 4.
    return {n[0], n[1] / kMillionths,     n[2] / kMillionths, n[5] / kMillionths, n[6] / kMillionths, n[3],
            n[4], RotationPosition(n[7]), n[8] != 0};
}

bool LengthFitsInsert(double Length) {
    const double millionths = Millionths(Length);
    // Compared as doubles, before any conversion to an integer could overflow: 2147.483647 fits,
    // 2147.483648 does not.
    return millionths >= std::numeric_limits<int32_t>::min() &&
           millionths <= std::numeric_limits<int32_t>::max();
}

std::string InsertText(const TInsertValues& v) {
    const std::array<int64_t, 9> fields = {v.Step,
                                           int64_t(Millionths(v.BaseX)),
                                           int64_t(Millionths(v.BaseY)),
                                           v.Columns,
                                           v.Rows,
                                           int64_t(Millionths(v.DistanceX)),
                                           int64_t(Millionths(v.DistanceY)),
                                           kDegrees[size_t(v.Rotation) % kDegrees.size()],
                                           v.Mirror ? 1 : 0};
    std::string text;
    for (int64_t field : fields) text += (text.empty() ? "" : ",") + std::to_string(field);
    return text;
}

} // namespace dialogs
