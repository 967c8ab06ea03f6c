#pragma once
// One aperture of the engine's aperture table. Sizes are in 1/10000 inch, angles in degrees.
// The engine exchanges it field by field (by address), so the fields keep their order and
// types but the struct is not packed.
#include "camdata/ApertureShapeCodes.h"

#include <cstdint>
#include <string>

namespace dialogs {

struct TApertureRecord {
    int32_t Shape = kNoAperture; // shape code 0 to 29; 30 = no aperture
    double XExtent = 0;
    double YExtent = 0;
    double Rotation = 0;
    double Diameter = 0;
    double SquareSize = 0;
    double Width = 0;
    double Height = 0;
    double CornerRadius = 0;
    double CornerWidth = 0;
    int16_t Corners = 0; // 1 upper left, 2 upper right, 4 lower left, 8 lower right
    double OuterDiameter = 0;
    double InnerDiameter = 0;
    double Base = 0;
    double SpokeAngle = 0;
    int32_t SpokeCount = 0;
    double SpokeWidth = 0;
    double AirGap = 0;
    double RingWidth = 0;
    double RingGap = 0;
    int32_t RingCount = 0;
    double LineWidth = 0;
    double LineLength = 0;
    double MoireRotation = 0;
    char Flag = 'P';
    int32_t Value1 = 0; // exchanged unchanged; the engine keeps both as 32-bit integers
    int32_t Value2 = 0;
    std::string CustomName;
};

} // namespace dialogs
