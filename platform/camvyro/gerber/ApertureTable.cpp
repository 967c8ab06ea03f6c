/*
 * Turns libgerbv's aperture table into the engine's aperture and tool records. ConvertApertures
 * walks the table by D-code, picks a shape rule from kShapeMappings by aperture kind and lets the
 * rule fill a fresh record. A shape the engine has no entry for goes through CustomShape, which
 * expresses it as macro primitives and derives the custom text from them. TransformedAperture
 * later produces a scaled or axis-swapped variant of such a record, rebuilding the text from the
 * same primitives. Drill images take the shorter path through ConvertTools, which needs only a
 * diameter.
 */
#include "platform/camvyro/gerber/ApertureTable.h"

#include "platform/camvyro/gerber/CustomItems.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace camvyro {
namespace {

using ShapeRule = void (*)(const gerbv_aperture_t&, ApertureRecord&);

constexpr double kRegularOctagonRotation = 22.5; // the engine's octagon: flats on the axes
// A regular octagon looks the same after every 45 degrees, so rotations are compared modulo this
// step.
constexpr double kOctagonStep = 45;
constexpr double kDegreesPerRadian = 180 / std::numbers::pi;

// Reads a modifier that the file may have left out. An absent one counts as 0, which the callers
// take as no hole or no rotation.
double Parameter(const gerbv_aperture_t& aperture, int index) {
    return aperture.nuf_parameters > index ? aperture.parameter[index] : 0.0;
}

// A standard aperture's hole follows its sizes: one diameter for a round hole, or the width and
// height of a rectangular one (an older form of the format).
struct Hole {
    // X alone decides whether there is a hole, and Y whether it is rectangular: (0.5, 0) is a
    // round hole of diameter 0.5, while (0.5, 0.2) is a rectangle.
    double X = 0, Y = 0;
    bool None() const { return X <= 0; }
    bool Round() const { return X > 0 && Y <= 0; }
};

// For a round hole the second modifier is absent, so Parameter gives 0 for Y and Round() holds.
Hole HoleAt(const gerbv_aperture_t& aperture, int index) {
    return {Parameter(aperture, index), Parameter(aperture, index + 1)};
}

// Macro primitives in libgerbv's evaluated order, exposure first.
MacroPrimitive CirclePrimitive(int exposure, double diameter, double x = 0, double y = 0) {
    return {1, {double(exposure), diameter, x, y}};
}
MacroPrimitive CentreLinePrimitive(int exposure, double width, double height, double x = 0, double y = 0) {
    return {21, {double(exposure), width, height, x, y, 0}};
}

// Builds the obround from a centre line and two end circles whose diameter is the shorter side.
// For 3 x 1, round is 1 and reach is 1: a 2 x 1 bar with circles at x = -1 and x = 1, spanning
// -1.5 to 1.5. With equal sides the bar has no width and both circles fall on the centre.
std::vector<MacroPrimitive> ObroundPrimitives(double width, double height) {
    const double round = std::min(width, height), reach = (std::max(width, height) - round) / 2;
    const bool across = width >= height;
    return {CentreLinePrimitive(1, across ? width - round : width, across ? height : height - round),
            CirclePrimitive(1, round, across ? -reach : 0, across ? 0 : -reach),
            CirclePrimitive(1, round, across ? reach : 0, across ? 0 : reach)};
}

// Call this after the outline's primitives are in the list: exposure 0 clears only what earlier
// items drew, so a hole placed first would be covered again.
void AppendHole(std::vector<MacroPrimitive>& primitives, const Hole& hole) {
    if (hole.Round()) primitives.push_back(CirclePrimitive(0, hole.X));
    if (!hole.None() && !hole.Round()) primitives.push_back(CentreLinePrimitive(0, hole.X, hole.Y));
}

// A shape the engine's table has no entry for, as a custom aperture of the same outline.
void CustomShape(ApertureRecord& record, const char* name, std::vector<MacroPrimitive> primitives,
                 double xSize, double ySize) {
    record.ShapeType = ApertureShapeType::Custom;
    record.MacroName = name;
    record.MacroPrimitives = std::move(primitives);
    record.CustomXSize = xSize;
    record.CustomYSize = ySize;
    // Built last, because it reads the name and the primitives from the record after they have
    // been moved in.
    record.CustomText = record.MacroName + "*" + CustomItemsOf(record.MacroPrimitives);
}

void CircleShape(const gerbv_aperture_t& aperture, ApertureRecord& record) {
    const double diameter = aperture.parameter[0];
    const Hole hole = HoleAt(aperture, 1);
    if (hole.None()) {
        record.ShapeType = ApertureShapeType::Round;
        record.Diameter = diameter;
    } else if (hole.Round()) {
        record.ShapeType = ApertureShapeType::Donut;
        record.OuterDiameter = diameter;
        record.InnerDiameter = hole.X;
    } else {
        // Only a rectangular hole gets here, since Round and Donut cover the other two cases.
        std::vector<MacroPrimitive> primitives{CirclePrimitive(1, diameter)};
        AppendHole(primitives, hole);
        CustomShape(record, "CIRCLE", std::move(primitives), diameter, diameter);
    }
}

// A rectangle or obround keeps its engine shape with a round hole in InnerDiameter.
void WidthHeightShape(const gerbv_aperture_t& aperture, ApertureRecord& record, ApertureShapeType shape) {
    const double width = aperture.parameter[0], height = aperture.parameter[1];
    const Hole hole = HoleAt(aperture, 2);
    if (hole.None() || hole.Round()) {
        record.ShapeType = shape;
        record.Width = width;
        record.Height = height;
        // The same line serves both cases: without a hole modifier X is 0, so InnerDiameter stays
        // 0.
        record.InnerDiameter = hole.X;
        return;
    }
    const bool rectangle = shape == ApertureShapeType::Rectangle;
    std::vector<MacroPrimitive> primitives =
        rectangle ? std::vector{CentreLinePrimitive(1, width, height)} : ObroundPrimitives(width, height);
    AppendHole(primitives, hole);
    CustomShape(record, rectangle ? "RECTANGLE" : "OBROUND", std::move(primitives), width, height);
}

void RectangleShape(const gerbv_aperture_t& aperture, ApertureRecord& record) {
    WidthHeightShape(aperture, record, ApertureShapeType::Rectangle);
}

void OvalShape(const gerbv_aperture_t& aperture, ApertureRecord& record) {
    WidthHeightShape(aperture, record, ApertureShapeType::Oblong);
}

bool IsEngineOctagon(int corners, double rotation, const Hole& hole) {
    // fmod keeps the sign of its first argument, so the step is added and the remainder taken
    // again to land in 0 to 45. A rotation of -22.5 gives -22.5, then 22.5; 67.5 gives 22.5 at
    // once.
    const double turn = std::fmod(std::fmod(rotation, kOctagonStep) + kOctagonStep, kOctagonStep);
    // A rectangular hole disqualifies the octagon, because its record can carry only a hole
    // diameter.
    return corners == 8 && std::abs(turn - kRegularOctagonRotation) < 1e-9 && (hole.None() || hole.Round());
}

// The engine's octagon is measured across its flats; every other regular polygon, whatever its
// vertex count and rotation, is a custom aperture of the same outline.
void PolygonShape(const gerbv_aperture_t& aperture, ApertureRecord& record) {
    const double diameter = aperture.parameter[0], rotation = Parameter(aperture, 2);
    // The vertex count is stored as a floating-point modifier, so it is rounded rather than cut
    // off.
    const int corners = static_cast<int>(std::lround(aperture.parameter[1]));
    const Hole hole = HoleAt(aperture, 3);
    if (corners < 3) {
        // The record is still returned with its D-code, unlike an aperture of an unmapped kind,
        // which is dropped.
        record.ShapeType = ApertureShapeType::Undefined;
        return;
    }
    if (IsEngineOctagon(corners, rotation, hole)) {
        record.ShapeType = ApertureShapeType::Octagon;
        // The file gives the diameter across the corners; the cosine of 22.5 degrees converts it
        // to the distance across the flats. A diameter of 1 gives about 0.9239.
        record.Width = record.Height = diameter * std::cos(kRegularOctagonRotation / kDegreesPerRadian);
        record.InnerDiameter = hole.X;
        return;
    }
    // The modifiers are exposure, vertex count, centre x and y, diameter and rotation. The hole
    // appended next does not turn with the polygon.
    std::vector<MacroPrimitive> primitives{{5, {1, double(corners), 0, 0, diameter, rotation}}};
    AppendHole(primitives, hole);
    CustomShape(record, "POLYGON", std::move(primitives), diameter, diameter);
}

// How many modifiers libgerbv keeps for an evaluated macro primitive (it stores no count).
int MacroParameterCount(const gerbv_simplified_amacro_t& primitive) {
    switch (primitive.type) {
    case GERBV_APTYPE_MACRO_CIRCLE:
        return 4;
    case GERBV_APTYPE_MACRO_OUTLINE:
        return 2 * static_cast<int>(primitive.parameter[1]) + 5;
    case GERBV_APTYPE_MACRO_MOIRE:
        return 9;
    case GERBV_APTYPE_MACRO_LINE20:
        return 7;
    default:
        return 6; // polygon, thermal, lines 21 and 22
    }
}

int MacroPrimitiveCode(gerbv_aperture_type_t type) {
    switch (type) {
    case GERBV_APTYPE_MACRO_CIRCLE:
        return 1;
    case GERBV_APTYPE_MACRO_OUTLINE:
        return 4;
    case GERBV_APTYPE_MACRO_POLYGON:
        return 5;
    case GERBV_APTYPE_MACRO_MOIRE:
        return 6;
    case GERBV_APTYPE_MACRO_THERMAL:
        return 7;
    case GERBV_APTYPE_MACRO_LINE20:
        return 20;
    case GERBV_APTYPE_MACRO_LINE21:
        return 21;
    case GERBV_APTYPE_MACRO_LINE22:
        return 22;
    default:
        // No primitive has code 0, and the item writer skips it.
        return 0;
    }
}

void MacroShape(const gerbv_aperture_t& aperture, ApertureRecord& record) {
    record.ShapeType = ApertureShapeType::Custom;
    if (aperture.amacro != nullptr && aperture.amacro->name != nullptr)
        record.MacroName = aperture.amacro->name;
    for (auto* primitive = aperture.simplified; primitive != nullptr; primitive = primitive->next) {
        // The clamp keeps the copied range inside the primitive's parameter array, since an
        // outline's count comes from the file.
        const int count = std::clamp(MacroParameterCount(*primitive), 0, APERTURE_PARAMETERS_MAX);
        record.MacroPrimitives.push_back(
            {MacroPrimitiveCode(primitive->type), {primitive->parameter, primitive->parameter + count}});
    }
    record.CustomText = record.MacroName + "*" + CustomItemsOf(record.MacroPrimitives);
}

// The one mapping from libgerbv's aperture kinds to the engine's shapes.
struct ShapeMapping {
    gerbv_aperture_type_t Kind;
    ShapeRule Rule;
};
constexpr ShapeMapping kShapeMappings[] = {
    {GERBV_APTYPE_CIRCLE, CircleShape}, {GERBV_APTYPE_RECTANGLE, RectangleShape},
    {GERBV_APTYPE_OVAL, OvalShape},     {GERBV_APTYPE_POLYGON, PolygonShape},
    {GERBV_APTYPE_MACRO, MacroShape},
};

ShapeRule RuleFor(gerbv_aperture_type_t kind) {
    for (const ShapeMapping& mapping : kShapeMappings)
        if (mapping.Kind == kind) return mapping.Rule;
    // Null tells ConvertApertures to leave the aperture out.
    return nullptr;
}

} // namespace

