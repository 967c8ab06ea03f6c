/*
 * Converts texts and colours by fixed rules and constant tables, keeping no state between calls.
 * The justification and colour functions search their tables from the front and return a fixed
 * answer when nothing matches. The two functions that build new texts look at no more than the
 * first kMaxText characters of their input.
 */
#include "server/TextHelpers.h"

#include <algorithm>
#include <array>

namespace plotwise {

namespace {

constexpr size_t kMaxText = 255;

// The position is the index handed to the engine, so the order must not change: "Middle-Right" is
// 5.
constexpr std::array<std::string_view, 9> kJustifyNames = {"Top-Left",    "Top-Center",    "Top-Right",
                                                           "Middle-Left", "Middle-Center", "Middle-Right",
                                                           "Bottom-Left", "Bottom-Center", "Bottom-Right"};

struct TNamedColour {
    std::string_view Name;
    int32_t Value;
};

// Values hold red in the low byte, then green, then blue, as Windows colours do: 255 is Red and
// 16711680 (0xFF0000) is Blue.
constexpr std::array<TNamedColour, 14> kNamedColours = {{{"Red", 255},
                                                         {"Lime", 65280},
                                                         {"Aqua", 16776960},
                                                         {"Blue", 16711680},
                                                         {"Fuchsia", 16711935},
                                                         {"Yellow", 65535},
                                                         {"Light Gray", 12632256},
                                                         {"Maroon", 128},
                                                         {"Green", 32768},
                                                         {"Teal", 8421376},
                                                         {"Navy", 8388608},
                                                         {"Purple", 8388736},
                                                         {"Olive", 32896},
                                                         {"Gray", 8421504}}};

// Both colour lookups fall back to the first row, so moving Red from the front would change their
// answers.
constexpr TNamedColour kFallback = kNamedColours[0];

} // namespace

// The text is cut before the blanks are replaced; one of 300 characters comes back with 255.
std::string BlanksToUnderscores(std::string_view text) {
    std::string result(text.substr(0, kMaxText));
    std::replace(result.begin(), result.end(), ' ', '_');
    return result;
}

std::string TextBetween(std::string_view text, std::string_view opening, std::string_view closing) {
    text = text.substr(0, kMaxText);
    const size_t open = text.find(opening);
    const size_t close = text.find(closing);
    // Positions from 1, 0 for an absent marker.
    const auto p1 = static_cast<int64_t>(open == std::string_view::npos ? 0 : open + 1);
    // With "a(bc)d" and the markers "(" and ")", p1 is 2 and p2 is 5, so count is 2 and the result
    // is "bc".
    const auto p2 = static_cast<int64_t>(close == std::string_view::npos ? 0 : close + 1);
    const int64_t count = p2 - p1 - 1;
    // A closing marker that is absent, stands before the opening one or follows it directly gives
    // a count of 0 or less. The arithmetic is signed so that this test can catch it.
    if (count <= 0) return {};
    return std::string(text.substr(static_cast<size_t>(p1), static_cast<size_t>(count)));
}

int32_t JustifyIndex(std::string_view name) {
    const auto it = std::find(kJustifyNames.begin(), kJustifyNames.end(), name);
    return it == kJustifyNames.end() ? -1 : static_cast<int32_t>(it - kJustifyNames.begin());
}

// The trip through names loses unnamed colours: 1 becomes "Red", which ColorNameToColor turns into
// 255.
std::string ColorToColorName(int32_t colour) {
    for (const TNamedColour& named : kNamedColours)
        if (named.Value == colour) return std::string(named.Name);
    return std::string(kFallback.Name);
}

int32_t ColorNameToColor(std::string_view name) {
    for (const TNamedColour& named : kNamedColours)
        if (named.Name == name) return named.Value;
    return kFallback.Value;
}

} // namespace plotwise
