#pragma once
// Fills a rectangle top to bottom in 256 bands from one colour to another.
#include "platform/gdi/GdiTypes.h"

namespace host {

void FillVerticalGradient(gdi::HDC dc, const win::TRect& rect, win::COLORREF fromColor,
                          win::COLORREF toColor);

} // namespace host
