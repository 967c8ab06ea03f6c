/*
 * Finds the first number in an aperture list that is not finite or is too large, and words the
 * refusal. UnwritableAperture walks the list in D-code order and, for each defined aperture, reads
 * the fields through a table of member pointers. The first failure ends the search, so one message
 * is returned at a time.
 */
#include "dialogs/output/gerber/ApertureNumbers.h"

#include <charconv>
#include <cmath>

namespace dialogs {
namespace {

// Engine units are 1/10000 inch: this is 100,000 inches, larger than any film or board.
constexpr double kLargestApertureNumber = 1e9;

// Pairs the field's name, as the message shows it, with a pointer to member, so one loop can test
// them all.
struct TApertureField {
    const char* Name;
    double TApertureRecord::*Value;
};

// A number that is not listed here is not checked. The order decides which field is reported when
// several are bad.
constexpr TApertureField kApertureFields[] = {
    {"XExtent", &TApertureRecord::XExtent},
    {"YExtent", &TApertureRecord::YExtent},
    {"Rotation", &TApertureRecord::Rotation},
    {"Diameter", &TApertureRecord::Diameter},
    {"SquareSize", &TApertureRecord::SquareSize},
    {"Width", &TApertureRecord::Width},
    {"Height", &TApertureRecord::Height},
    {"CornerRadius", &TApertureRecord::CornerRadius},
    {"CornerWidth", &TApertureRecord::CornerWidth},
    {"OuterDiameter", &TApertureRecord::OuterDiameter},
    {"InnerDiameter", &TApertureRecord::InnerDiameter},
    {"Base", &TApertureRecord::Base},
    {"SpokeAngle", &TApertureRecord::SpokeAngle},
    {"SpokeWidth", &TApertureRecord::SpokeWidth},
    {"AirGap", &TApertureRecord::AirGap},
    {"RingWidth", &TApertureRecord::RingWidth},
    {"RingGap", &TApertureRecord::RingGap},
    {"LineWidth", &TApertureRecord::LineWidth},
    {"LineLength", &TApertureRecord::LineLength},
    {"MoireRotation", &TApertureRecord::MoireRotation},
};

bool Writable(double value) {
    // The limit itself is refused, and the sign does not matter: 1e9 and -1e9 both fail.
    return std::isfinite(value) && std::abs(value) < kLargestApertureNumber;
}

std::string NumberText(double value) {
    // The shortest text that reads back to the same double fits easily in 32 characters.
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return ec == std::errc() ? std::string(text, end) : std::string("?");
}

} // namespace

std::string UnwritableAperture(const TCAMApertureList& Apertures) {
    for (int32_t index = 0; index < Apertures.List.Count(); ++index) {
        const TApertureRecord& r = Apertures.List.Items[index];
        // An undefined slot is passed over, so numbers left in it cannot block an output.
        if (r.Shape == kNoAperture) continue;
        for (const TApertureField& field : kApertureFields)
            if (!Writable(r.*field.Value))
                return "aperture D" + std::to_string(index + 10) + " cannot be written: its " + field.Name +
                       " is " + NumberText(r.*field.Value);
    }
    return {};
}

} // namespace dialogs
