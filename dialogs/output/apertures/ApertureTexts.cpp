/*
 * Translates between aperture records and the size and parameter texts a user reads and types.
 * ParamsKind sorts a shape into one of a few text layouts, and the parameter functions switch on
 * the result, so they must agree on the order of a layout's values. Records hold internal units
 * and texts hold display units: the factor divides on the way out and multiplies on the way in.
 * Nothing is kept between calls, and an entry's shape must be set before its texts are parsed.
 */
#include "dialogs/output/apertures/ApertureTexts.h"

#include "camdata/ApertureShapes.h"
#include "camdata/QuillonUtils.h"
#include "platform/win/Buffer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace dialogs {
namespace {

enum TParamsKind { kNoParams, kCustomParams, kCorner, kCornerMask, kThermal, kThermalRect, kMoire };

// Shapes described by their size or width alone have no parameter text, so they end up in the same
// group as shapes with no parameters.
TParamsKind ParamsKind(int32_t shape) {
    switch (ShapeRow(shape).Params) {
    case TShapeParams::Custom:
        return kCustomParams;
    case TShapeParams::Corner:
        return kCorner;
    case TShapeParams::CornerMask:
        return kCornerMask;
    case TShapeParams::Thermal:
        return kThermal;
    case TShapeParams::ThermalRect:
        return kThermalRect;
    case TShapeParams::Moire:
        return kMoire;
    case TShapeParams::None:
    case TShapeParams::Size:
    case TShapeParams::Width:
        break;
    }
    return kNoParams;
}

// Split by the number of values the text carries: the last value takes the rest of the text.
std::vector<double> Values(std::string_view text, int32_t count) {
    // Padding to four lets callers index v[0] to v[3] whatever the text held; a value missing from
    // a short text reads as zero.
    std::vector<double> values;
    SplitFloats(text, ",", values, count);
    values.resize(4);
    return values;
}

// The comma depends on the text built so far, not on the position, so an empty first part would
// leave no comma behind it. The callers pass formatted numbers.
std::string Join(std::initializer_list<std::string> parts) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : ",") + part;
    return text;
}

std::string Fixed1(double value) {
    return FixedText(value, 1);
}

// Each bit stands for one corner, from bit 0 for UpperLeft to bit 3 for LowerRight. Mask 5 has
// bits 0 and 2 set and gives "UpperLeft+LowerLeft".
std::string CornerNames(int32_t mask) {
    if (mask < 0 || mask > 15) return "Unknown";
    if (mask == 0) return "None";
    static constexpr const char* names[] = {"UpperLeft", "UpperRight", "LowerLeft", "LowerRight"};
    std::string text;
    for (int bit = 0; bit < 4; ++bit)
        if (mask & (1 << bit)) text += (text.empty() ? "" : "+") + std::string(names[bit]);
    return text;
}

// The character test runs before the conversion and only narrows what may reach it. A text such as
// "1-2" passes the test, so TryFloatFromText still has the final say.
bool WholeNumber(std::string_view text, double& value) {
    // Only what a decimal number is made of: no blanks, no hex, no words such as "inf".
    if (text.empty() || text.find_first_not_of("+-0123456789.eE") != std::string_view::npos) return false;
    return TryFloatFromText(text, value);
}

} // namespace

// This count must match the number of values ApertureParamsToText joins for the shape, because it
// decides where the text is split. Custom shapes count as 0: their text is a name.
int32_t ParamsValueCount(int32_t Shape) {
    switch (ParamsKind(Shape)) {
    case kCorner:
        return 1;
    case kCornerMask:
        return 2;
    case kThermal:
        return 3;
    case kThermalRect:
    case kMoire:
        return 4;
    default:
        return 0;
    }
}

std::vector<double> ParamsValues(int32_t Shape, std::string_view Text) {
    return Values(Text, ParamsValueCount(Shape));
}

bool IsParametricShape(int32_t Shape) {
    const TParamsKind kind = ParamsKind(Shape);
    return kind != kNoParams && kind != kCustomParams;
}

// The rings whose size is an outside and an inside diameter.
bool IsDiameterRingShape(int32_t Shape) {
    return ShapeRow(Shape).Ring == TShapeRing::RoundRing;
}

bool IsRingShape(int32_t Shape) {
    return ShapeRow(Shape).Ring != TShapeRing::NoRing;
}

bool IsSingleSizeShapeCode(int32_t Shape) {
    return ShapeRow(Shape).SingleSize;
}

// "10" and "10:" both give 10 and 10, and "10:5" gives 10 and 5. ":5" fails on its empty first
// part, and "1:2:3" fails because the second colon is left in the second part. X and Y are written
// only on success, so a caller's values survive a refusal.
bool ParseSizeStrict(std::string_view Text, bool OnePart, double& X, double& Y) {
    const size_t colon = Text.find(':');
    if (OnePart && colon != std::string_view::npos) return false;
    double x = 0, y = 0;
    if (!WholeNumber(Text.substr(0, colon), x)) return false;
    if (colon == std::string_view::npos || colon + 1 == Text.size())
        y = x;
    else if (!WholeNumber(Text.substr(colon + 1), y))
        return false;
    X = x, Y = y;
    return true;
}

