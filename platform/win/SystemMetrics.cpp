/*
 * Answers metrics from two sources. Screen, work area and virtual screen sizes are computed from
 * the monitor list on each call and nothing is kept here, while the other sizes and flags come
 * from a fixed table. GetSystemMetrics tries the computed cases first and searches the table only
 * when none matches.
 */
#include "platform/win/SystemMetrics.h"

#include "platform/win/Monitors.h"

#include <algorithm>

namespace win {
namespace {

struct TMetric {
    int32_t Index;
    int32_t Value;
};

// clang-format off
constexpr TMetric kFixed[] = {
    {SM_CXVSCROLL, 16}, {SM_CYHSCROLL, 16}, {SM_CYCAPTION, 19}, {SM_CXBORDER, 1}, {SM_CYBORDER, 1},
    {SM_CXDLGFRAME, 3}, {SM_CYDLGFRAME, 3}, {SM_CYVTHUMB, 16}, {SM_CXHTHUMB, 16}, {SM_CXICON, 32},
    {SM_CYICON, 32}, {SM_CXCURSOR, 32}, {SM_CYCURSOR, 32}, {SM_CYMENU, 19}, {SM_MOUSEPRESENT, 1},
    {SM_CYVSCROLL, 16}, {SM_CXHSCROLL, 16}, {SM_SWAPBUTTON, 0}, {SM_CXMIN, 112}, {SM_CYMIN, 27},
    {SM_CXSIZE, 18}, {SM_CYSIZE, 18}, {SM_CXFRAME, 4}, {SM_CYFRAME, 4}, {SM_CXDOUBLECLK, 4},
    {SM_CYDOUBLECLK, 4}, {SM_CXEDGE, 2}, {SM_CYEDGE, 2}, {SM_CXSMICON, 16}, {SM_CYSMICON, 16},
    {SM_CYSMCAPTION, 15}, {SM_CXDRAG, 4}, {SM_CYDRAG, 4}, {SM_MOUSEWHEELPRESENT, 1},
};
// clang-format on

TMonitorInfo PrimaryMonitor() {
    TMonitorInfo info;
    GetMonitorInfo(MonitorFromPoint(TPoint{}, MONITOR_DEFAULTTOPRIMARY), &info);
    return info;
}

// Handles are tried from 1 upwards and the first one refused ends the walk, so the result depends
// on handles without gaps. Monitors at (0, 0, 1920, 1080) and (-1280, 0, 0, 1024) give (-1280, 0,
// 1920, 1080), which is 3200 wide.
TRect VirtualScreen() {
    TMonitorInfo info;
    GetMonitorInfo(1, &info);
    TRect r = info.rcMonitor;
    for (HMONITOR m = 2; GetMonitorInfo(m, &info); ++m) {
        r = Rect(std::min(r.Left, info.rcMonitor.Left), std::min(r.Top, info.rcMonitor.Top),
                 std::max(r.Right, info.rcMonitor.Right), std::max(r.Bottom, info.rcMonitor.Bottom));
    }
    return r;
}

} // namespace

int32_t GetSystemMetrics(int32_t index) {
    switch (index) {
    case SM_CXSCREEN:
        return PrimaryMonitor().rcMonitor.Width();
    case SM_CYSCREEN:
        return PrimaryMonitor().rcMonitor.Height();
    case SM_CXFULLSCREEN:
        return PrimaryMonitor().rcWork.Width();
    case SM_CYFULLSCREEN:
        // The inner call finds the caption height in the table: a work area 1040 high gives 1040 -
        // 19 = 1021.
        return PrimaryMonitor().rcWork.Height() - GetSystemMetrics(SM_CYCAPTION);
    case SM_XVIRTUALSCREEN:
        return VirtualScreen().Left;
    case SM_YVIRTUALSCREEN:
        return VirtualScreen().Top;
    case SM_CXVIRTUALSCREEN:
        return VirtualScreen().Width();
    case SM_CYVIRTUALSCREEN:
        return VirtualScreen().Height();
    case SM_CMONITORS:
        return GetMonitorCount();
    default:
        break;
    }
    auto it = std::find_if(std::begin(kFixed), std::end(kFixed),
                           [index](const TMetric& m) { return m.Index == index; });
    // An index in neither source gives 0, which a caller can't tell from a real 0 such as that of
    // SM_SWAPBUTTON.
    return it == std::end(kFixed) ? 0 : it->Value;
}

UINT GetDoubleClickTime() {
    return 500;
}

} // namespace win
