#pragma once
// What the window code tells the other concerns when a window is hidden, disabled or
// destroyed, so that nothing keeps pointing at it.
#include "platform/win/WinTypes.h"

namespace win::detail {

// The focus leaves the tree of root (WM_KILLFOCUS with 0) when it lies there.
void TakeFocusFromTree(HWND root);
// The capture leaves the tree of root, after WM_CANCELMODE when cancelMode is set.
void TakeCaptureFromTree(HWND root, bool cancelMode);
// The caret goes when its owner lies in the tree of root.
void TakeCaretFromTree(HWND root);
// A window's handle is about to die: forget it everywhere without messages.
void ForgetWindow(HWND hwnd);

// Each concern's part of ForgetWindow.
void ForgetFocusOf(HWND hwnd);
void ForgetCaptureOf(HWND hwnd);
void ForgetCaretOf(HWND hwnd);
void KillTimersOf(HWND hwnd);
void DropPostedMessagesOf(HWND hwnd);

} // namespace win::detail
