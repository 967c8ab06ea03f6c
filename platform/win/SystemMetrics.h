#pragma once
// System metrics by the platform's SM_ numbers, with fixed values (the platform's classic
// metrics at 96 dots per inch); the screen figures come from the monitors (Monitors.h). A
// number without a metric answers 0.
#include "platform/win/WinTypes.h"

namespace win {

// clang-format off
inline constexpr int32_t SM_CXSCREEN         = 0;
inline constexpr int32_t SM_CYSCREEN         = 1;
inline constexpr int32_t SM_CXVSCROLL        = 2;
inline constexpr int32_t SM_CYHSCROLL        = 3;
inline constexpr int32_t SM_CYCAPTION        = 4;
inline constexpr int32_t SM_CXBORDER         = 5;
inline constexpr int32_t SM_CYBORDER         = 6;
inline constexpr int32_t SM_CXDLGFRAME       = 7;
inline constexpr int32_t SM_CXFIXEDFRAME     = 7;
inline constexpr int32_t SM_CYDLGFRAME       = 8;
inline constexpr int32_t SM_CYFIXEDFRAME     = 8;
inline constexpr int32_t SM_CYVTHUMB         = 9;
inline constexpr int32_t SM_CXHTHUMB         = 10;
inline constexpr int32_t SM_CXICON           = 11;
inline constexpr int32_t SM_CYICON           = 12;
inline constexpr int32_t SM_CXCURSOR         = 13;
inline constexpr int32_t SM_CYCURSOR         = 14;
inline constexpr int32_t SM_CYMENU           = 15;
inline constexpr int32_t SM_CXFULLSCREEN     = 16;
inline constexpr int32_t SM_CYFULLSCREEN     = 17;
inline constexpr int32_t SM_MOUSEPRESENT     = 19;
inline constexpr int32_t SM_CYVSCROLL        = 20;
inline constexpr int32_t SM_CXHSCROLL        = 21;
inline constexpr int32_t SM_SWAPBUTTON       = 23;
inline constexpr int32_t SM_CXMIN            = 28;
inline constexpr int32_t SM_CYMIN            = 29;
inline constexpr int32_t SM_CXSIZE           = 30;
inline constexpr int32_t SM_CYSIZE           = 31;
inline constexpr int32_t SM_CXFRAME          = 32;
inline constexpr int32_t SM_CXSIZEFRAME      = 32;
inline constexpr int32_t SM_CYFRAME          = 33;
inline constexpr int32_t SM_CYSIZEFRAME      = 33;
inline constexpr int32_t SM_CXDOUBLECLK      = 36;
inline constexpr int32_t SM_CYDOUBLECLK      = 37;
inline constexpr int32_t SM_CXEDGE           = 45;
inline constexpr int32_t SM_CYEDGE           = 46;
inline constexpr int32_t SM_CXSMICON         = 49;
inline constexpr int32_t SM_CYSMICON         = 50;
inline constexpr int32_t SM_CYSMCAPTION      = 51;
inline constexpr int32_t SM_CXDRAG           = 68;
inline constexpr int32_t SM_CYDRAG           = 69;
inline constexpr int32_t SM_MOUSEWHEELPRESENT = 75;
inline constexpr int32_t SM_XVIRTUALSCREEN   = 76;
inline constexpr int32_t SM_YVIRTUALSCREEN   = 77;
inline constexpr int32_t SM_CXVIRTUALSCREEN  = 78;
inline constexpr int32_t SM_CYVIRTUALSCREEN  = 79;
inline constexpr int32_t SM_CMONITORS        = 80;
// clang-format on

int32_t GetSystemMetrics(int32_t index);

// The double-click time in milliseconds (500, the platform's default).
UINT GetDoubleClickTime();

} // namespace win
