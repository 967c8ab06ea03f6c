/*
 * Keeps the timers of all windows in one list and makes WM_TIMER messages from it on demand.
 * SetTimer adds or replaces entries, FindTimerMessage picks the one to fire, and KillTimer and
 * KillTimersOf remove them. The list has no lock, so these calls belong on one thread.
 */
#include "platform/win/Timers.h"

#include "platform/win/Clock.h"
#include "platform/win/Input.h"
#include "platform/win/Window.h"
#include "platform/win/detail/PendingMessages.h"
#include "platform/win/detail/WindowNotices.h"

#include <algorithm>
#include <vector>

namespace win {
namespace {

struct TTimer {
    HWND Window = 0;
    uintptr_t Id = 0;
    UINT Interval = 0;
    uint64_t Due = 0;
};

// In the order they were set, which breaks ties between timers due at the same moment.
std::vector<TTimer> Timers;

// The iterator holds only until the list next grows or shrinks.
auto FindTimer(HWND hwnd, uintptr_t id) {
    return std::find_if(Timers.begin(), Timers.end(),
                        [&](const TTimer& t) { return t.Window == hwnd && t.Id == id; });
}

} // namespace

uintptr_t SetTimer(HWND hwnd, uintptr_t id, UINT interval) {
    if (!IsWindow(hwnd)) return 0;
    interval = std::max(interval, USER_TIMER_MINIMUM);
    auto it = FindTimer(hwnd, id);
    // The interval was raised to the minimum before this test, so asking for 5 on a timer running
    // at 10 counts as unchanged.
    if (it != Timers.end() && it->Interval == interval) return id;
    uint64_t due = GetTickCount64() + interval;
    // Overwriting in place keeps the timer's rank among ties; erasing and adding it again would
    // put it last.
    if (it != Timers.end())
        *it = TTimer{hwnd, id, interval, due};
    else
        Timers.push_back(TTimer{hwnd, id, interval, due});
    return id;
}

BOOL KillTimer(HWND hwnd, uintptr_t id) {
    auto it = FindTimer(hwnd, id);
    if (it == Timers.end()) return False;
    Timers.erase(it);
    return True;
}

bool IsTimerRunning(HWND hwnd, uintptr_t id) {
    return FindTimer(hwnd, id) != Timers.end();
}

namespace detail {

bool FindTimerMessage(HWND filter, bool remove, TMsg& msg) {
    uint64_t now = GetTickCount64();
    auto due = Timers.end();
    for (auto it = Timers.begin(); it != Timers.end(); ++it) {
        bool passes = filter == 0 || it->Window == filter;
        // The strict comparison lets the timer set first win when two are due at the same moment.
        if (passes && it->Due <= now && (due == Timers.end() || it->Due < due->Due)) due = it;
    }
    if (due == Timers.end()) return false;
    msg = TMsg{due->Window, WM_TIMER, WPARAM(due->Id), 0, DWORD(now), {}};
    GetCursorPos(&msg.pt);
    // With an interval of 100, a timer due at 1000 but taken at 1350 is next due at 1450, not
    // 1400.
    if (remove) due->Due = now + due->Interval;
    return true;
}

void KillTimersOf(HWND hwnd) {
    std::erase_if(Timers, [hwnd](const TTimer& t) { return t.Window == hwnd; });
}

} // namespace detail
} // namespace win
