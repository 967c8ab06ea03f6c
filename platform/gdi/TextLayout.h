#pragma once
// The lines of DrawText: line breaks, "&" prefixes, tabs and word breaks, as DeviceContext.h
// describes them, measured with the fixed font metrics.
#include "platform/gdi/GdiTypes.h"

#include <string>
#include <string_view>
#include <vector>

namespace gdi {

struct TextLine {
    std::string Text;              // as drawn: prefixes removed, tabs as blanks
    std::vector<int32_t> Advances; // one per character of Text
    int32_t Underline = -1;        // the character a prefix underlines, or -1
    int32_t Width = 0;             // without the blanks that end the line
};

// Always at least one line (an empty text is one empty line).
std::vector<TextLine> LayoutText(std::string_view text, const TLogFont& font, UINT format, int32_t width);

} // namespace gdi
