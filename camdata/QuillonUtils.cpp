/*
 * Supplies the number, text and geometry helpers the dialogs share. Number parsing runs through
 * one template that accepts a text only when all of it is used; the wrappers then either report
 * failure or turn it into 0. Integer coordinates are computed in double and brought back by
 * TruncToInt32, which clamps, so large values stop at the int32_t limits instead of overflowing.
 * Lookups in lists answer an index from 0.
 */
#include "camdata/QuillonUtils.h"

#include "camdata/NaturalTextOrder.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>

namespace dialogs {
namespace {

// Metric sizes are shown in whole steps of 1/10000 inch.
constexpr double kMillimetreStep = 0.00254;
constexpr double kRadiansPerDegree = 0.01745;

// Characters past kShortTextLimit are ignored by the functions that call this.
std::string_view ShortText(std::string_view text) {
    return text.substr(0, kShortTextLimit);
}

std::string_view WithoutBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // from_chars does not accept a leading plus, so it is dropped here. Blanks behind it are not:
    // "+ 5" fails to read.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    return text;
}

template <typename Number> bool TryNumberFromText(std::string_view text, Number& value) {
    text = WithoutBlanks(text);
    Number read{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), read);
    // Leftover characters count as failure, so "12mm" is not read as 12, and value keeps what it
    // held.
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    value = read;
    return true;
}

template <typename Number> Number NumberFromText(std::string_view text) {
    Number value{};
    return TryNumberFromText(text, value) ? value : Number{};
}

double SnappedToMillimetreStep(double v) {
    // The small addend catches a positive quotient that lands just below a whole number: 0.0254
    // stays 10 steps instead of dropping to 9.
    return std::trunc(v / kMillimetreStep + 0.0001) * kMillimetreStep;
}

std::string MetricSizeText(double v) {
    std::string first = FixedText(SnappedToMillimetreStep(v), 4);
    return FixedText(SnappedToMillimetreStep(FloatFromText(first)), 4);
}

std::string PairText(double x, double y, int precision) {
    return FixedText(x, precision) + ":" + FixedText(y, precision);
}

// Splits Text into Values: the loop shared by the integer and the real form.
template <typename Number>
void SplitNumbers(std::string_view Text, std::string_view Delimiter, std::vector<Number>& Values,
                  int32_t Count) {
    // Values ends up with Count elements, zero where the text supplies none; a negative Count
    // empties it.
    Values.assign(static_cast<size_t>(std::max(Count, 0)), Number{});
    if (Count <= 0) return;
    std::string_view rest = ShortText(Text);
    int32_t i = 0;
    for (; i < Count; ++i) {
        size_t cut = Delimiter.empty() ? std::string_view::npos : rest.find(Delimiter);
        // An empty piece at the front of the rest ends the split just as a missing delimiter does.
        if (cut == std::string_view::npos || cut == 0) break;
        Values[i] = NumberFromText<Number>(rest.substr(0, cut));
        rest.remove_prefix(cut + Delimiter.size());
    }
    // The final piece has no delimiter behind it and is read here. "1,2,3" with Count 3 leaves the
    // loop at i = 2 and stores the 3 in the last place; with Count 5 the loop also stops at 2, and
    // the piece is not stored.
    if (i >= Count - 1) Values[Count - 1] = NumberFromText<Number>(rest);
}

} // namespace

double FloatFromText(std::string_view text) {
    double value = NumberFromText<double>(text);
    // from_chars also reads "inf" and "nan"; they become 0 so that they cannot spread through
    // later arithmetic.
    return std::isfinite(value) ? value : 0;
}
// A number too large for int32_t is a failed read and gives 0, as does "3.5" with its leftover
// ".5".
int32_t IntegerFromText(std::string_view text) {
    return NumberFromText<int32_t>(text);
}
bool TryFloatFromText(std::string_view text, double& Value) {
    double read = 0;
    if (!TryNumberFromText(text, read) || !std::isfinite(read)) return false;
    Value = read;
    return true;
}
bool TryIntegerFromText(std::string_view text, int32_t& Value) {
    return TryNumberFromText(text, Value);
}

