#pragma once
// How the aperture table editor turns an aperture into the texts of its grid and back: the
// shape groups, the parameter text of each shape, the size and rotation checks, the defaults a
// new shape or size brings, and the hints. Texts are in the display unit; Factor is the
// number of internal units (1/10000 inch) per display unit.
#include "camdata/Units.h"
#include "dialogs/core/ApertureInfo.h"

#include <string>
#include <string_view>
#include <vector>

namespace dialogs {

// Internal units per display unit.
inline constexpr double kFactorMillimetre = kEngineUnitsPerMillimetre;
inline constexpr double kFactorMils = kEngineUnitsPerMil;
inline constexpr double kFactorInch = kEngineUnitsPerInch;

// Shapes with a parameter text edited in the shape parameters dialog.
bool IsParametricShape(int32_t Shape);
// Shapes whose size is outside : inside.
bool IsRingShape(int32_t Shape);
bool IsSingleSizeShapeCode(int32_t Shape);
// The values of a parameter text by its shape (1 to 4 of them), as four with zeros behind.
std::vector<double> ParamsValues(int32_t Shape, std::string_view Text);

// x or x:y, each part a whole decimal number; an empty part after the colon means y = x.
// With OnePart only a single number is accepted (X = Y = it).
bool ParseSizeStrict(std::string_view Text, bool OnePart, double& X, double& Y);

// The parameter cell text made from a record.
std::string ApertureParamsToText(const TApertureRecord& Record, double Factor);
// The record's parameters from a parameter cell text, by the record's shape.
void ApertureParamsFromText(TApertElement& Entry, std::string_view Text, double Factor);
// The record's sizes from a size cell text, by the record's shape.
void ApertureSizeFromText(TApertElement& Entry, std::string_view Text, double Factor);
// Empties the sizes, texts and shape values, keeping Shape, Rotation, Used and Modified.
void ClearApertureGeometry(TApertElement& Entry);
// No aperture at all; the entry is written back as such.
void ResetApertureElement(TApertElement& Entry);

// Rotation and parameter cells for a row that takes a new shape; X and Y in display units.
void DefaultParamsForShape(int32_t Shape, double X, double Y, std::string& Rotation, std::string& Params);
// The parameter cell after the size of a row of that shape changed.
std::string ParamsForNewSize(int32_t Shape, std::string_view Params, double X, double Y);

// Hints of the size and parameter cells; Units is "mm", "mils" or "inch".
std::string SizeHint(int32_t Shape, std::string_view Units);
// Empty when a one-number parameter text is no number.
std::string ParamsHint(int32_t Shape, std::string_view Params, std::string_view Units);

} // namespace dialogs
