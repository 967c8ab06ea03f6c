/*
 * Converts between aperture records, list texts and typed sizes for the modify dialog, holding no
 * state. DCodeItemText and DCodeFromItemText are a pair: the second relies on the first putting
 * "D" and the number at the front.
 */
#include "dialogs/editing/modify/ModifyTexts.h"

#include "camdata/ApertureList.h"
#include "camdata/ApertureShapes.h"
#include "camdata/QuillonUtils.h"
#include "platform/camvyro/EngineConstants.h"

#include <cctype>

namespace dialogs {
namespace {

constexpr const char* kGap = "    ";
using camvyro::kFirstDCode;
constexpr int32_t kLastListedDCode = 10000; // the edit list's last record
// Positions in the shape list.
constexpr int32_t kDonutItem = 1, kPolygonItem = 4, kRoundItem = 8, kSquareItem = 9;
constexpr double kThreeQuarters = 0.75;

} // namespace

std::string DCodeItemText(int32_t Index, const TApertureRecord& Record, double Divisor) {
    std::string text =
        "D" + std::to_string(Index + kFirstDCode) + kGap + ApertureShapeName(Record.Shape) + kGap;
    // A custom aperture shows its name up to the first '*' in place of sizes; without a '*' the
    // whole name is kept.
    if (Record.Shape == kShapeCustom) return text + Record.CustomName.substr(0, Record.CustomName.find('*'));
    double x = 0, y = 0;
    ApertureXYSize(Record, x, y);
    text += FixedText(x / Divisor, 4) + " : " + FixedText(y / Divisor, 4);
    if (Record.Rotation != 0) text += " : " + FixedText(Record.Rotation, 1);
    return text;
}

int32_t DCodeFromItemText(std::string_view Text) {
    const size_t d = Text.find('D');
    if (d == std::string_view::npos) return 0;
    // Every digit counts, so that D10000 reads as itself.
    size_t end = d + 1;
    while (end < Text.size() && std::isdigit(static_cast<unsigned char>(Text[end]))) ++end;
    int32_t number = 0;
    // A "D" with no digits after it leaves an empty text, which is no number and gives 0.
    if (!TryIntegerFromText(Text.substr(d + 1, end - d - 1), number)) return 0;
    return number < kFirstDCode || number > kLastListedDCode ? 0 : number;
}

// The shape overrides a typed Y: "2:1" gives 2 by 1.5 for a donut, 2 by 2 for a round, and stays 2
// by 1 for a rectangle.
TModifySize ReadModifySize(std::string_view Text, int32_t ShapeItem) {
    TModifySize size;
    const size_t colon = Text.find(':');
    size.X = FloatFromText(Text.substr(0, colon));
    size.Y = colon == std::string_view::npos ? size.X : FloatFromText(Text.substr(colon + 1));
    // A square has one side; a rounded rectangle keeps both of its sides.
    if (ShapeItem == kDonutItem) size.Y = kThreeQuarters * size.X;
    if (ShapeItem == kPolygonItem || ShapeItem == kRoundItem || ShapeItem == kSquareItem) size.Y = size.X;
    return size;
}

// Two list names differ from the shape table's; the rest pass through unchanged.
std::string ShapeTableName(std::string_view ShapeItemText) {
    if (ShapeItemText == "Polygon") return "Poex";
    if (ShapeItemText == "Polygon Void") return "Poin";
    return std::string(ShapeItemText);
}

} // namespace dialogs
