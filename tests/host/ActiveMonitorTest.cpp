/*
 * Checks that the monitor holding the active window is the one found, and that a box of a given
 * size is placed in its middle.
 */
#include "host/ActiveMonitor.h"
#include "platform/win/Focus.h"
#include "platform/win/Monitors.h"
#include "platform/win/Window.h"
#include "platform/win/WindowStyles.h"

#include <gtest/gtest.h>

using namespace host;

TEST(ActiveMonitor, CentresOnTheMonitorOfTheActiveWindow) {
    // The second monitor starts above the first, so its top is negative.
    win::SetMonitors({{win::Rect(0, 0, 1920, 1080), win::Rect(0, 0, 1920, 1040), win::MONITORINFOF_PRIMARY},
                      {win::Rect(1920, -200, 3200, 824), win::Rect(1920, -200, 3200, 824), 0}});
    win::TCreateParams params;
    params.Style = win::WS_OVERLAPPEDWINDOW | win::WS_VISIBLE;
    // Left edge 2000 lies between 1920 and 3200, on the second monitor.
    params.Bounds = win::Bounds(2000, 0, 400, 300);
    win::HWND window = win::CreateWindowEx(params);
    ASSERT_NE(window, 0);
    win::SetActiveWindow(window);

    std::optional<win::TRect> monitor = ActiveMonitorRect();
    ASSERT_TRUE(monitor);
    EXPECT_EQ(*monitor, win::Rect(1920, -200, 3200, 824));
    EXPECT_EQ(PlaceOnMonitor(*monitor, 301, 201),
              (win::TPoint{(1920 + 3200 - 301) / 2, (-200 + 824 - 201) / 2}));
    // (-200 + 824 - 625) / 2 is -0.5, which rounds towards zero.
    EXPECT_EQ(PlaceOnMonitor(*monitor, 300, 625).Y, 0);
    // The last argument replaces the divisor 2: 424 / 3 gives 141, higher than the middle.
    EXPECT_EQ(PlaceOnMonitor(*monitor, 300, 200, 3).Y, (-200 + 824 - 200) / 3);

    win::DestroyWindow(window);
    // Later tests must not inherit these monitors.
    win::ResetMonitors();
}
