#pragma once
// The mouse capture: one window at a time receives the mouse messages.
// - SetCapture answers the window that had the capture; a window that loses it (to another
//   window, by ReleaseCapture, or when it is hidden, disabled or destroyed) gets
//   WM_CAPTURECHANGED with the window taking it (0 if none) in LPARAM. Setting the capture to
//   the window that has it sends nothing. SetCapture of a handle that is not a window does
//   nothing and answers 0.
// - ReleaseCapture without a capture does nothing and answers True.
#include "platform/win/WinTypes.h"

namespace win {

HWND SetCapture(HWND hwnd);
BOOL ReleaseCapture();
HWND GetCapture();

} // namespace win
