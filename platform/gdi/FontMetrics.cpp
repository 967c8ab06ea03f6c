/*
 * Derives text measurements from a logical font by integer arithmetic alone. CellOf turns the
 * requested height into a cell height, which the character widths, the ascent and the descent are
 * then computed from; text width is the plain sum of character widths, without kerning.
 */
#include "platform/gdi/FontMetrics.h"

#include <algorithm>
#include <string_view>

namespace gdi {

namespace {

constexpr int32_t kDefaultCharHeight = 11;
constexpr int32_t kLargestHeight = 32767;

struct Cell {
    int32_t height;
    int32_t internalLeading;
};

Cell CellOf(const TLogFont& font) {
    // Clamping comes before the negation below, which would overflow for the smallest 32-bit
    // value, and it keeps the width products small.
    int32_t height = std::clamp(font.lfHeight, -kLargestHeight, kLargestHeight);
    if (height > 0) return {height, (height + 4) / 8};
    int32_t em = height < 0 ? -height : kDefaultCharHeight;
    int32_t leading = (em + 3) / 7;
    return {em + leading, leading};
}

int32_t UnitsOf(unsigned char c) {
    constexpr std::string_view narrow = "ijlI!|.,:;'`";
    constexpr std::string_view slim = " ftr()[]{}/\\-\"";
    constexpr std::string_view wide = "mwMW@%";
    // The order matters: I, M and W must be found in their lists before the test for capitals
    // would give them 14.
    if (narrow.find(char(c)) != std::string_view::npos) return 6;
    if (slim.find(char(c)) != std::string_view::npos) return 9;
    if (wide.find(char(c)) != std::string_view::npos) return 16;
    if ((c >= 'A' && c <= 'Z') || c == '&') return 14;
    return 13;
}

bool IsBold(const TLogFont& font) {
    return font.lfWeight >= FW_BOLD;
}

} // namespace

int32_t FontCharWidth(const TLogFont& font, unsigned char c) {
    int32_t height = CellOf(font).height;
    // Adding 16 rounds to the nearest pixel. At height 1 a narrow character gives (6 + 16) / 32 =
    // 0, which is raised to 1.
    int32_t width = std::max(1, (UnitsOf(c) * height + 16) / 32);
    return width + (IsBold(font) ? 1 : 0);
}

int32_t FontTextWidth(const TLogFont& font, std::string_view text) {
    int32_t width = 0;
    for (char c : text) width += FontCharWidth(font, static_cast<unsigned char>(c));
    return width;
}

TTextMetric FontTextMetric(const TLogFont& font) {
    Cell cell = CellOf(font);
    TTextMetric tm;
    tm.tmHeight = cell.height;
    tm.tmDescent = (cell.height + 4) / 6;
    // Taken as the remainder, so ascent and descent add up to the height exactly.
    tm.tmAscent = cell.height - tm.tmDescent;
    tm.tmInternalLeading = cell.internalLeading;
    tm.tmExternalLeading = 0;
    tm.tmAveCharWidth = FontCharWidth(font, 'x');
    tm.tmMaxCharWidth = FontCharWidth(font, 'W');
    // A weight of 0 means unspecified and is reported as normal.
    tm.tmWeight = font.lfWeight == 0 ? FW_NORMAL : font.lfWeight;
    tm.tmItalic = font.lfItalic ? 1 : 0;
    tm.tmUnderlined = font.lfUnderline ? 1 : 0;
    tm.tmStruckOut = font.lfStrikeOut ? 1 : 0;
    return tm;
}

} // namespace gdi