std::string FixedText(double value, int precision) {
    // The largest double has 309 digits before the point, which leaves room for a sign and a
    // moderate precision. If the buffer is still too short, the result is an empty text.
    char text[400];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, precision);
    return ec == std::errc() ? std::string(text, end) : std::string();
}

int32_t TruncToInt32(double value) {
    // clamp would pass a NaN through, so it is caught first.
    if (std::isnan(value)) return 0;
    constexpr double lowest = std::numeric_limits<int32_t>::min();
    constexpr double highest = std::numeric_limits<int32_t>::max();
    // Casting a double outside the int32_t range is undefined, hence the clamp before the cast:
    // 3e9 gives 2147483647, and -2.7 gives -2.
    return static_cast<int32_t>(std::clamp(std::trunc(value), lowest, highest));
}

int32_t RoundToInt32(double value) {
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return TruncToInt32(std::nearbyint(value));
}

int32_t SizeToEngineUnits(bool Metric, double Value) {
    return RoundToInt32(Value * EngineUnitsPerUnit(Metric));
}

double UserToInternal(bool Metric, double Value) {
    return Value * EngineUnitsPerUnit(Metric) + 0.1;
}

void FormatSizeText(bool Metric, std::string& Text, double X, double Y) {
    Text = Metric ? MetricSizeText(X) + ":" + MetricSizeText(Y) : PairText(X, Y, 4);
}

void FormatSizePair(bool Metric, bool Mils, bool Convert, double X, double Y, double Factor,
                    std::string& Text) {
    if (Convert) {
        // Metric takes precedence over Mils. With Factor 1, an X of 250 becomes 0.635 in metric,
        // 25 in mils and 0.025 in inches.
        double scale = Metric ? kMillimetreStep : Mils ? 0.1 : 0.0001;
        X *= Factor * scale;
        Y *= Factor * scale;
    }
    Text = PairText(X, Y, !Metric && Mils ? 3 : 4);
}

void ParseSizePair(std::string_view Text, double& X, double& Y) {
    Text = ShortText(Text);
    size_t colon = Text.find(':');
    // Without a colon, substr takes the whole text.
    X = FloatFromText(Text.substr(0, colon));
    std::string_view after = colon == std::string_view::npos ? std::string_view() : Text.substr(colon + 1);
    // One size serves for both axes: "0.5" and "0.5:" set X and Y to 0.5. Unreadable text after
    // the colon gives Y 0 instead.
    Y = after.empty() ? X : FloatFromText(after);
}

// The answer tells whether the text has a bar with something behind it, not whether the numbers
// read: "a|b" answers true with 0 and 0. "7|" answers false, with N already set to 7.
bool ParseIdPair(std::string_view Text, int32_t& N, int32_t& M) {
    Text = ShortText(Text);
    N = 0;
    M = 0;
    size_t bar = Text.find('|');
    if (bar == std::string_view::npos) return false;
    N = IntegerFromText(Text.substr(0, bar));
    std::string_view after = Text.substr(bar + 1);
    if (after.empty()) return false;
    M = IntegerFromText(after);
    return true;
}

void SplitIntegers(std::string_view Text, std::string_view Delimiter, std::vector<int32_t>& Values,
                   int32_t Count) {
    SplitNumbers(Text, Delimiter, Values, Count);
}

bool SplitFloats(std::string_view Text, std::string_view Delimiter, std::vector<double>& Values,
                 int32_t Count) {
    SplitNumbers(Text, Delimiter, Values, Count);
    // The answer is true whatever the text held; pieces that did not read show up as zeros, and
    // infinities and NaNs are zeroed here.
    for (double& v : Values)
        if (!std::isfinite(v)) v = 0;
    return true;
}

// "PAD1*12" gives "PAD1"; a text without a star gives an empty name, not the text itself.
std::string BlockNameFromText(std::string_view Text) {
    Text = ShortText(Text);
    size_t star = Text.find('*');
    return star == std::string_view::npos ? std::string() : std::string(Text.substr(0, star));
}

