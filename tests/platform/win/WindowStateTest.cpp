/*
 * Checks the visible and enabled state of windows in a tree, the messages sent when it changes,
 * and what becomes of focus and capture. A window's own flags and those of its parents are tested
 * apart, because some queries look at the whole chain and others at the window alone. The later
 * tests read the fixture's log after clearing it, so that creation and setup messages don't count.
 */
#include "WindowFixture.h"

#include "platform/win/Capture.h"
#include "platform/win/Messages.h"

namespace wintest {
namespace {

using WindowState = TWindowTest;

TEST_F(WindowState, AWindowIsVisibleAndEnabledOnlyWithItsParents) {
    struct Case {
        DWORD TopStyle;
        DWORD ChildStyle;
        bool Visible;
        bool OwnEnabled;
        bool EnabledWithParents;
    };
    // Visibility depends on the parents, but IsWindowEnabled looks at the window's own flag: under
    // a disabled top window the child still counts as enabled, and only IsWindowEnabledWithParents
    // says no. The middle window makes the walk go further than the direct parent.
    const Case cases[] = {
        {WS_VISIBLE, WS_VISIBLE, true, true, true},
        {0, WS_VISIBLE, false, true, true},
        {WS_VISIBLE, 0, false, true, true},
        {WS_VISIBLE | WS_DISABLED, WS_VISIBLE, true, true, false},
        {WS_VISIBLE, WS_VISIBLE | WS_DISABLED, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.TopStyle << " " << c.ChildStyle);
        HWND top = Make(0, Bounds(0, 0, 100, 100), c.TopStyle);
        HWND middle = Make(top, Bounds(0, 0, 50, 50));
        HWND child = Make(middle, Bounds(0, 0, 10, 10), c.ChildStyle);
        EXPECT_EQ(IsWindowVisible(child) != 0, c.Visible);
        EXPECT_EQ(IsWindowEnabled(child) != 0, c.OwnEnabled);
        EXPECT_EQ(IsWindowEnabledWithParents(child) != 0, c.EnabledWithParents);
        DestroyWindow(top);
    }
}

TEST_F(WindowState, ShowAndEnableSendTheirMessageOnlyOnAChange) {
    HWND h = Make(0, Bounds(0, 0, 10, 10));
    Log.clear();
    // The two functions answer the earlier state in opposite senses: ShowWindow says whether the
    // window was visible, EnableWindow whether it was disabled. Of the eight calls four change
    // something, and those are the four messages expected below.
    EXPECT_TRUE(ShowWindow(h, SW_SHOW)); // was visible already
    EXPECT_TRUE(ShowWindow(h, SW_HIDE));
    EXPECT_FALSE(ShowWindow(h, SW_HIDE));
    EXPECT_FALSE(ShowWindow(h, SW_SHOWNORMAL));
    EXPECT_FALSE(EnableWindow(h, True)); // was enabled
    EXPECT_FALSE(EnableWindow(h, False));
    EXPECT_TRUE(EnableWindow(h, False)); // answers that it was disabled
    EXPECT_TRUE(EnableWindow(h, True));
    EXPECT_EQ(Logged({WM_SHOWWINDOW, WM_ENABLE}), (std::vector<TLogged>{
                                                      {h, WM_SHOWWINDOW, False, 0},
                                                      {h, WM_SHOWWINDOW, True, 0},
                                                      {h, WM_ENABLE, False, 0},
                                                      {h, WM_ENABLE, True, 0},
                                                  }));
}

TEST_F(WindowState, HidingOrDisablingTakesFocusAndCaptureFromTheTree) {
    struct Case {
        const char* Name;
        std::function<void(HWND)> Act;
    };
    const Case cases[] = {
        {"hide", [](HWND h) { ShowWindow(h, SW_HIDE); }},
        {"disable", [](HWND h) { EnableWindow(h, False); }},
        {"destroy", [](HWND h) { DestroyWindow(h); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        HWND top = Make(0, Bounds(0, 0, 100, 100));
        HWND panel = Make(top, Bounds(0, 0, 50, 50));
        HWND edit = Make(panel, Bounds(0, 0, 10, 10));
        SetFocus(edit);
        ASSERT_EQ(GetFocus(), edit);
        SetCapture(edit);
        Log.clear();
        // The action hits the panel while its child holds focus and capture, so the whole subtree
        // has to be searched. Focus goes to no window rather than to a parent, which is why
        // WM_KILLFOCUS carries 0 as the window receiving it.
        c.Act(panel);
        EXPECT_EQ(GetFocus(), 0);
        EXPECT_EQ(GetCapture(), 0);
        auto kill = Logged({WM_KILLFOCUS});
        ASSERT_EQ(kill.size(), 1u);
        EXPECT_EQ(kill[0], (TLogged{edit, WM_KILLFOCUS, 0, 0}));
        EXPECT_EQ(Logged({WM_CAPTURECHANGED}).size(), 1u);
        DestroyWindow(top);
    }
}

} // namespace
} // namespace wintest
