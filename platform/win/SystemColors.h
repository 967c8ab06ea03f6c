#pragma once
// System colours by the platform's COLOR_ numbers, with fixed default values (the platform's
// classic scheme) so that drawing is the same on every machine. A number without a colour
// answers 0 (black).
#include "platform/win/WinTypes.h"

namespace win {

// clang-format off
inline constexpr int32_t COLOR_SCROLLBAR               = 0;
inline constexpr int32_t COLOR_BACKGROUND              = 1;
inline constexpr int32_t COLOR_DESKTOP                 = 1;
inline constexpr int32_t COLOR_ACTIVECAPTION           = 2;
inline constexpr int32_t COLOR_INACTIVECAPTION         = 3;
inline constexpr int32_t COLOR_MENU                    = 4;
inline constexpr int32_t COLOR_WINDOW                  = 5;
inline constexpr int32_t COLOR_WINDOWFRAME             = 6;
inline constexpr int32_t COLOR_MENUTEXT                = 7;
inline constexpr int32_t COLOR_WINDOWTEXT              = 8;
inline constexpr int32_t COLOR_CAPTIONTEXT             = 9;
inline constexpr int32_t COLOR_ACTIVEBORDER            = 10;
inline constexpr int32_t COLOR_INACTIVEBORDER          = 11;
inline constexpr int32_t COLOR_APPWORKSPACE            = 12;
inline constexpr int32_t COLOR_HIGHLIGHT               = 13;
inline constexpr int32_t COLOR_HIGHLIGHTTEXT           = 14;
inline constexpr int32_t COLOR_BTNFACE                 = 15;
inline constexpr int32_t COLOR_3DFACE                  = 15;
inline constexpr int32_t COLOR_BTNSHADOW               = 16;
inline constexpr int32_t COLOR_3DSHADOW                = 16;
inline constexpr int32_t COLOR_GRAYTEXT                = 17;
inline constexpr int32_t COLOR_BTNTEXT                 = 18;
inline constexpr int32_t COLOR_INACTIVECAPTIONTEXT     = 19;
inline constexpr int32_t COLOR_BTNHIGHLIGHT            = 20;
inline constexpr int32_t COLOR_3DHIGHLIGHT             = 20;
inline constexpr int32_t COLOR_3DDKSHADOW              = 21;
inline constexpr int32_t COLOR_3DLIGHT                 = 22;
inline constexpr int32_t COLOR_INFOTEXT                = 23;
inline constexpr int32_t COLOR_INFOBK                  = 24;
inline constexpr int32_t COLOR_HOTLIGHT                = 26;
inline constexpr int32_t COLOR_GRADIENTACTIVECAPTION   = 27;
inline constexpr int32_t COLOR_GRADIENTINACTIVECAPTION = 28;
inline constexpr int32_t COLOR_MENUHILIGHT             = 29;
inline constexpr int32_t COLOR_MENUBAR                 = 30;
// clang-format on

COLORREF GetSysColor(int32_t index);

} // namespace win
