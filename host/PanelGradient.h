#pragma once
// The colours of the workspace panel's background gradient: button face at the top, a
// warmed button shadow at the bottom.
#include "platform/win/WinTypes.h"

namespace host {

// A grey shadow (red within 3 of green and of blue) becomes a light warm grey; any other
// colour stays as it is.
win::COLORREF PanelGradientEndColor(win::COLORREF buttonShadow);
void GetPanelGradientColors(win::COLORREF& startColor, win::COLORREF& endColor);

} // namespace host
