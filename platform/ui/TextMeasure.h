#pragma once
// Text measured with a control's font, as the platform's fixed font metrics give it, for
// controls that size themselves to their text.
#include "platform/ui/GraphicsObjects.h"

#include <string_view>

namespace ui {

// The extent of one line, "&" prefixes not counted.
TSize TextExtent(const TFont& font, std::string_view text);
int32_t TextHeight(const TFont& font);
// The size of the text broken into lines no wider than width (word breaks).
TSize WrappedTextExtent(const TFont& font, std::string_view text, int32_t width);

} // namespace ui
