#pragma once
// The aperture shapes as data: the rows of ApertureShapes.def, indexed by shape code, and the
// record fields they name.
#include "camdata/ApertureRecord.h"

#include <array>
#include <cstdint>

namespace dialogs {

// The fields of a TApertureRecord that hold a size.
enum class TSizeField : uint8_t {
    None,
    XExtent,
    YExtent,
    Diameter,
    SquareSize,
    Width,
    Height,
    OuterDiameter,
    InnerDiameter,
    Base,
    LineLength
};

// Whether a typed size pair gives both extents, or only the first size does.
enum class TShapeExtents : uint8_t { Pair, Square };
enum class TShapeRing : uint8_t { NoRing, RoundRing, RectRing };
// The parameters after the size, as the engine's D-code creation takes them.
enum class TShapeParams : uint8_t {
    None,
    Custom,
    Size,
    Width,
    Corner,
    CornerMask,
    Thermal,
    ThermalRect,
    Moire
};
// How a preview measures the shape (see ApertureShapes.def).
enum class TShapeMeasure : uint8_t { Always, Unturned, Spokes, Drawn };
// How the Gerber writer defines the aperture, in RS-274-X and in the Fire9000 aperture list.
enum class TGerberForm : uint8_t {
    None,
    Custom,
    Diamond,
    Donut,
    Oblong,
    Octagon,
    Round,
    RoundRect,
    Rectangle,
    Target,
    Thermal,
    Outline
};
enum class TFireForm : uint8_t {
    Nothing,
    Custom,
    Diamond,
    Donut,
    Oblong,
    Octagon,
    Round,
    RoundRect,
    Rectangle,
    Square,
    Target,
    Thermal
};

struct TShapeRow {
    int32_t Code;
    const char* Name;
    TSizeField SizeX, SizeY;
    TShapeExtents Extents;
    bool SingleSize;
    TShapeRing Ring;
    TShapeParams Params;
    bool Turns;
    const char* SizeLabel;
    TShapeMeasure Measure;
    TSizeField MeasureX, MeasureY;
    TSizeField BoardX, BoardY;
    uint8_t PadShape;
    bool ThermalRelief;
    TGerberForm Gerber;
    TFireForm Fire;
};

#define SHAPE_SIZE(x, y, extents, count, ring)                                                               \
    TSizeField::x, TSizeField::y, TShapeExtents::extents, SHAPE_COUNT_##count, TShapeRing::ring
#define SHAPE_COUNT_Single true
#define SHAPE_COUNT_Double false
#define SHAPE_PARAMS(block, turns) TShapeParams::block, SHAPE_TURNS_##turns
#define SHAPE_TURNS_Turns true
#define SHAPE_TURNS_Upright false
#define SHAPE_LABELS(hint, report) hint
#define SHAPE_OUTLINE(figure, measure, x, y) TShapeMeasure::measure, TSizeField::x, TSizeField::y
#define SHAPE_BOARD(x, y, pad, relief) TSizeField::x, TSizeField::y, pad, SHAPE_RELIEF_##relief
#define SHAPE_RELIEF_Relief true
#define SHAPE_RELIEF_NoRelief false
#define SHAPE_WRITTEN(gerber, fire) TGerberForm::gerber, TFireForm::fire
#define APERTURE_SHAPE(code, id, name, size, params, labels, outline, board, written)                        \
    TShapeRow{code, name, size, params, labels, outline, board, written},
inline constexpr std::array kApertureShapes = {
#include "platform/camvyro/ApertureShapes.def"
};
#undef APERTURE_SHAPE
#undef SHAPE_SIZE
#undef SHAPE_COUNT_Single
#undef SHAPE_COUNT_Double
#undef SHAPE_PARAMS
#undef SHAPE_TURNS_Turns
#undef SHAPE_TURNS_Upright
#undef SHAPE_LABELS
#undef SHAPE_OUTLINE
#undef SHAPE_BOARD
#undef SHAPE_RELIEF_Relief
#undef SHAPE_RELIEF_NoRelief
#undef SHAPE_WRITTEN

constexpr bool RowsInCodeOrder() {
    for (size_t code = 0; code < kApertureShapes.size(); ++code)
        if (kApertureShapes[code].Code != int32_t(code)) return false;
    return true;
}
static_assert(RowsInCodeOrder(), "the rows stand in the order of their codes");
static_assert(kApertureShapes.size() == size_t(kNoAperture) + 1, "one row per code, the last no aperture");

// The row of a shape code; a code outside the table reads as no aperture.
constexpr const TShapeRow& ShapeRow(int32_t Code) {
    return Code >= 0 && Code < int32_t(kApertureShapes.size()) ? kApertureShapes[size_t(Code)]
                                                               : kApertureShapes[size_t(kNoAperture)];
}

// The value of a size field; 0 for None.
double SizeFieldValue(const TApertureRecord& Record, TSizeField Field);
// The place of a size field; null for None.
double* SizeFieldOf(TApertureRecord& Record, TSizeField Field);

} // namespace dialogs
