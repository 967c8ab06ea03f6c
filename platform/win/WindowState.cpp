// Visible and enabled state.
#include "platform/win/Messages.h"
#include "platform/win/UpdateRegion.h"
#include "platform/win/Window.h"
#include "platform/win/detail/WindowNotices.h"
#include "platform/win/detail/WindowTable.h"

namespace win {
using detail::FindWindowEntry;
using detail::TWindowEntry;

namespace {

// True when the window and every parent have the bit set (want) or clear (!want).
bool HoldsUpTheTree(HWND hwnd, DWORD bit, bool want) {
    TWindowEntry* e = FindWindowEntry(hwnd);
    // An unknown handle must fail here; the loop alone would run zero times and answer true.
    if (!e) return false;
    for (; e; e = FindWindowEntry(e->Parent)) {
        if (((e->Style & bit) != 0) != want) return false;
    }
    return true;
}

void SetStyleBit(HWND hwnd, DWORD bit, bool on) {
    if (TWindowEntry* e = FindWindowEntry(hwnd)) e->Style = on ? (e->Style | bit) : (e->Style & ~bit);
}

} // namespace

// Any command except SW_HIDE shows the window. The result is the previous visibility, and a call
// that changes nothing sends no message.
BOOL ShowWindow(HWND hwnd, int32_t command) {
    TWindowEntry* e = FindWindowEntry(hwnd);
    if (!e) return False;
    bool wasVisible = (e->Style & WS_VISIBLE) != 0;
    bool show = command != SW_HIDE;
    if (show == wasVisible) return ToBool(wasVisible);
    SendMessage(hwnd, WM_SHOWWINDOW, ToBool(show), 0);
    // Set after WM_SHOWWINDOW, so the handler still sees the old state. SetStyleBit looks the
    // handle up again in case the handler destroyed the window.
    SetStyleBit(hwnd, WS_VISIBLE, show);
    if (show) {
        InvalidateRect(hwnd, nullptr, True);
    } else {
        detail::TakeFocusFromTree(hwnd);
        detail::TakeCaptureFromTree(hwnd, true);
    }
    return ToBool(wasVisible);
}

BOOL IsWindowVisible(HWND hwnd) {
    return ToBool(HoldsUpTheTree(hwnd, WS_VISIBLE, true));
}

// Answers whether the window was disabled before, not whether the call succeeded.
BOOL EnableWindow(HWND hwnd, BOOL enable) {
    TWindowEntry* e = FindWindowEntry(hwnd);
    if (!e) return False;
    bool wasDisabled = (e->Style & WS_DISABLED) != 0;
    bool disable = !enable;
    if (disable == wasDisabled) return ToBool(wasDisabled);
    // Focus and capture leave before the style bit is set, so handlers called on the way still
    // find the window enabled.
    if (disable) {
        detail::TakeFocusFromTree(hwnd);
        detail::TakeCaptureFromTree(hwnd, true);
    }
    SetStyleBit(hwnd, WS_DISABLED, disable);
    SendMessage(hwnd, WM_ENABLE, ToBool(!disable), 0);
    return ToBool(wasDisabled);
}

// Looks at the window's own bit only; a disabled parent does not count here, unlike in
// IsWindowEnabledWithParents.
BOOL IsWindowEnabled(HWND hwnd) {
    TWindowEntry* e = FindWindowEntry(hwnd);
    return ToBool(e && !(e->Style & WS_DISABLED));
}

BOOL IsWindowEnabledWithParents(HWND hwnd) {
    return ToBool(HoldsUpTheTree(hwnd, WS_DISABLED, false));
}

} // namespace win
