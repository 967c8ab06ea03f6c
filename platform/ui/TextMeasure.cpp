/*
 * Turns a control's font into the drawing library's font record and asks that library for widths
 * and heights. The measuring functions all go through LogFontOf, so an attribute left out there
 * would be missing from each result.
 */
#include "platform/ui/TextMeasure.h"

#include "platform/gdi/FontMetrics.h"
#include "platform/gdi/TextLayout.h"

#include <algorithm>

namespace ui {

gdi::TLogFont LogFontOf(const TFont& font) {
    gdi::TLogFont f;
    f.lfHeight = font.Height();
    f.lfWeight = (font.Style() & fsBold) ? gdi::FW_BOLD : gdi::FW_NORMAL;
    f.lfItalic = (font.Style() & fsItalic) != 0;
    f.lfUnderline = (font.Style() & fsUnderline) != 0;
    f.lfStrikeOut = (font.Style() & fsStrikeOut) != 0;
    f.lfFaceName = font.Name();
    return f;
}

int32_t TextHeight(const TFont& font) {
    return gdi::FontTextMetric(LogFontOf(font)).tmHeight;
}

TSize TextExtent(const TFont& font, std::string_view text) {
    gdi::TLogFont f = LogFontOf(font);
    return TSize{gdi::FontTextWidth(f, text), gdi::FontTextMetric(f).tmHeight};
}

TSize WrappedTextExtent(const TFont& font, std::string_view text, int32_t width) {
    gdi::TLogFont f = LogFontOf(font);
    auto lines = gdi::LayoutText(text, f, gdi::DT_WORDBREAK | gdi::DT_EXPANDTABS | gdi::DT_NOPREFIX, width);
    int32_t widest = 0;
    for (const auto& line : lines) widest = std::max(widest, line.Width);
    // Each line counts one font height, so three lines of 13 give 39, and no lines give a size of
    // zero.
    return TSize{widest, int32_t(lines.size()) * gdi::FontTextMetric(f).tmHeight};
}

} // namespace ui
