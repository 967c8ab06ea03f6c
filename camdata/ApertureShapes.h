#pragma once
// Aperture shape codes and names as the engine exchanges them, and D-code creation through
// the engine.
#include "camdata/ApertureRecord.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace dialogs {

inline constexpr int32_t kShapeCount = 31; // codes 0 to 30

// Exchanged with the engine and shown in lists letter for letter.
inline constexpr std::array<const char*, kShapeCount> ApertureShapeNames = {"Custom",
                                                                            "Diamond",
                                                                            "Donut",
                                                                            "Oblong",
                                                                            "Octagon",
                                                                            "Poex",
                                                                            "Poin",
                                                                            "Round",
                                                                            "Rectangle Rounded",
                                                                            "Rectangle",
                                                                            "Square",
                                                                            "Target",
                                                                            "Thermal",
                                                                            "Triangle",
                                                                            "Rectangle Chamfered",
                                                                            "Donut Square",
                                                                            "Hexagon Horizontal",
                                                                            "Hexagon Vertical",
                                                                            "Butterfly",
                                                                            "Butterfly Square",
                                                                            "Bullet",
                                                                            "Thermal Round",
                                                                            "Thermal Square",
                                                                            "Thermal Square Open",
                                                                            "Thermal Square Round",
                                                                            "Thermal Rectangle",
                                                                            "Thermal Rectangle Open",
                                                                            "Ellipse",
                                                                            "Moire",
                                                                            "Undefined",
                                                                            ""};

enum TApertureShape : int32_t {
    kShapeCustom = 0,
    kShapeDiamond,
    kShapeDonut,
    kShapeOblong,
    kShapeOctagon,
    kShapePoex,
    kShapePoin,
    kShapeRound,
    kShapeRectangleRounded,
    kShapeRectangle,
    kShapeSquare,
    kShapeTarget,
    kShapeThermal,
    kShapeTriangle,
    kShapeRectangleChamfered,
    kShapeDonutSquare,
    kShapeHexagonHorizontal,
    kShapeHexagonVertical,
    kShapeButterfly,
    kShapeButterflySquare,
    kShapeBullet,
    kShapeThermalRound,
    kShapeThermalSquare,
    kShapeThermalSquareOpen,
    kShapeThermalSquareRound,
    kShapeThermalRectangle,
    kShapeThermalRectangleOpen,
    kShapeEllipse,
    kShapeMoire,
    kShapeUndefined,
};

// The code whose name equals Name exactly (case included); 30 when none does.
int32_t ApertureShapeIndex(std::string_view Name);
// Empty for a code outside 0 to 30.
std::string ApertureShapeName(int32_t Code);
// The shapes one size describes.
bool IsSingleSizeShape(std::string_view Name);

// The six parameters the engine's D-code creation takes; entries a shape does not use are 0.
using TShapeBlock = std::array<double, 6>;
TShapeBlock ShapeParameterBlock(int32_t Shape, double X, double Y);

// The engine finds an aperture of that shape and size or creates one; answers its aperture
// index (D-code - 10), 0 when the engine lacks the entry. Mode, StartIndex and Flag go to the
// engine unchanged.
int32_t MakeDCode(int32_t Document, int32_t Mode, int32_t StartIndex, int32_t Shape, double X, double Y,
                  uint8_t Flag);

// Deletes one primitive of the current document as one undoable step; a primitive the
// document does not hold changes nothing.
void DeleteBeamWithUndo(int32_t Primitive);

} // namespace dialogs
