#include "platform/camvyro/gerber/ApertureTable.h"

#include "platform/camvyro/gerber/CustomItems.h"

#include <algorithm>

namespace camvyro {
namespace {

using ShapeRule = void (*)(const gerbv_aperture_t&, ApertureRecord&);

// Standard apertures give their hole as the modifier after their sizes.
double HoleAfter(const gerbv_aperture_t& aperture, int index) {
    return aperture.nuf_parameters > index ? aperture.parameter[index] : 0.0;
}

void CircleShape(const gerbv_aperture_t& aperture, ApertureRecord& record) {
    const double hole = HoleAfter(aperture, 1);
    if (hole > 0) {
        record.ShapeType = ApertureShapeType::Donut;
        record.OuterDiameter = aperture.parameter[0];
        record.InnerDiameter = hole;
        return;
    }
    record.ShapeType = ApertureShapeType::Round;
    record.Diameter = aperture.parameter[0];
}

void WidthHeight(const gerbv_aperture_t& aperture, ApertureRecord& record) {
    record.Width = aperture.parameter[0];
    record.Height = aperture.parameter[1];
    record.InnerDiameter = HoleAfter(aperture, 2);
}

void RectangleShape(const gerbv_aperture_t& aperture, ApertureRecord& record) {
    record.ShapeType = ApertureShapeType::Rectangle;
    WidthHeight(aperture, record);
}

void OvalShape(const gerbv_aperture_t& aperture, ApertureRecord& record) {
    record.ShapeType = ApertureShapeType::Oblong;
    WidthHeight(aperture, record);
}

void PolygonShape(const gerbv_aperture_t& aperture, ApertureRecord& record) {
    const int corners = static_cast<int>(aperture.parameter[1]);
    record.ShapeType = corners == 8 ? ApertureShapeType::Octagon : ApertureShapeType::Undefined;
    record.Diameter = aperture.parameter[0];
    record.CornerCount = static_cast<int16_t>(corners);
    record.Rotation = HoleAfter(aperture, 2);
    record.InnerDiameter = HoleAfter(aperture, 3);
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
        return 0;
    }
}

void MacroShape(const gerbv_aperture_t& aperture, ApertureRecord& record) {
    record.ShapeType = ApertureShapeType::Custom;
    if (aperture.amacro != nullptr && aperture.amacro->name != nullptr)
        record.MacroName = aperture.amacro->name;
    for (auto* primitive = aperture.simplified; primitive != nullptr; primitive = primitive->next) {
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
    return nullptr;
}

} // namespace

std::vector<ApertureRecord> ConvertApertures(const gerbv_image_t& image) {
    std::vector<ApertureRecord> records;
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

bool IsMacroAperture(const gerbv_image_t& image, int dcode) {
    if (dcode < 0 || dcode >= APERTURE_MAX || image.aperture[dcode] == nullptr) return false;
    return image.aperture[dcode]->type == GERBV_APTYPE_MACRO;
}

} // namespace camvyro
