#pragma once
// What every dialog shares that needs neither window nor engine: unit conversion and size
// texts, small parsers, list look-ups, file-name parts, geometry and the Gerber dialect names.
// Texts handled here are at most 255 characters; longer input is cut. A text that is no number
// reads as 0.
#include "camdata/Units.h"
#include "platform/win/WinTypes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dialogs {

using win::TPoint;
using win::TRect;
using win::TSize;

inline constexpr size_t kShortTextLimit = 255;

struct TFloatPoint {
    double X = 0;
    double Y = 0;
};

// Numbers as the dialogs read them: "." as decimal point, blanks around allowed, else 0.
double FloatFromText(std::string_view text);
int32_t IntegerFromText(std::string_view text);
// The same reading, but false (Value untouched) for a text that is no number, where a cell or a
// file line must be refused rather than read as 0.
bool TryFloatFromText(std::string_view text, double& Value);
bool TryIntegerFromText(std::string_view text, int32_t& Value);
// printf's "%.Nf" with "." whatever the locale.
std::string FixedText(double value, int precision);
// A real truncated toward zero into 32 bits, held at the bounds (0 for no number); integer
// sums of coordinates go through it as well, so none can overflow.
int32_t TruncToInt32(double value);
// A real rounded to the nearest whole number (halves to even) into 32 bits, held at the bounds
// (0 for no number).
int32_t RoundToInt32(double value);

// Unit conversion and size texts.
double UserToInternal(bool Metric, double Value);
// A size in inches or (Metric) millimetres as whole internal units of 1/10000 inch, rounded to
// the nearest: 0.0029 inch is 29 units, where the product 28.999... would truncate to 28.
int32_t SizeToEngineUnits(bool Metric, double Value);
void FormatSizeText(bool Metric, std::string& Text, double X, double Y);
void FormatSizePair(bool Metric, bool Mils, bool Convert, double X, double Y, double Factor,
                    std::string& Text);

// Parsers.
void ParseSizePair(std::string_view Text, double& X, double& Y);
bool ParseIdPair(std::string_view Text, int32_t& N, int32_t& M);
// Values becomes Count zeros, then takes the numbers of the pieces before each Delimiter; the
// last entry takes the remaining text when the pieces reached it. A Count of 0 (or less) gives
// an empty array and writes nothing.
void SplitIntegers(std::string_view Text, std::string_view Delimiter, std::vector<int32_t>& Values,
                   int32_t Count);
bool SplitFloats(std::string_view Text, std::string_view Delimiter, std::vector<double>& Values,
                 int32_t Count);
std::string BlockNameFromText(std::string_view Text);
// Position counts from 1; positions outside the text are no digit.
bool IsDigitAt(std::string_view Text, int32_t Position);
std::string DCodeNumberText(std::string_view Text);

// List look-ups; 0 when nothing matches (the same as a match on the first item).
int32_t IndexOfDCode(const std::vector<std::string>& List, std::string_view Text);
int32_t IndexOfTextCI(const std::vector<std::string>& List, std::string_view Text);

// Which piece of a file name: 0 the name without folder and extension (cut at its first "."),
// 1 the name with extension, 2 the folder with its trailing separator. "\", "/" and ":" end a folder.
void FileNamePart(std::string_view Name, int32_t Part, std::string& Text);

// Geometry; angles in radians unless said.
void NormalizeRect(TRect& Rect, TRect& Copy);
void RectDimensions(const TRect& Rect, TSize& Size);
void ShrinkRect(const TRect& Rect, TPoint Delta, TRect& Result);
void RectAroundPoint(TPoint Centre, int32_t Width, int32_t Height, TRect& Rect);
void PolarPoint(TFloatPoint Centre, TFloatPoint& Point, double Angle, double Radius);
// Direction of To - From in [0, 2 pi); 0 for a zero vector.
double VectorAngle(TFloatPoint From, TFloatPoint To);
double PointDistance(TFloatPoint A, TFloatPoint B);
// Turns the points Start to Count - 1 about Centre; the factor per degree is 0.01745 and each
// coordinate is truncated, as the pictures have always been drawn.
void RotatePoints(std::span<TPoint> Points, int32_t Count, TFloatPoint Centre, double AngleDegrees,
                  int32_t Start);
void OffsetPoints(std::span<TPoint> Points, int32_t Count, TPoint Offset, int32_t Start);
inline constexpr size_t kPointSlotSize = 202;
using TPointSlot = std::array<TPoint, kPointSlotSize>;
void CopyPointArray(const TPointSlot& Source, int32_t N, TPointSlot& Dest);

// Gerber dialects: 0 RS-274, 1 RS-274-X, 2 Fire9000.
std::string GerberTypeName(int32_t Type);
std::string NextGerberType(int32_t& Type);
int32_t GerberTypeFromCaption(std::string_view Caption);

} // namespace dialogs
