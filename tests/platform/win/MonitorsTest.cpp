/*
 * Checks which monitor a rectangle, a point or a window belongs to, and how the screen metrics
 * follow from the list of monitors. A monitor's handle is its place in the list given to
 * SetMonitors, counted from 1, and 0 means none. The fixture installs two monitors before each
 * test, and the lookups and metrics then answer from that shared list until SetMonitors or
 * ResetMonitors replaces it.
 */
#include "WindowFixture.h"

#include "platform/win/SystemMetrics.h"

namespace wintest {
namespace {

class Monitors : public TWindowTest {
protected:
    // A primary monitor at the origin and a second one to its right, lower and smaller.
    void SetUp() override {
        SetMonitors({
            TMonitorInfo{Rect(0, 0, 1920, 1080), Rect(0, 0, 1920, 1040), MONITORINFOF_PRIMARY},
            TMonitorInfo{Rect(1920, 200, 3200, 1224), Rect(1920, 200, 3200, 1224), 0},
        });
    }
};

TEST_F(Monitors, ChoosesByLargestSharedAreaThenByFlag) {
    struct Case {
        const char* Name;
        TRect Area;
        DWORD Flags;
        HMONITOR Expected;
    };
    // Bounds takes left, top, width and height, while Rect takes the four edges. Bounds(1900, 300,
    // 100, 10) covers x 1900 to 2000, so 20 columns lie on the first monitor and 80 on the second.
    // The flag matters only when nothing is shared. Nearest weighs both axes: the box at (1950,
    // -500) is about 30 right of the first monitor and 490 above it, but 690 above the second.
    const Case cases[] = {
        {"inside the first", Bounds(100, 100, 10, 10), MONITOR_DEFAULTTONULL, 1},
        {"inside the second", Bounds(2000, 300, 10, 10), MONITOR_DEFAULTTONULL, 2},
        {"mostly on the second", Bounds(1900, 300, 100, 10), MONITOR_DEFAULTTONULL, 2},
        {"mostly on the first", Bounds(1850, 300, 100, 10), MONITOR_DEFAULTTONULL, 1},
        {"a tie goes to the first", Bounds(1910, 300, 20, 10), MONITOR_DEFAULTTONULL, 1},
        {"nowhere, null", Bounds(5000, 5000, 10, 10), MONITOR_DEFAULTTONULL, 0},
        {"nowhere, primary", Bounds(5000, 5000, 10, 10), MONITOR_DEFAULTTOPRIMARY, 1},
        {"nowhere, nearest", Bounds(3300, 1000, 10, 10), MONITOR_DEFAULTTONEAREST, 2},
        {"just above the second, nearest", Bounds(2500, 100, 10, 10), MONITOR_DEFAULTTONEAREST, 2},
        {"far above, nearer the first", Bounds(1950, -500, 10, 10), MONITOR_DEFAULTTONEAREST, 1},
        {"left of everything, nearest", Bounds(-500, 500, 10, 10), MONITOR_DEFAULTTONEAREST, 1},
        {"no area counts its corner", Rect(2100, 400, 2100, 400), MONITOR_DEFAULTTONULL, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(MonitorFromRect(c.Area, c.Flags), c.Expected);
    }
    // Right and bottom edges are exclusive: x 1920 is already the second monitor, and 1919 is the
    // last column of the first.
    EXPECT_EQ(MonitorFromPoint(TPoint{1920, 200}, MONITOR_DEFAULTTONULL), 2);
    EXPECT_EQ(MonitorFromPoint(TPoint{1919, 100}, MONITOR_DEFAULTTONULL), 1);
}

TEST_F(Monitors, AWindowIsOnTheMonitorItSharesMostWith) {
    // The form spans x 1800 to 2200: 120 columns on the first monitor, 280 on the second.
    HWND form = Make(0, Bounds(1800, 300, 400, 300));
    EXPECT_EQ(MonitorFromWindow(form, MONITOR_DEFAULTTONULL), 2);
    // A child's bounds are relative to its parent, so -100 lands near x 1700. Taken as screen
    // coordinates they would touch no monitor and answer 0.
    HWND child = Make(form, Bounds(-100, 0, 50, 50));
    EXPECT_EQ(MonitorFromWindow(child, MONITOR_DEFAULTTONULL), 1);
    // With a handle that names no window, the flag alone decides.
    EXPECT_EQ(MonitorFromWindow(999999, MONITOR_DEFAULTTOPRIMARY), 1);
    EXPECT_EQ(MonitorFromWindow(999999, MONITOR_DEFAULTTONULL), 0);
    TMonitorInfo info;
    EXPECT_TRUE(GetMonitorInfo(2, &info));
    EXPECT_EQ(info.rcWork, Rect(1920, 200, 3200, 1224));
    EXPECT_EQ(info.dwFlags, 0u);
    EXPECT_FALSE(GetMonitorInfo(3, &info));
    EXPECT_FALSE(GetMonitorInfo(0, &info));
}

TEST_F(Monitors, ScreenFiguresComeFromTheMonitors) {
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1920);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 1080);
    EXPECT_EQ(GetSystemMetrics(SM_CMONITORS), 2);
    EXPECT_EQ(GetSystemMetrics(SM_XVIRTUALSCREEN), 0);
    // The virtual screen is the box around both monitors, so its height is the second one's bottom
    // edge, 1224, not 1080.
    EXPECT_EQ(GetSystemMetrics(SM_CXVIRTUALSCREEN), 3200);
    EXPECT_EQ(GetSystemMetrics(SM_CYVIRTUALSCREEN), 1224);
    EXPECT_EQ(GetSystemMetrics(SM_CXFULLSCREEN), 1920);
    // Starts from the 1040 rows of the work area, not the monitor's 1080.
    EXPECT_EQ(GetSystemMetrics(SM_CYFULLSCREEN), 1040 - 19);
    ResetMonitors();
    EXPECT_EQ(GetMonitorCount(), 1);
    TMonitorInfo info;
    GetMonitorInfo(1, &info);
    EXPECT_EQ(info.rcMonitor, Rect(0, 0, 1920, 1080));
    EXPECT_EQ(info.rcWork, Rect(0, 0, 1920, 1040));
    EXPECT_EQ(info.dwFlags, MONITORINFOF_PRIMARY);
}

TEST_F(Monitors, ThePrimaryIsTheOneMarkedSo) {
    // The primary is second in the list here, so code that took the first entry would answer 1 and
    // a width of 1280.
    SetMonitors({
        TMonitorInfo{Rect(-1280, 0, 0, 1024), Rect(-1280, 0, 0, 1024), 0},
        TMonitorInfo{Rect(0, 0, 1600, 900), Rect(0, 0, 1600, 860), MONITORINFOF_PRIMARY},
    });
    EXPECT_EQ(MonitorFromPoint(TPoint{-5000, 0}, MONITOR_DEFAULTTOPRIMARY), 2);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1600);
    EXPECT_EQ(GetSystemMetrics(SM_XVIRTUALSCREEN), -1280);
}

} // namespace
} // namespace wintest