// Position counts from 1, and positions outside the text answer false.
bool IsDigitAt(std::string_view Text, int32_t Position) {
    if (Position < 1 || static_cast<size_t>(Position) > Text.size()) return false;
    char c = Text[Position - 1];
    return c >= '0' && c <= '9';
}

std::string DCodeNumberText(std::string_view Text) {
    Text = ShortText(Text);
    // With a "D" in front, a digit at position 5 means four digits follow it. "D123 round" has its
    // last digit at position 4 and gives "123"; "D5" passes none of the tests and is returned
    // whole.
    int32_t digits = IsDigitAt(Text, 5) ? 4 : IsDigitAt(Text, 4) ? 3 : IsDigitAt(Text, 3) ? 2 : 0;
    if (digits == 0) return std::string(Text);
    // Without a "D" the digits are taken from the start, as the list texts always had one.
    size_t d = Text.find('D');
    size_t start = d == std::string_view::npos ? 0 : d + 1;
    return std::string(Text.substr(std::min(start, Text.size()), digits));
}

// Both sides are reduced to their digits, so "D12" finds "D12 Round". No match gives 0, the same
// as a match on the first entry.
int32_t IndexOfDCode(const std::vector<std::string>& List, std::string_view Text) {
    const std::string wanted = DCodeNumberText(Text);
    for (size_t i = 0; i < List.size(); ++i)
        if (DCodeNumberText(List[i]) == wanted) return static_cast<int32_t>(i);
    return 0;
}

int32_t IndexOfTextCI(const std::vector<std::string>& List, std::string_view Text) {
    Text = ShortText(Text);
    for (size_t i = 0; i < List.size(); ++i)
        if (CompareTextCI(ShortText(List[i]), Text) == 0) return static_cast<int32_t>(i);
    return 0;
}

void FileNamePart(std::string_view Name, int32_t Part, std::string& Text) {
    // A colon ends the folder part too: "C:top.gbr" splits into "C:" and "top.gbr".
    size_t separator = Name.find_last_of("\\/:");
    size_t nameStart = separator == std::string_view::npos ? 0 : separator + 1;
    std::string_view fileName = Name.substr(nameStart);
    switch (Part) {
    case 0:
        // The cut is at the first dot, so "top.cu.gbr" gives "top"; a name without a dot is taken
        // whole.
        Text = fileName.substr(0, fileName.find('.'));
        break;
    case 1:
        Text = fileName;
        break;
    case 2:
        Text = Name.substr(0, nameStart);
        break;
    default:
        Text.clear();
        break;
    }
}

// Rect itself is put in order as well as copied.
void NormalizeRect(TRect& Rect, TRect& Copy) {
    if (Rect.Left > Rect.Right) std::swap(Rect.Left, Rect.Right);
    if (Rect.Top > Rect.Bottom) std::swap(Rect.Top, Rect.Bottom);
    Copy = Rect;
}

void RectDimensions(const TRect& Rect, TSize& Size) {
    // The difference of two int32_t values may not fit one: -2000000000 to 2000000000 spans
    // 4000000000, which is clamped to 2147483647.
    Size = {TruncToInt32(double(Rect.Right) - Rect.Left), TruncToInt32(double(Rect.Bottom) - Rect.Top)};
}

// The result is not normalised: a Delta above half the size leaves the edges crossed, and a
// negative one enlarges the rectangle.
void ShrinkRect(const TRect& Rect, TPoint Delta, TRect& Result) {
    Result = {TruncToInt32(double(Rect.Left) + Delta.X), TruncToInt32(double(Rect.Top) + Delta.Y),
              TruncToInt32(double(Rect.Right) - Delta.X), TruncToInt32(double(Rect.Bottom) - Delta.Y)};
}

void RectAroundPoint(TPoint Centre, int32_t Width, int32_t Height, TRect& Rect) {
    Rect.Left = TruncToInt32(Centre.X - Width / 2.0);
    Rect.Top = TruncToInt32(Centre.Y - Height / 2.0);
    // Measured from the truncated Left, so the width is kept: centre 10 and Width 5 give Left 7
    // and Right 12.
    Rect.Right = TruncToInt32(double(Rect.Left) + Width);
    Rect.Bottom = TruncToInt32(double(Rect.Top) + Height);
    TRect copy;
    // A negative Width or Height has left the edges reversed; this puts them in order.
    NormalizeRect(Rect, copy);
}

