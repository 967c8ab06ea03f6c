/*
 * Opens a paint by copying the window's update area into the paint structure and the context's
 * clip, then validates the window; closing a paint only checks its arguments.
 */
#include "platform/gdi/Paint.h"

#include "platform/win/UpdateRegion.h"
#include "platform/win/Window.h"

namespace gdi {

BOOL BeginPaint(win::HWND hwnd, DeviceContext& dc, TPaintStruct* paint) {
    if (paint == nullptr || !win::IsWindow(hwnd)) return win::False;
    TRect update{};
    win::GetUpdateRect(hwnd, &update);
    *paint = TPaintStruct{dc.Handle(), win::ToBool(win::GetUpdateErase(hwnd) != 0), update};
    dc.IntersectClipRect(update.Left, update.Top, update.Right, update.Bottom);
    // Comes after the update area and erase flag are read, since validating the window settles
    // them.
    win::ValidateRect(hwnd, nullptr);
    return win::True;
}

BOOL EndPaint(win::HWND hwnd, const TPaintStruct* paint) {
    return win::ToBool(paint != nullptr && win::IsWindow(hwnd));
}

} // namespace gdi
