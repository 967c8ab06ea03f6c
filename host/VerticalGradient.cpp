/*
 * Paints the gradient as a stack of solid strips, each starting where the one before it ended, and
 * does nothing for an unknown device context.
 */
#include "host/VerticalGradient.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/win/MathRules.h"

namespace host {
namespace {

constexpr int32_t kBands = 256;

uint8_t Channel(uint8_t from, uint8_t to, int32_t band) {
    // Band 0 gives exactly the first colour and band 255 the second. The signed difference lets a
    // channel fall: from 200 to 100, band 51 gives 200 - 20 = 180.
    return static_cast<uint8_t>(from + win::MulDiv(band, int32_t(to) - int32_t(from), kBands - 1));
}

} // namespace

void FillVerticalGradient(gdi::HDC dc, const win::TRect& rect, win::COLORREF fromColor,
                          win::COLORREF toColor) {
    gdi::DeviceContext* context = gdi::FindDC(dc);
    if (context == nullptr) return;
    int32_t top = rect.Top;
    for (int32_t band = 0; band < kBands; ++band) {
        // Measured from the rectangle's top each time, so rounding does not add up and the last
        // band ends at the bottom edge.
        int32_t bottom = rect.Top + win::MulDiv(band + 1, rect.Height(), kBands);
        win::COLORREF color = win::RGB(Channel(win::GetRValue(fromColor), win::GetRValue(toColor), band),
                                       Channel(win::GetGValue(fromColor), win::GetGValue(toColor), band),
                                       Channel(win::GetBValue(fromColor), win::GetBValue(toColor), band));
        gdi::HBRUSH brush = gdi::CreateSolidBrush(color);
        context->FillRect(win::Rect(rect.Left, top, rect.Right, bottom), brush);
        gdi::DeleteObject(brush);
        top = bottom;
    }
}

} // namespace host