void PolarPoint(TFloatPoint Centre, TFloatPoint& Point, double Angle, double Radius) {
    Point = {Centre.X + Radius * std::cos(Angle), Centre.Y + Radius * std::sin(Angle)};
}

double VectorAngle(TFloatPoint From, TFloatPoint To) {
    constexpr double pi = std::numbers::pi;
    double dx = To.X - From.X, dy = To.Y - From.Y;
    // Handled first because dy / dx would divide by zero. Two equal points give angle 0.
    if (dx == 0) return dy > 0 ? pi / 2 : dy < 0 ? 3 * pi / 2 : 0;
    if (dy == 0) return dx > 0 ? 0 : pi;
    // atan covers just the right half-plane, so pi is added on the left and 2 pi at the lower
    // right, giving angles from 0 up to 2 pi. For dx -1 and dy 1, atan gives -pi/4 and the result
    // is 3 pi/4.
    double angle = std::atan(dy / dx);
    if (dx < 0) return angle + pi;
    return dy < 0 ? angle + 2 * pi : angle;
}

double PointDistance(TFloatPoint A, TFloatPoint B) {
    double dx = A.X - B.X, dy = A.Y - B.Y;
    return std::sqrt(dx * dx + dy * dy);
}

void RotatePoints(std::span<TPoint> Points, int32_t Count, TFloatPoint Centre, double AngleDegrees,
                  int32_t Start) {
    // Count marks the end of the range, not a number of points from Start: Start 2 and Count 5
    // turn points 2, 3 and 4.
    size_t end = std::min(Points.size(), static_cast<size_t>(std::max(Count, 0)));
    for (size_t i = static_cast<size_t>(std::max(Start, 0)); i < end; ++i) {
        TFloatPoint p{double(Points[i].X), double(Points[i].Y)};
        TFloatPoint turned;
        // The point is expressed as angle and distance from Centre, turned, and converted back.
        PolarPoint(Centre, turned, VectorAngle(Centre, p) + AngleDegrees * kRadiansPerDegree,
                   PointDistance(Centre, p));
        Points[i] = {TruncToInt32(turned.X), TruncToInt32(turned.Y)};
    }
}

void OffsetPoints(std::span<TPoint> Points, int32_t Count, TPoint Offset, int32_t Start) {
    // The range works as in RotatePoints, with Count as its end.
    size_t end = std::min(Points.size(), static_cast<size_t>(std::max(Count, 0)));
    for (size_t i = static_cast<size_t>(std::max(Start, 0)); i < end; ++i)
        Points[i] = {TruncToInt32(double(Points[i].X) + Offset.X),
                     TruncToInt32(double(Points[i].Y) + Offset.Y)};
}

void CopyPointArray(const TPointSlot& Source, int32_t N, TPointSlot& Dest) {
    // N is held between 0 and kPointSlotSize; elements of Dest from N on keep their values.
    std::copy_n(Source.begin(), std::clamp<int32_t>(N, 0, kPointSlotSize), Dest.begin());
}

std::string GerberTypeName(int32_t Type) {
    switch (Type) {
    case 0:
        return "RS-274";
    case 1:
        return "RS-274-X";
    default:
        return "Fire9000";
    }
}

std::string NextGerberType(int32_t& Type) {
    // A Type outside 0 to 2 is left alone and gives an empty text. Otherwise Type steps 0, 1, 2
    // and back to 0, and the name returned belongs to the new value.
    if (Type < 0 || Type > 2) return {};
    Type = (Type + 1) % 3;
    return GerberTypeName(Type);
}

int32_t GerberTypeFromCaption(std::string_view Caption) {
    if (Caption == "RS-274") return 0;
    if (Caption == "RS-274-X") return 1;
    // Any other caption counts as type 2, matching the default branch of GerberTypeName.
    return 2;
}

} // namespace dialogs
