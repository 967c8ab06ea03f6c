#pragma once
// The 50-colour palette of the colour picker and of the default layer colours, numbered 1 to
// 50 row by row in a grid of 10 columns (number = row * 10 + column + 1).
#include "platform/win/WinTypes.h"

#include <array>
#include <cstdint>

namespace dialogs {

inline constexpr int32_t kPaletteColumns = 10;
inline constexpr int32_t kPaletteRows = 5;

inline constexpr std::array<win::COLORREF, kPaletteColumns* kPaletteRows> LayerColorPalette = {
    0x0000FF, 0x00FF00, 0xFFFF00, 0xFF0000, 0xFF00FF, 0x00FFFF, 0xC0C0C0, 0x000080, 0x008000, 0x808000,
    0x800000, 0x800080, 0x008080, 0x808080, 0x8080FF, 0x80FFFF, 0x80FF80, 0x80FF00, 0xFFFF80, 0xFF8000,
    0xC080FF, 0xFF80FF, 0x00FF80, 0x40FF00, 0xC08000, 0xC08080, 0x404080, 0x4080FF, 0x804000, 0xFF8080,
    0x400080, 0x8000FF, 0x0080FF, 0x408000, 0xA00000, 0xFF0080, 0x000040, 0x004080, 0x004000, 0x404000,
    0x400000, 0x400040, 0x800040, 0x000000, 0x408080, 0x808040, 0xF3F0CF, 0x666DFD, 0x8BC6C9, 0xE2A7C4,
};

// The palette number of a grid cell.
inline constexpr int32_t PaletteNumber(int32_t row, int32_t column) {
    return row * kPaletteColumns + column + 1;
}

} // namespace dialogs
