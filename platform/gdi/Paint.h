#pragma once
// Painting a window in answer to WM_PAINT: the window's update area (platform/win) opens and
// closes a paint on a device context that the caller made for the window's client area.
#include "platform/gdi/DeviceContext.h"
#include "platform/win/WinTypes.h"

namespace gdi {

struct TPaintStruct {
    HDC hdc = 0;
    BOOL fErase = win::False; // the background is to be erased first
    TRect rcPaint{};          // the update area in client coordinates; empty when there is none
};

// Fills the paint structure, clips the context to the update area (nothing is drawn when there
// is none) and validates the window, so that no further WM_PAINT comes for what was asked.
// Call it before changing the context's mapping. False for no window or no structure.
BOOL BeginPaint(win::HWND hwnd, DeviceContext& dc, TPaintStruct* paint);
// Ends the paint; the context stays the caller's. False for no window.
BOOL EndPaint(win::HWND hwnd, const TPaintStruct* paint);

} // namespace gdi
