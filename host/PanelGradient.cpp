/*
 * Turns the system's button colours into the two ends of a gradient, masking each to its 24 colour
 * bits first.
 */
#include "host/PanelGradient.h"

#include "platform/win/SystemColors.h"

#include <cstdlib>

namespace host {
namespace {

constexpr int kLightestGrey = 150;

} // namespace

win::COLORREF PanelGradientEndColor(win::COLORREF buttonShadow) {
    int red = win::GetRValue(buttonShadow), green = win::GetGValue(buttonShadow),
        blue = win::GetBValue(buttonShadow);
    if (std::abs(red - green) >= 4 || std::abs(red - blue) >= 4) return buttonShadow;
    int grey = (red + green + blue) / 3;
    // A shadow of 128, 128, 128 averages 128, is lifted to 150 and ends as 154, 150, 143.
    if (grey < kLightestGrey) grey = kLightestGrey;
    return win::RGB(uint8_t((grey + 4) & 0xFF), uint8_t(grey), uint8_t(grey - 7));
}

void GetPanelGradientColors(win::COLORREF& startColor, win::COLORREF& endColor) {
    startColor = win::GetSysColor(win::COLOR_BTNFACE) & 0xFFFFFF;
    endColor = PanelGradientEndColor(win::GetSysColor(win::COLOR_BTNSHADOW) & 0xFFFFFF);
}

} // namespace host
