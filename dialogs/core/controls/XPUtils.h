#pragma once
// Helpers shared by the owner-drawn controls: the natural text order and integer bounds.
#include "platform/ui/Canvas.h"

#include <cstdint>
#include <string_view>

namespace dialogs {

// -1, 0 or 1. When both texts hold a digit, blanks are ignored and digit runs compare as numbers
// of their last 8 digits ("Layer2" before "Layer10"); otherwise the texts compare as they are.
// Letters a to z compare without regard to case; all other bytes by their value.
// The order is not transitive for every mix of texts with and without digits, so sort with a
// merge sort (std::stable_sort), which stays in range whatever the comparison answers.
int32_t NaturalCompareText(std::string_view A, std::string_view B);

// The comparison of the fallback branch: ASCII letters folded, bytes unsigned, shorter first.
int32_t CompareTextCI(std::string_view A, std::string_view B);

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
