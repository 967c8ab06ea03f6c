#include "platform/win/SystemColors.h"

#include <array>
#include <cstddef>

namespace win {
namespace {

// clang-format off
constexpr std::array<COLORREF, 31> kColors = {
    RGB(212, 208, 200), // COLOR_SCROLLBAR
    RGB( 58, 110, 165), // COLOR_BACKGROUND
    RGB( 10,  36, 106), // COLOR_ACTIVECAPTION
    RGB(128, 128, 128), // COLOR_INACTIVECAPTION
    RGB(212, 208, 200), // COLOR_MENU
    RGB(255, 255, 255), // COLOR_WINDOW
    RGB(  0,   0,   0), // COLOR_WINDOWFRAME
    RGB(  0,   0,   0), // COLOR_MENUTEXT
    RGB(  0,   0,   0), // COLOR_WINDOWTEXT
    RGB(255, 255, 255), // COLOR_CAPTIONTEXT
    RGB(212, 208, 200), // COLOR_ACTIVEBORDER
    RGB(212, 208, 200), // COLOR_INACTIVEBORDER
    RGB(128, 128, 128), // COLOR_APPWORKSPACE
    RGB( 10,  36, 106), // COLOR_HIGHLIGHT
    RGB(255, 255, 255), // COLOR_HIGHLIGHTTEXT
    RGB(212, 208, 200), // COLOR_BTNFACE
    RGB(128, 128, 128), // COLOR_BTNSHADOW
    RGB(128, 128, 128), // COLOR_GRAYTEXT
    RGB(  0,   0,   0), // COLOR_BTNTEXT
    RGB(212, 208, 200), // COLOR_INACTIVECAPTIONTEXT
    RGB(255, 255, 255), // COLOR_BTNHIGHLIGHT
    RGB( 64,  64,  64), // COLOR_3DDKSHADOW
    RGB(212, 208, 200), // COLOR_3DLIGHT
    RGB(  0,   0,   0), // COLOR_INFOTEXT
    RGB(255, 255, 225), // COLOR_INFOBK
    RGB(  0,   0,   0), // 25 has no colour
    RGB(  0,   0, 128), // COLOR_HOTLIGHT
    RGB(166, 202, 240), // COLOR_GRADIENTACTIVECAPTION
    RGB(192, 192, 192), // COLOR_GRADIENTINACTIVECAPTION
    RGB( 10,  36, 106), // COLOR_MENUHILIGHT
    RGB(212, 208, 200), // COLOR_MENUBAR
};
// clang-format on

} // namespace

COLORREF GetSysColor(int32_t index) {
    if (index < 0 || size_t(index) >= kColors.size()) return 0;
    return kColors[size_t(index)];
}

} // namespace win
