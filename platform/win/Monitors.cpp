/*
 * Answers which monitor a rectangle, point or window belongs to, from a list that tests can
 * replace. A handle is the list index plus one, which leaves 0 for "none". Lookups go by largest
 * shared area first, and the caller's flag decides when nothing overlaps. The list is kept
 * non-empty, and Best relies on that.
 */
#include "platform/win/Monitors.h"

#include "platform/win/Window.h"

#include <algorithm>
#include <cstdint>

namespace win {
namespace {

std::vector<TMonitorInfo> DefaultMonitors() {
    return {TMonitorInfo{Rect(0, 0, 1920, 1080), Rect(0, 0, 1920, 1040), MONITORINFOF_PRIMARY}};
}

std::vector<TMonitorInfo> Monitors = DefaultMonitors();

int64_t SharedArea(const TRect& a, const TRect& b) {
    int64_t w = int64_t(std::min(a.Right, b.Right)) - std::max(a.Left, b.Left);
    int64_t h = int64_t(std::min(a.Bottom, b.Bottom)) - std::max(a.Top, b.Top);
    // Both sides must be positive: for rectangles apart in both directions, two negative sides
    // would multiply to a positive area.
    return w > 0 && h > 0 ? w * h : 0;
}

// Squared distance between the nearest pixels of the two rectangles.
int64_t Distance(const TRect& a, const TRect& b) {
    // Right is exclusive, hence the -1: from a monitor ending at 1920 to a rectangle starting
    // there is 1920 - 1919 = 1. Overlapping spans give 0.
    int64_t dx = std::max<int64_t>({0, int64_t(b.Left) - (a.Right - 1), int64_t(a.Left) - (b.Right - 1)});
    int64_t dy = std::max<int64_t>({0, int64_t(b.Top) - (a.Bottom - 1), int64_t(a.Top) - (b.Bottom - 1)});
    return dx * dx + dy * dy;
}

HMONITOR Primary() {
    for (size_t i = 0; i < Monitors.size(); ++i) {
        if (Monitors[i].dwFlags & MONITORINFOF_PRIMARY) return HMONITOR(i + 1);
    }
    return 1;
}

// The first monitor with the best score (largest for shared area, smallest for distance).
template <class Score, class Better> HMONITOR Best(Score score, Better better) {
    size_t best = 0;
    for (size_t i = 1; i < Monitors.size(); ++i) {
        // A strict comparison keeps the earlier monitor on a tie.
        if (better(score(Monitors[i].rcMonitor), score(Monitors[best].rcMonitor))) best = i;
    }
    return HMONITOR(best + 1);
}

HMONITOR ByFlag(const TRect& rect, DWORD flags) {
    if (flags == MONITOR_DEFAULTTOPRIMARY) return Primary();
    if (flags == MONITOR_DEFAULTTONEAREST)
        return Best([&](const TRect& m) { return Distance(rect, m); }, std::less<int64_t>());
    return 0;
}

} // namespace

HMONITOR MonitorFromRect(const TRect& rect, DWORD flags) {
    // An empty rectangle shares no area with anything, so it is treated as the one pixel at its
    // top left corner.
    TRect r = rect.IsEmpty() ? Bounds(rect.Left, rect.Top, 1, 1) : rect;
    HMONITOR best = Best([&](const TRect& m) { return SharedArea(r, m); }, std::greater<int64_t>());
    if (SharedArea(r, Monitors[size_t(best - 1)].rcMonitor) > 0) return best;
    return ByFlag(r, flags);
}

HMONITOR MonitorFromPoint(TPoint point, DWORD flags) {
    return MonitorFromRect(Bounds(point.X, point.Y, 1, 1), flags);
}

HMONITOR MonitorFromWindow(HWND hwnd, DWORD flags) {
    TRect r;
    if (!GetWindowRect(hwnd, &r)) return ByFlag(TRect{}, flags);
    return MonitorFromRect(r, flags);
}

BOOL GetMonitorInfo(HMONITOR monitor, TMonitorInfo* info) {
    if (!info || monitor < 1 || size_t(monitor) > Monitors.size()) return False;
    *info = Monitors[size_t(monitor - 1)];
    return True;
}

int32_t GetMonitorCount() {
    return int32_t(Monitors.size());
}

void SetMonitors(const std::vector<TMonitorInfo>& monitors) {
    // An empty list brings back the default monitor.
    Monitors = monitors.empty() ? DefaultMonitors() : monitors;
}

void ResetMonitors() {
    Monitors = DefaultMonitors();
}

} // namespace win
