#pragma once
// The keyboard focus and the active window.
//
// Focus rules:
// - SetFocus gives the focus only to a window that is visible and enabled together with all
//   its parents (IsWindowVisible and IsWindowEnabledWithParents); otherwise nothing changes and
//   it answers 0. SetFocus(0) takes the focus away.
// - It answers the window that had the focus before. Setting the focus to the window that has
//   it sends nothing.
// - On a change the focus moves first (GetFocus already answers the new window), then the old
//   window gets WM_KILLFOCUS with the new one (0 if none) in WPARAM, then the new window gets
//   WM_SETFOCUS with the old one (0 if none), unless a WM_KILLFOCUS handler moved the focus
//   elsewhere meanwhile.
// - Giving the focus to a window of another top-level window first activates that top-level
//   window (SetActiveWindow).
// - Hiding, disabling or destroying a window takes the focus from its tree (Window.h).
//
// Active window: one top-level window at a time. SetActiveWindow sends WM_ACTIVATE with
// WA_INACTIVE (LPARAM the new window) to the old one, then WM_ACTIVATE with WA_ACTIVE (LPARAM
// the old window) to the new one; given a child it activates the child's top-level window.
#include "platform/win/WinTypes.h"

namespace win {

inline constexpr WPARAM WA_INACTIVE = 0;
inline constexpr WPARAM WA_ACTIVE = 1;
inline constexpr WPARAM WA_CLICKACTIVE = 2;

HWND SetFocus(HWND hwnd);
HWND GetFocus();

HWND SetActiveWindow(HWND hwnd);
HWND GetActiveWindow();

// The top-level window a window belongs to (itself when top-level), 0 for no window.
HWND GetTopLevelWindow(HWND hwnd);

} // namespace win
