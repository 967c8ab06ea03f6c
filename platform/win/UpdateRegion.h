#pragma once
// What a window has to repaint. The update area is kept as one rectangle in client
// coordinates (the union of what was invalidated) with a flag asking for the background to be
// erased. WM_PAINT is made by the message queue for a visible window while it has an update
// area (MessageQueue.h); the painting code (BeginPaint of the drawing library) reads the area
// and validates it.
#include "platform/win/WinTypes.h"

namespace win {

// rect nullptr: the whole client area. An invalidation outside the client area is cut to it;
// an empty one does nothing. erase is kept once asked for, until validation.
BOOL InvalidateRect(HWND hwnd, const TRect* rect, BOOL erase);
// rect nullptr: everything; otherwise the update area keeps only what the bounding rectangle
// of the rest covers (one rectangle is all it holds).
BOOL ValidateRect(HWND hwnd, const TRect* rect);
// Answers whether there is an update area and gives it (empty when there is none).
BOOL GetUpdateRect(HWND hwnd, TRect* rect);
// Answers whether the pending update asks for the background to be erased.
BOOL GetUpdateErase(HWND hwnd);
// Sends WM_PAINT at once when the window has an update area; answers False for no window.
BOOL UpdateWindow(HWND hwnd);

} // namespace win
