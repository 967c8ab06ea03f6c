// The primitives of a custom aperture text, in the engine's own item language, as macro
// primitives: "0" outline, "1" circle, "3" line; other items are skipped.
#include "dialogs/output/gerber/GerberExportLogic.h"
#include "dialogs/output/gerber/GerberNumbers.h"
#include "dialogs/output/gerber/MacroItems.h"

#include <charconv>
#include <vector>

namespace dialogs {

namespace {

// A field that is missing or unreadable counts as 0, so the primitive keeps its number of values.
double NumberOr0(const std::vector<std::string_view>& fields, size_t index) {
    double value = 0;
    return ReadMacroNumber(fields, index, value) ? value : 0;
}

void AppendScaled(std::string& line, double value, double scale, const char* after) {
    AppendFixed(line, value * scale, kSizeDecimals);
    line += after;
}

// Answers false when the item ends the macro.
bool AppendOutline(std::string& line, const std::vector<std::string_view>& f, double scale) {
    // Field 1 is the exposure and the points start at field 3 as x, y pairs: point 0 is in fields
    // 3 and 4, point 1 in 5 and 6.
    const int64_t n = OutlinePointCount(f);
    // The false return makes WriteCustomMacro stop, so the items after this one are dropped too.
    if (n <= 0) return false;
    // Just the first character of the field is used; a missing or empty field means exposure on.
    const char exposure = f.size() > 1 && !f[1].empty() ? f[1].front() : '1';
    line += "4,";
    line += exposure;
    line += ',';
    AppendInteger(line, n);
    line += ',';
    double firstX = 0, firstY = 0;
    for (int64_t k = 0; k < n; ++k) {
        double x = 0, y = 0;
        const size_t at = 3 + 2 * static_cast<size_t>(k);
        if (ReadMacroNumber(f, at, x)) AppendScaled(line, x, scale, ",");
        if (ReadMacroNumber(f, at + 1, y)) AppendScaled(line, y, scale, ",");
        if (k == 0) firstX = x, firstY = y;
    }
    // The outline primitive wants its start repeated as the closing point, which the count leaves
    // out: a count of 4 is followed by five pairs. The final 0.0 is the rotation.
    AppendScaled(line, firstX, scale, ",");
    AppendScaled(line, firstY, scale, ",0.0*");
    return true;
}

void AppendExposure(std::string& line, const char* code, const std::vector<std::string_view>& f) {
    line += code;
    // The exposure is written as an integer, so a field reading 1.0 comes out as 1.
    AppendInteger(line, RoundEven(NumberOr0(f, 1)));
}

void AppendValues(std::string& line, const std::vector<std::string_view>& f, size_t first, size_t count,
                  double scale) {
    // Each value brings its own leading comma, so neither the exposure before it nor the caller
    // adds one.
    for (size_t k = first; k < first + count; ++k)
        line += ',', AppendScaled(line, NumberOr0(f, k), scale, "");
}

} // namespace

void TGerberExportLogic::WriteCustomMacro(TGerberTextFile& F, std::string_view Body, int32_t, double Scale) {
    // Each pass cuts one item off at its star. Text after the last star is not an item and is not
    // written.
    for (size_t star = Body.find('*'); star != std::string_view::npos; star = Body.find('*')) {
        const std::string_view item = Body.substr(0, star);
        Body.remove_prefix(star + 1);
        if (item.empty() || (item.front() != '0' && item.front() != '1' && item.front() != '3')) continue;
        const std::vector<std::string_view> f = MacroFields(item);
        std::string line;
        if (item.front() == '0') {
            if (!AppendOutline(line, f, Scale)) return;
        } else if (item.front() == '1') {
            AppendExposure(line, "1,", f);
            // Fields 2 to 4 are the circle's diameter and centre. A line takes fields 2 to 6, its
            // width, start and end, and then a fixed rotation of 0.0.
            AppendValues(line, f, 2, 3, Scale);
            line += '*';
        } else {
            AppendExposure(line, "20,", f);
            AppendValues(line, f, 2, 5, Scale);
            line += ",0.0*";
        }
        F.WriteLine(line);
    }
}

} // namespace dialogs
