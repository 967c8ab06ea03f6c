/*
 * Drops the focus, capture, caret, timers and posted messages of one window.
 */
#include "platform/win/detail/WindowNotices.h"

namespace win::detail {

void ForgetWindow(HWND hwnd) {
    ForgetFocusOf(hwnd);
    ForgetCaptureOf(hwnd);
    ForgetCaretOf(hwnd);
    KillTimersOf(hwnd);
    DropPostedMessagesOf(hwnd);
}

} // namespace win::detail
