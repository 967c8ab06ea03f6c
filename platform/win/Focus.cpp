/*
 * Keeps the focused window and the active top-level window, and sends the messages that go with a
 * change. Both setters store the new handle before sending, so a handler sees the new state and
 * may change it again. SetFocus activates the window's top-level window first when that differs.
 */
#include "platform/win/Focus.h"

#include "platform/win/Messages.h"
#include "platform/win/Window.h"
#include "platform/win/detail/WindowNotices.h"
#include "platform/win/detail/WindowTable.h"

namespace win {
namespace {

HWND Focused = 0;
HWND Active = 0;

bool CanTakeFocus(HWND hwnd) {
    return IsWindowVisible(hwnd) && IsWindowEnabledWithParents(hwnd);
}

} // namespace

HWND SetFocus(HWND hwnd) {
    if (hwnd != 0 && !CanTakeFocus(hwnd)) return 0;
    if (hwnd == Focused) return Focused;
    if (hwnd != 0 && GetTopLevelWindow(hwnd) != Active) {
        SetActiveWindow(hwnd);
        // Handlers of the activation messages may have hidden, disabled or destroyed the window,
        // so it is checked again.
        if (!CanTakeFocus(hwnd)) return 0;
    }
    HWND old = Focused;
    Focused = hwnd;
    if (old != 0) SendMessage(old, WM_KILLFOCUS, hwnd, 0);
    if (hwnd != 0 && Focused == hwnd) SendMessage(hwnd, WM_SETFOCUS, old, 0);
    return old;
}

HWND GetFocus() {
    return Focused;
}

HWND SetActiveWindow(HWND hwnd) {
    if (hwnd != 0 && !IsWindow(hwnd)) return 0;
    HWND top = GetTopLevelWindow(hwnd);
    if (top == Active) return Active;
    HWND old = Active;
    Active = top;
    if (old != 0) SendMessage(old, WM_ACTIVATE, WA_INACTIVE, top);
    // Skipped when the old window's handler activated another window meanwhile.
    if (top != 0 && Active == top) SendMessage(top, WM_ACTIVATE, WA_ACTIVE, old);
    return old;
}

HWND GetActiveWindow() {
    return Active;
}

HWND GetTopLevelWindow(HWND hwnd) {
    detail::TWindowEntry* e = detail::FindWindowEntry(hwnd);
    while (e && e->Parent != 0) e = detail::FindWindowEntry(e->Parent);
    // A parent without an entry ends the walk at null, which answers 0.
    return e ? e->Handle : 0;
}

namespace detail {

void TakeFocusFromTree(HWND root) {
    if (Focused != 0 && IsInTree(root, Focused)) SetFocus(0);
}

void ForgetFocusOf(HWND hwnd) {
    // Clears the handles without sending messages, unlike TakeFocusFromTree.
    if (Focused == hwnd) Focused = 0;
    if (Active == hwnd) Active = 0;
}

} // namespace detail
} // namespace win
