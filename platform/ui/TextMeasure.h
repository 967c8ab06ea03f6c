#pragma once
// Text measured with a control's font, by the drawing library's fixed metrics, for controls
// that size themselves to their text.
#include "platform/gdi/GdiTypes.h"
#include "platform/ui/GraphicsObjects.h"

#include <string_view>

namespace ui {

// What the drawing library makes of a font.
gdi::TLogFont LogFontOf(const TFont& font);
// The extent of one line, taken as it stands ("&" counts as a character).
TSize TextExtent(const TFont& font, std::string_view text);
int32_t TextHeight(const TFont& font);
// The size of the text broken into lines no wider than width (word breaks), as DrawText
// lays it out: the widest line and the height of all lines.
TSize WrappedTextExtent(const TFont& font, std::string_view text, int32_t width);

} // namespace ui