// The text is rounded, so converting a record to text and back can lose digits. With 10000 units
// per inch, a corner width of 1000 becomes "0.10".
std::string ApertureParamsToText(const TApertureRecord& r, double F) {
    const auto f2 = [](double v) { return FixedText(v, 2); };
    switch (ParamsKind(r.Shape)) {
    case kCustomParams:
        return r.CustomName;
    case kCorner:
        return f2(r.CornerWidth / F);
    case kCornerMask:
        return Join({f2((r.Shape == kShapeRectangleRounded ? r.CornerRadius : r.CornerWidth) / F),
                     std::to_string(r.Corners)});
    case kThermal:
        return Join({Fixed1(r.SpokeAngle), std::to_string(r.SpokeCount), Fixed1(r.SpokeWidth / F)});
    case kThermalRect:
        return Join(
            {Fixed1(r.SpokeAngle), std::to_string(r.SpokeCount), f2(r.SpokeWidth / F), f2(r.AirGap / F)});
    case kMoire:
        return Join(
            {f2(r.RingWidth / F), f2(r.RingGap / F), std::to_string(r.RingCount), f2(r.LineWidth / F)});
    case kNoParams:
        break;
    }
    return {};
}

// Reads the values in the order ApertureParamsToText writes them. Only lengths are scaled; angles,
// counts and the corner mask are the same in any unit.
void ApertureParamsFromText(TApertElement& Entry, std::string_view Text, double F) {
    TApertureRecord& r = Entry.Record;
    switch (ParamsKind(r.Shape)) {
    case kCustomParams:
        r.CustomName = std::string(Text);
        break;
    case kCorner:
        r.CornerWidth = Values(Text, 1)[0] * F;
        break;
    case kCornerMask: {
        const std::vector<double> v = ParamsValues(r.Shape, Text);
        (r.Shape == kShapeRectangleRounded ? r.CornerRadius : r.CornerWidth) = v[0] * F;
        // The clamp comes before the narrowing cast, so 40000 is stored as 32767 instead of
        // wrapping to a negative mask.
        r.Corners = static_cast<int16_t>(std::clamp(RoundToInt32(v[1]), -32768, 32767));
        break;
    }
    case kThermal:
    case kThermalRect: {
        const std::vector<double> v = ParamsValues(r.Shape, Text);
        r.SpokeAngle = v[0];
        r.SpokeCount = RoundToInt32(v[1]);
        r.SpokeWidth = v[2] * F;
        if (ParamsKind(r.Shape) == kThermalRect) r.AirGap = v[3] * F;
        break;
    }
    case kMoire: {
        const std::vector<double> v = ParamsValues(r.Shape, Text);
        r.RingWidth = v[0] * F;
        r.RingGap = v[1] * F;
        r.RingCount = RoundToInt32(v[2]);
        r.LineWidth = v[3] * F;
        break;
    }
    case kNoParams:
        break;
    }
}

void ApertureSizeFromText(TApertElement& Entry, std::string_view Text, double F) {
    double x = 0, y = 0;
    ParseSizePair(Text, x, y);
    x *= F, y *= F;
    TApertureRecord& r = Entry.Record;
    // This test has to precede the ShapeRow lookup, which needs a real shape. The record is left
    // as it was.
    if (r.Shape < 0 || r.Shape >= kShapeUndefined) return; // no size to take
    const TShapeRow& shape = ShapeRow(r.Shape);
    r.XExtent = x;
    r.YExtent = shape.Extents == TShapeExtents::Square ? x : y;
    double* first = SizeFieldOf(r, shape.SizeX);
    double* second = SizeFieldOf(r, shape.SizeY);
    if (!first) first = &r.Width, second = &r.Height; // a custom aperture keeps it as width and height
    // Shapes that keep both sizes in one field get x alone; writing y as well would be pointless
    // there.
    if (second != first) *second = y;
    *first = x;
}

// Starts from a fresh record and carries over just the shape and rotation, so no field used by a
// former shape or size survives.
void ClearApertureGeometry(TApertElement& Entry) {
    TApertureRecord cleared;
    cleared.Shape = Entry.Record.Shape;
    cleared.Rotation = Entry.Record.Rotation;
    cleared.CustomName.clear();
    Entry.Record = cleared;
    Entry.SizeText.fill('\0');
}

// Marked as modified even though it is now empty, since the removal is itself a change.
void ResetApertureElement(TApertElement& Entry) {
    Entry.Record = TApertureRecord();
    Entry.Record.CustomName.clear();
    Entry.SizeText.fill('\0');
    Entry.Used = 0;
    Entry.Modified = 1;
}

