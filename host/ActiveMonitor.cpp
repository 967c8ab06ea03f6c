/*
 * Finds the monitor nearest the active window and computes a window's place on it, moving nothing
 * itself.
 */
#include "host/ActiveMonitor.h"

#include "platform/win/Focus.h"
#include "platform/win/Monitors.h"

namespace host {

std::optional<win::TRect> ActiveMonitorRect() {
    win::HMONITOR monitor = win::MonitorFromWindow(win::GetActiveWindow(), win::MONITOR_DEFAULTTONEAREST);
    win::TMonitorInfo info;
    if (monitor == 0 || !win::GetMonitorInfo(monitor, &info)) return std::nullopt;
    return info.rcMonitor;
}

win::TPoint PlaceOnMonitor(const win::TRect& monitor, int32_t width, int32_t height,
                           int32_t verticalDivisor) {
    // Adding both edges also suits a monitor that does not start at zero: Left 1920, Right 3840
    // and width 400 give 2680.
    return {(monitor.Left + monitor.Right - width) / 2,
            (monitor.Top + monitor.Bottom - height) / verticalDivisor};
}

} // namespace host
