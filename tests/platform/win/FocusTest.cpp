/*
 * Checks how the keyboard focus and the active window move, and which messages go out in which
 * order. The tests build small window trees with the fixture, call SetFocus or SetActiveWindow,
 * and compare the return value, the state afterwards and the log. Two of them set OnMessage to
 * look at or change the focus while a message is being delivered.
 */
#include "WindowFixture.h"

#include "platform/win/Messages.h"

namespace wintest {
namespace {

using Focus = TWindowTest;

TEST_F(Focus, MovingTheFocusTellsBothWindowsAboutTheOther) {
    HWND top = Make(0, Bounds(0, 0, 100, 100));
    HWND a = Make(top, Bounds(0, 0, 10, 10));
    HWND b = Make(top, Bounds(20, 0, 10, 10));
    SetFocus(a);
    HWND focusDuringKill = 0;
    OnMessage = [&](HWND, UINT m, WPARAM, LPARAM, LRESULT&) {
        // Records the focus as seen from inside the handler: it is already b when a hears of its
        // loss.
        if (m == WM_KILLFOCUS) focusDuringKill = GetFocus();
        return false;
    };
    Log.clear();
    EXPECT_EQ(SetFocus(b), a);
    EXPECT_EQ(GetFocus(), b);
    EXPECT_EQ(focusDuringKill, b);
    // The third value is the other window: a is told of b, and b is told of a.
    EXPECT_EQ(Logged({WM_KILLFOCUS, WM_SETFOCUS}),
              (std::vector<TLogged>{{a, WM_KILLFOCUS, b, 0}, {b, WM_SETFOCUS, a, 0}}));

    Log.clear();
    EXPECT_EQ(SetFocus(b), b); // already there: nothing sent
    EXPECT_TRUE(Log.empty());
    // Focus to 0 clears it, so one window loses it and nobody receives WM_SETFOCUS.
    EXPECT_EQ(SetFocus(0), b);
    EXPECT_EQ(Logged(), (std::vector<TLogged>{{b, WM_KILLFOCUS, 0, 0}}));
}

TEST_F(Focus, OnlyAVisibleEnabledWindowWithVisibleEnabledParentsTakesIt) {
    struct Case {
        const char* Name;
        DWORD ParentStyle;
        DWORD Style;
        bool Takes;
    };
    const Case cases[] = {
        {"shown and enabled", WS_VISIBLE, WS_VISIBLE, true},
        {"hidden", WS_VISIBLE, 0, false},
        {"disabled", WS_VISIBLE, WS_VISIBLE | WS_DISABLED, false},
        {"parent hidden", 0, WS_VISIBLE, false},
        {"parent disabled", WS_VISIBLE | WS_DISABLED, WS_VISIBLE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        HWND top = Make(0, Bounds(0, 0, 100, 100));
        HWND holder = Make(top, Bounds(0, 0, 10, 10));
        // Gives the focus a known place first, so a refusal can be told from a success: on refusal
        // SetFocus returns 0 and holder keeps the focus, on success it returns holder.
        SetFocus(holder);
        HWND parent = Make(top, Bounds(0, 0, 50, 50), c.ParentStyle);
        HWND h = Make(parent, Bounds(0, 0, 10, 10), c.Style);
        Log.clear();
        EXPECT_EQ(SetFocus(h), c.Takes ? holder : 0);
        EXPECT_EQ(GetFocus(), c.Takes ? h : holder);
        if (!c.Takes) {
            EXPECT_TRUE(Log.empty());
        }
        // Takes the tree down, so the next case does not start with a focused window from this
        // one.
        DestroyWindow(top);
    }
    EXPECT_EQ(SetFocus(424242), 0);
}

TEST_F(Focus, AKillFocusHandlerThatMovesTheFocusWins) {
    HWND top = Make(0, Bounds(0, 0, 100, 100));
    HWND a = Make(top, Bounds(0, 0, 10, 10));
    HWND b = Make(top, Bounds(20, 0, 10, 10));
    HWND c = Make(top, Bounds(40, 0, 10, 10));
    SetFocus(a);
    OnMessage = [&](HWND h, UINT m, WPARAM, LPARAM, LRESULT&) {
        // Runs inside SetFocus(b). The check for a keeps the handler from moving the focus again
        // when the inner call sends WM_KILLFOCUS to another window.
        if (h == a && m == WM_KILLFOCUS) SetFocus(c);
        return false;
    };
    Log.clear();
    SetFocus(b);
    EXPECT_EQ(GetFocus(), c);
    // b must get no WM_SETFOCUS, so the outer call has to notice that the focus moved on while a
    // was being told.
    EXPECT_TRUE(Logged({WM_SETFOCUS}).size() == 1 && Logged({WM_SETFOCUS})[0].Window == c);
}

TEST_F(Focus, FocusInAnotherTopLevelWindowActivatesIt) {
    HWND one = Make(0, Bounds(0, 0, 100, 100));
    HWND two = Make(0, Bounds(0, 0, 100, 100));
    HWND editOne = Make(one, Bounds(0, 0, 10, 10));
    HWND editTwo = Make(two, Bounds(0, 0, 10, 10));
    SetFocus(editOne);
    EXPECT_EQ(GetActiveWindow(), one);
    Log.clear();
    SetFocus(editTwo);
    EXPECT_EQ(GetActiveWindow(), two);
    // Activation comes first, the old window before the new one, and the focus pair follows. The
    // last value of WM_ACTIVATE is the other top-level window.
    EXPECT_EQ(Logged({WM_ACTIVATE, WM_KILLFOCUS, WM_SETFOCUS}), (std::vector<TLogged>{
                                                                    {one, WM_ACTIVATE, WA_INACTIVE, two},
                                                                    {two, WM_ACTIVATE, WA_ACTIVE, one},
                                                                    {editOne, WM_KILLFOCUS, editTwo, 0},
                                                                    {editTwo, WM_SETFOCUS, editOne, 0},
                                                                }));
    EXPECT_EQ(SetActiveWindow(editOne), two); // a child stands for its top-level window
    EXPECT_EQ(GetActiveWindow(), one);
    // Destroying the active window leaves none active, although two still exists.
    DestroyWindow(one);
    EXPECT_EQ(GetActiveWindow(), 0);
}

} // namespace
} // namespace wintest
