/*
 * Fills a combo box with the apertures in use and reads a D-code back from a list text. Both
 * directions depend on the "D" and number that start each item.
 */
#include "dialogs/editing/panelize/DCodeList.h"

#include "camdata/ApertureShapes.h"
#include "camdata/QuillonUtils.h"
#include "dialogs/editing/panelize/PatternSettings.h"

#include <cstdio>

namespace dialogs {
namespace {

// Text beyond 511 characters is cut; snprintf still terminates it.
std::string Formatted(const char* format, auto... values) {
    char text[512];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

std::string DCodeItemText(int32_t dcode, const TApertureRecord& a, double factor) {
    const std::string shape = ApertureShapeName(a.Shape);
    if (a.Shape == kShapeCustom)
        return Formatted("D%d    %s    %s", dcode, shape.c_str(), BlockNameFromText(a.CustomName).c_str());
    double x = 0, y = 0;
    ApertureXYSize(a, x, y);
    x /= factor;
    y /= factor;
    if (a.Rotation != 0)
        return Formatted("D%d    %s    %.4f : %.4f : %.1f", dcode, shape.c_str(), x, y, a.Rotation);
    return Formatted("D%d    %s    %.4f : %.4f", dcode, shape.c_str(), x, y);
}

} // namespace

// The returned numbers run parallel to the combo's items, with 0 for the blank first one. Skipped
// records take no place in either, so an item's position is valid as an index into the result.
std::vector<int32_t> FillDCodeList(TXPComboBox& Combo, const TCAMApertureList& Apertures, double Factor) {
    std::vector<int32_t> dcodes{0};
    Combo.Items().Add("");
    const auto& records = Apertures.List.Items;
    for (size_t index = 0; index < records.size(); ++index) {
        if (records[index].Shape == kNoAperture) continue;
        const int32_t dcode = int32_t(index) + kMinPatternDCode;
        Combo.Items().Add(DCodeItemText(dcode, records[index], Factor));
        dcodes.push_back(dcode);
    }
    return dcodes;
}

int32_t DCodeFromListText(std::string_view Text) {
    const size_t d = Text.find('D');
    if (d == std::string_view::npos) return 0;
    // Counted from the "D" as position 1: four digits when the fifth is one, else three, else two.
    const std::string_view after = Text.substr(d);
    // "D1234" has a digit at position 5 and yields four digits, "D123" followed by a blank yields
    // three, and "D12" followed by blanks yields two.
    const int32_t digits = IsDigitAt(after, 5) ? 4 : IsDigitAt(after, 4) ? 3 : 2;
    int32_t dcode = 0;
    if (!TryIntegerFromText(after.substr(1, size_t(digits)), dcode)) return 0;
    return ValidPatternDCode(dcode) ? dcode : 0;
}

} // namespace dialogs
