#pragma once
// Monitors and the screen. Out of the box there is one primary monitor of 1920 x 1080 whose
// work area leaves 40 pixels at the bottom for the task bar; tests configure others.
// - Monitor handles are 1, 2, ... in the order of the configuration; the primary monitor is the
//   one marked so, else the first.
// - MonitorFromRect picks the monitor that shares the largest area with the rectangle (the
//   first such in order on a tie). When none shares any, MONITOR_DEFAULTTONULL answers 0,
//   MONITOR_DEFAULTTOPRIMARY the primary monitor and MONITOR_DEFAULTTONEAREST the monitor at
//   the smallest distance (the first on a tie). MonitorFromPoint is the same for the point's
//   one-pixel rectangle, MonitorFromWindow for the window's screen rectangle (a handle that is
//   not a window answers by the flag as if nothing were shared). A rectangle without area
//   (a window of no size) counts as its top-left pixel.
// - The screen size (SM_CXSCREEN, SM_CYSCREEN) is the primary monitor's size; the virtual
//   screen is the bounding rectangle of all monitors.
#include "platform/win/WinTypes.h"

#include <vector>

namespace win {

inline constexpr DWORD MONITOR_DEFAULTTONULL = 0;
inline constexpr DWORD MONITOR_DEFAULTTOPRIMARY = 1;
inline constexpr DWORD MONITOR_DEFAULTTONEAREST = 2;
inline constexpr DWORD MONITORINFOF_PRIMARY = 1;

struct TMonitorInfo {
    TRect rcMonitor{};
    TRect rcWork{};
    DWORD dwFlags = 0; // MONITORINFOF_PRIMARY
};

HMONITOR MonitorFromRect(const TRect& rect, DWORD flags);
HMONITOR MonitorFromPoint(TPoint point, DWORD flags);
HMONITOR MonitorFromWindow(HWND hwnd, DWORD flags);
BOOL GetMonitorInfo(HMONITOR monitor, TMonitorInfo* info);
int32_t GetMonitorCount();

// Tests: replace the monitors (an empty list restores the default one), or restore the default.
void SetMonitors(const std::vector<TMonitorInfo>& monitors);
void ResetMonitors();

} // namespace win
