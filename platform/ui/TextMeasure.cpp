#include "platform/ui/TextMeasure.h"

#include <algorithm>

namespace ui {

// TODO(ui): the font metrics of platform/gdi once its drawing library is in.
namespace {
int32_t LineHeight(const TFont& font) {
    return -font.Height() + (-font.Height() + 3) / 7;
}
int32_t CharWidth(const TFont& font) {
    return std::max(1, (13 * LineHeight(font) + 16) / 32);
}
} // namespace

TSize TextExtent(const TFont& font, std::string_view text) {
    return TSize{int32_t(text.size()) * CharWidth(font), LineHeight(font)};
}

int32_t TextHeight(const TFont& font) {
    return LineHeight(font);
}

TSize WrappedTextExtent(const TFont& font, std::string_view text, int32_t width) {
    int32_t perLine = std::max(1, width / CharWidth(font));
    int32_t lines = std::max<int32_t>(1, (int32_t(text.size()) + perLine - 1) / perLine);
    int32_t w = std::min<int32_t>(int32_t(text.size()), perLine) * CharWidth(font);
    return TSize{w, lines * LineHeight(font)};
}

} // namespace ui
