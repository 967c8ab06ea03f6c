#pragma once
// Window timers. A timer never interrupts anything: WM_TIMER (WPARAM the timer id, LPARAM 0)
// is made only when PeekMessage or GetMessage finds no posted message (MessageQueue.h), so a
// timer fires only while messages are processed.
// - A timer is due when the clock (Clock.h) has reached its due time; at most one WM_TIMER
//   per timer is made however late it is (periods missed are not caught up). Taking the
//   message out of the queue (PM_REMOVE) sets the next due time to now + interval; a peek with
//   PM_NOREMOVE leaves it due. Of several due timers the earliest due, then the first set,
//   comes first.
// - SetTimer(window, id, interval) starts a timer and answers the id; the interval is at least
//   10 ms (smaller values give 10). Setting a timer that runs already, with the same interval,
//   keeps its schedule (re-enabling does not restart it); with another interval it restarts
//   with the new one. Timers belong to a window: a handle that is not a window, or 0, answers
//   0 and starts nothing.
// - KillTimer stops it (False when there is no such timer); destroying the window kills its
//   timers.
#include "platform/win/WinTypes.h"

namespace win {

inline constexpr UINT USER_TIMER_MINIMUM = 10;

uintptr_t SetTimer(HWND hwnd, uintptr_t id, UINT interval);
BOOL KillTimer(HWND hwnd, uintptr_t id);
// Whether the window has a timer of that id (for tests).
bool IsTimerRunning(HWND hwnd, uintptr_t id);

} // namespace win
