#pragma once
// Where the platform's message box puts its icon, text and buttons, from the average
// character size of its font. Buttons are numbered as the box's button table (0 Yes, 1 No,
// 2 OK, 3 Cancel, 4 Abort, 5 Retry, 6 Ignore, 7 All, 8 NoToAll, 9 YesToAll, 10 Help) and a
// set of them is a bit mask over those numbers.
#include "platform/gdi/GdiTypes.h"

#include <string_view>
#include <vector>

namespace host {

inline constexpr int32_t kMessageButtonCount = 11;
inline constexpr int32_t kMessageIconSize = 32;
inline constexpr int32_t kNoMessageButton = -1;

struct TMessageButtonPlace {
    int32_t Button = 0;
    win::TRect Bounds{};
};

struct THostMessageLayout {
    win::TSize AverageChar{};
    int32_t HorzMargin = 0, VertMargin = 0, HorzSpacing = 0, VertSpacing = 0;
    int32_t ButtonWidth = 0, ButtonHeight = 0, ButtonSpacing = 0;
    win::TRect IconBounds{}; // empty without an icon
    win::TRect TextBounds{};
    std::vector<TMessageButtonPlace> Buttons; // in table order
    int32_t DefaultButton = kNoMessageButton;
    int32_t CancelButton = kNoMessageButton;
    int32_t ClientWidth = 0, ClientHeight = 0;
};

// The text is measured word-wrapped in half the screen's width, tabs expanded, "&" taken as
// a prefix (so "&&" shows one "&").
THostMessageLayout LayOutHostMessage(std::string_view text, bool withIcon, uint32_t buttons,
                                     const gdi::TLogFont& font, int32_t screenWidth);

} // namespace host
