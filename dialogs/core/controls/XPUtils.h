#pragma once
// Helpers shared by the owner-drawn controls: integer bounds and one line of text.
#include "platform/ui/Canvas.h"

#include <cstdint>
#include <string_view>

namespace dialogs {

inline int32_t IntMin(int32_t a, int32_t b) {
    return a < b ? a : b;
}
inline int32_t IntMax(int32_t a, int32_t b) {
    return a > b ? a : b;
}

// The alignments of DrawTextLine.
inline constexpr int32_t kAlignLeft = 0;
inline constexpr int32_t kAlignRight = 1;
inline constexpr int32_t kAlignCenter = 2;

// One line of text in the rectangle, vertically centred, in the colour (a system colour is
// looked up) and the font, on a transparent background. "&" underlines the next character
// ("&&" draws one). The canvas's font and brush style are as they were afterwards.
void DrawTextLine(ui::TCanvas& Canvas, const ui::TRect& Rect, std::string_view Text, int32_t Alignment,
                  ui::TColor Colour, const ui::TFont& Font);

} // namespace dialogs