// Works from the size: for 40 by 20 the corner is a quarter of the smaller side, 5.0, and the gap
// is half the difference, 10.0. A thermal then gets "45.0,4,10.0". A moire uses X alone, so X =
// 100 gives "5.0,10.0,4,5.0".
void DefaultParamsForShape(int32_t Shape, double X, double Y, std::string& Rotation, std::string& Params) {
    const double corner = 0.25 * std::min(X, Y);
    const double gap = (X - Y) / 2;
    switch (ParamsKind(Shape)) {
    case kCustomParams:
        Rotation.clear(), Params.clear();
        return;
    case kCorner:
        Params = Fixed1(corner);
        return;
    case kCornerMask:
        // 15 sets all four bits of the corner mask.
        Params = Join({Fixed1(corner), "15"});
        return;
    case kThermal:
        Params = Join({Fixed1(45), "4", Fixed1(gap)});
        return;
    case kThermalRect:
        Params = Join({Fixed1(45), "4", Fixed1(gap), Fixed1(gap)});
        return;
    case kMoire:
        Params = Join({Fixed1(0.05 * X), Fixed1(0.1 * X), "4", Fixed1(0.05 * X)});
        return;
    case kNoParams:
        break;
    }
    // With no real shape chosen, both cells keep their texts.
    if (Shape == kShapeUndefined || Shape == kNoAperture) return;
    if (!ShapeRow(Shape).Turns) Rotation.clear();
    Params.clear();
}

// Recomputes the lengths that depend on the size but keeps the user's angle, spoke count and
// corner mask. A moire is the exception: it goes back to the default text, including its four
// rings.
std::string ParamsForNewSize(int32_t Shape, std::string_view Params, double X, double Y) {
    const double corner = 0.25 * std::min(X, Y);
    const double gap = (X - Y) / 2;
    switch (ParamsKind(Shape)) {
    case kCorner:
        return Fixed1(corner);
    // The text behind the first comma is kept as it stands: "5.0,3" at the new size 80 by 40
    // becomes "10.0,3". A text with no comma is taken to be the mask itself.
    case kCornerMask: {
        const size_t comma = Params.find(',');
        return Fixed1(corner) + "," +
               std::string(comma == std::string_view::npos ? Params : Params.substr(comma + 1));
    }
    case kThermal: {
        const std::vector<double> v = ParamsValues(Shape, Params);
        return Join({Fixed1(v[0]), std::to_string(RoundToInt32(v[1])), Fixed1(gap)});
    }
    case kThermalRect: {
        const std::vector<double> v = ParamsValues(Shape, Params);
        return Join({Fixed1(v[0]), std::to_string(RoundToInt32(v[1])), Fixed1(gap), Fixed1(gap)});
    }
    case kMoire:
        return Join({Fixed1(0.05 * X), Fixed1(0.1 * X), "4", Fixed1(0.05 * X)});
    case kNoParams:
    case kCustomParams:
        break;
    }
    return std::string(Params);
}

std::string SizeHint(int32_t Shape, std::string_view Units) {
    return "Aperture Size (" + std::string(ShapeRow(Shape).SizeLabel) + ") Units: " + std::string(Units);
}

std::string ParamsHint(int32_t Shape, std::string_view Params, std::string_view Units) {
    const std::string u(Units);
    const std::string nl = "\n\r";
    switch (ParamsKind(Shape)) {
    case kCorner: {
        double value = 0;
        // The single value is checked instead of being read as zero, and the empty result tells
        // the caller to leave its hint unchanged.
        if (!TryFloatFromText(Params, value)) return {};
        return "Corner Width: " + Fixed1(value) + " " + u;
    }
    case kCornerMask: {
        const std::vector<double> v = ParamsValues(Shape, Params);
        const bool rounded = Shape == kShapeRectangleRounded;
        // The mask is rounded to an integer before its corners are named, so "5.0,15" lists all
        // four.
        return (rounded ? "Corner Radius: " : "Corner Width: ") + Fixed1(v[0]) + " " + u + nl +
               (rounded ? "Rounded Corners: " : "Chamfered Corners: ") + CornerNames(RoundToInt32(v[1]));
    }
    case kThermal:
    case kThermalRect: {
        const std::vector<double> v = ParamsValues(Shape, Params);
        std::string hint = "Spoke Angle: " + Fixed1(v[0]) + nl +
                           "Number Of Spokes: " + std::to_string(RoundToInt32(v[1])) + nl +
                           "Spokes Gap: " + Fixed1(v[2]) + " " + u;
        // The two thermal layouts share their first three values; the fourth exists only in the
        // rectangular one.
        if (ParamsKind(Shape) == kThermalRect) hint += nl + "Air Gap: " + Fixed1(v[3]) + " " + u;
        return hint;
    }
    case kMoire: {
        const std::vector<double> v = ParamsValues(Shape, Params);
        return "Ring Width: " + Fixed1(v[0]) + " " + u + nl + "Ring Gap: " + Fixed1(v[1]) + " " + u + nl +
               "Number Of Rings: " + std::to_string(RoundToInt32(v[2])) + nl + "Line Width: " + Fixed1(v[3]) +
               " " + u;
    }
    case kNoParams:
    case kCustomParams:
        break;
    }
    return "No Parameters";
}

} // namespace dialogs
