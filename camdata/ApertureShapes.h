#pragma once
// Aperture shape codes and names as the engine exchanges them, and D-code creation through
// the engine.
#include "camdata/ApertureRecord.h"
#include "camdata/ApertureShapeTable.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace dialogs {

// Exchanged with the engine and shown in lists letter for letter.
#define APERTURE_SHAPE(code, id, name, ...) name,
inline constexpr std::array<const char*, kShapeCount> ApertureShapeNames = {
#include "platform/camvyro/ApertureShapes.def"
};
#undef APERTURE_SHAPE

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
