/*
 * Splits a macro item at its commas, reads single fields as numbers, and works out the corner
 * points of a plain or stretched octagon. The outline count builds on the other two: it reads
 * field 2 and holds it to the pairs that are present.
 */
#include "dialogs/output/gerber/MacroItems.h"

#include "dialogs/output/gerber/GerberNumbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace dialogs {

namespace {
// Corner radius per half side, first corner angle and step, as the plotters have them.
constexpr double kOctagonRadius = 1.0824;
constexpr double kOctagonFirstAngle = 0.3927;
constexpr double kOctagonStep = 0.7854;
} // namespace

std::vector<std::string_view> MacroFields(std::string_view item) {
    std::vector<std::string_view> fields;
    for (size_t start = 0;;) {
        const size_t comma = item.find(',', start);
        fields.push_back(item.substr(start, comma == std::string_view::npos ? comma : comma - start));
        if (comma == std::string_view::npos) return fields;
        start = comma + 1;
    }
}

bool ReadMacroNumber(const std::vector<std::string_view>& fields, size_t index, double& value) {
    if (index >= fields.size()) return false;
    std::string_view text = fields[index];
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // std::from_chars takes a minus sign but not a plus, so the plus is dropped first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole field must be used up: "1.5" is a number, "1.5x" is not.
    return ec == std::errc() && end == text.data() + text.size();
}

int64_t OutlinePointCount(const std::vector<std::string_view>& fields) {
    double count = 0;
    if (!ReadMacroNumber(fields, 2, count)) return 0;
    // Three fields precede the coordinates: 13 fields leave 10, which are 5 pairs, and an odd last
    // one is not counted.
    const int64_t pairs = fields.size() > 3 ? int64_t(fields.size() - 3) / 2 : 0;
    const int64_t n = RoundEven(std::min(count, double(pairs)));
    return n > 0 ? std::min(n, pairs) : 0;
}

std::array<TOctagonPoint, 9> OctagonPoints(double w, double h) {
    const double R = kOctagonRadius * std::min(w, h);
    // Only the larger half size stretches the shape: w 3 and h 2 give dx 1 and dy 0.
    const double dx = w < h ? 0 : w - h, dy = w < h ? h - w : 0;
    std::array<TOctagonPoint, 9> points{};
    for (int i = 0; i < 9; ++i) {
        const double a = kOctagonFirstAngle + i * kOctagonStep;
        // Points 0, 1 and 6 to 8 lie right of the centre, 0 to 3 and 8 above it, so each corner
        // moves outwards with its own side.
        const bool right = i <= 1 || i >= 6, top = i <= 3 || i == 8;
        points[i] = {R * std::cos(a) + (right ? dx : -dx), R * std::sin(a) + (top ? dy : -dy)};
    }
    return points;
}

} // namespace dialogs
