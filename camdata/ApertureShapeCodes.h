#pragma once
// The aperture shape codes as the engine exchanges them (ApertureShapes.def).
#include <cstdint>

namespace dialogs {

#define APERTURE_SHAPE(code, id, ...) kShape##id = code,
enum TApertureShape : int32_t {
#include "platform/camvyro/ApertureShapes.def"
};
#undef APERTURE_SHAPE

inline constexpr int32_t kNoAperture = kShapeNoAperture;
inline constexpr int32_t kShapeCount = kNoAperture + 1; // codes 0 to 30

} // namespace dialogs
