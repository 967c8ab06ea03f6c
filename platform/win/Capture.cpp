/*
 * Keeps the one window that holds the mouse capture and notifies a window that loses it through
 * SetCapture, ReleaseCapture or TakeCaptureFromTree.
 */
#include "platform/win/Capture.h"

#include "platform/win/Messages.h"
#include "platform/win/Window.h"
#include "platform/win/detail/WindowNotices.h"
#include "platform/win/detail/WindowTable.h"

namespace win {
namespace {

HWND Captured = 0;

// Gives the capture to hwnd (0: nobody) and tells the window that loses it.
HWND MoveCapture(HWND hwnd) {
    HWND old = Captured;
    if (old == hwnd) return old;
    // Changed before the message is sent, so the losing window's handler already sees the new
    // holder.
    Captured = hwnd;
    if (old != 0) SendMessage(old, WM_CAPTURECHANGED, 0, hwnd);
    return old;
}

} // namespace

HWND SetCapture(HWND hwnd) {
    if (!IsWindow(hwnd)) return 0;
    return MoveCapture(hwnd);
}

BOOL ReleaseCapture() {
    MoveCapture(0);
    return True;
}

HWND GetCapture() {
    return Captured;
}

namespace detail {

void TakeCaptureFromTree(HWND root, bool cancelMode) {
    if (Captured == 0 || !IsInTree(root, Captured)) return;
    if (cancelMode) SendMessage(Captured, WM_CANCELMODE, 0, 0);
    // Tested again because the WM_CANCELMODE handler may have released or moved the capture.
    if (Captured != 0 && IsInTree(root, Captured)) MoveCapture(0);
}

void ForgetCaptureOf(HWND hwnd) {
    if (Captured == hwnd) Captured = 0;
}

} // namespace detail
} // namespace win