std::vector<ApertureRecord> ConvertApertures(const gerbv_image_t& image) {
    std::vector<ApertureRecord> records;
    // The table index is the D-code, so the records come out in D-code order without sorting.
    for (int dcode = 0; dcode < APERTURE_MAX; ++dcode) {
        const gerbv_aperture_t* aperture = image.aperture[dcode];
        if (aperture == nullptr) continue;
        const ShapeRule rule = RuleFor(aperture->type);
        if (rule == nullptr) continue;
        ApertureRecord record;
        record.DCode = dcode;
        rule(*aperture, record);
        records.push_back(std::move(record));
    }
    return records;
}

std::vector<ToolRecord> ConvertTools(const gerbv_image_t& image) {
    std::vector<ToolRecord> tools;
    for (int number = 0; number < APERTURE_MAX; ++number) {
        const gerbv_aperture_t* aperture = image.aperture[number];
        if (aperture != nullptr) tools.push_back({number, aperture->parameter[0], true});
    }
    return tools;
}

// Sizes are computed from the source aperture, not from the copy. MacroPrimitives stay as they
// were and only the text is mapped, so a combined map must be applied to the original record:
// mapping a result again would give a text that knows only the second map.
ApertureRecord TransformedAperture(const ApertureRecord& aperture, const PlaneMap& map) {
    ApertureRecord record = aperture;
    const double scale = map.LengthScale();
    record.Diameter *= scale;
    record.OuterDiameter *= scale;
    record.InnerDiameter *= scale;
    const PlanePoint box = map.Extents(aperture.Width, aperture.Height);
    record.Width = box.X, record.Height = box.Y;
    if (record.ShapeType == ApertureShapeType::Custom) {
        const PlanePoint extents = map.Extents(aperture.CustomXSize, aperture.CustomYSize);
        record.CustomXSize = extents.X, record.CustomYSize = extents.Y;
        record.CustomText = record.MacroName + "*" + CustomItemsOf(record.MacroPrimitives, map);
    }
    return record;
}

bool IsMacroAperture(const gerbv_image_t& image, int dcode) {
    // The range is checked before the lookup because the D-code is used directly as an array
    // index.
    if (dcode < 0 || dcode >= APERTURE_MAX || image.aperture[dcode] == nullptr) return false;
    return image.aperture[dcode]->type == GERBV_APTYPE_MACRO;
}

} // namespace camvyro
