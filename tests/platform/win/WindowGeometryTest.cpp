/*
 * Checks window geometry: client areas carved out of the frame, coordinate mapping through nested
 * parents, the messages and repaints a move causes, and hit testing. The tests build windows with
 * the fixture's helper, act on them through the platform functions, and compare the answers with
 * worked rectangles. Where messages matter, the fixture's log is emptied just before the action,
 * so that it holds what the action sent. A handler set in OnMessage answers a message itself by
 * returning true and lets it go on to the default by returning false.
 */
#include "WindowFixture.h"

#include "platform/win/Messages.h"
#include "platform/win/UpdateRegion.h"

namespace wintest {
namespace {

using WindowGeometry = TWindowTest;

TEST_F(WindowGeometry, ClientAreaFollowsTheStyles) {
    struct Case {
        DWORD Style;
        DWORD ExStyle;
        TRect Client; // in the window's own coordinates
    };
    // With a 200 by 100 window the frame can be read straight off the rectangles. A caption row is
    // 3 of frame plus 19 of title, so the client starts at 22; the tool window's title is 15,
    // hence 18. The overlapped style has a frame of 4, giving 4 + 19 = 23. Edges add up: border 1
    // plus static edge 1 is 2. Scroll bars take 16 from the right and bottom, leaving 184 by 84.
    const Case cases[] = {
        {0, 0, Rect(0, 0, 200, 100)},
        {WS_BORDER, 0, Rect(1, 1, 199, 99)},
        {WS_DLGFRAME, 0, Rect(3, 3, 197, 97)},
        {WS_THICKFRAME | WS_BORDER, 0, Rect(4, 4, 196, 96)},
        {WS_CAPTION, 0, Rect(3, 22, 197, 97)},
        {WS_CAPTION, WS_EX_TOOLWINDOW, Rect(3, 18, 197, 97)},
        {WS_OVERLAPPEDWINDOW, 0, Rect(4, 23, 196, 96)},
        {0, WS_EX_CLIENTEDGE, Rect(2, 2, 198, 98)},
        {WS_BORDER, WS_EX_STATICEDGE, Rect(2, 2, 198, 98)},
        {WS_VSCROLL | WS_HSCROLL, 0, Rect(0, 0, 184, 84)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.Style << " " << c.ExStyle);
        TCreateParams p;
        p.Style = c.Style;
        p.ExStyle = c.ExStyle;
        p.Bounds = Bounds(50, 60, 200, 100);
        HWND h = CreateWindowEx(p);
        TRect client, window;
        GetClientRect(h, &client);
        GetWindowRect(h, &window);
        // GetClientRect answers a rectangle starting at zero, so it proves the size alone; the
        // position inside the frame needs the ClientToScreen check below. For the plain caption
        // row that origin is (50 + 3, 60 + 22) = (53, 82).
        EXPECT_EQ(client, Rect(0, 0, c.Client.Width(), c.Client.Height()));
        TPoint origin{0, 0};
        ClientToScreen(h, &origin);
        EXPECT_EQ(origin, (TPoint{window.Left + c.Client.Left, window.Top + c.Client.Top}));
        DestroyWindow(h);
    }
}

TEST_F(WindowGeometry, AFrameLargerThanTheWindowLeavesAnEmptyClientArea) {
    // The frame needs 4 + 4 = 8 across and 23 + 4 = 27 down, more than the 5 by 10 available.
    // Plain subtraction would give -3 by -17; both sides have to stop at zero.
    HWND h = Make(0, Bounds(0, 0, 5, 10), WS_VISIBLE | WS_OVERLAPPEDWINDOW);
    TRect client;
    GetClientRect(h, &client);
    EXPECT_EQ(client, Rect(0, 0, 0, 0));
}

TEST_F(WindowGeometry, AProcedureCanAnswerItsOwnClientArea) {
    OnMessage = [](HWND, UINT m, WPARAM, LPARAM l, LRESULT&) {
        if (m != WM_NCCALCSIZE) return false;
        // LParam carries the address of the proposed rectangle, and the handler shrinks it in
        // place. Returning true keeps the default frame calculation out, so the client is 50 - 10
        // = 40 wide and 50 - 5 = 45 high.
        auto* r = reinterpret_cast<TRect*>(l);
        r->Left += 10;
        r->Bottom -= 5;
        return true;
    };
    HWND h = Make(0, Bounds(100, 100, 50, 50));
    TRect client;
    GetClientRect(h, &client);
    EXPECT_EQ(client, Rect(0, 0, 40, 45));
}

TEST_F(WindowGeometry, ChildrenSitInTheirParentsClientArea) {
    HWND top = Make(0, Bounds(100, 50, 300, 200), WS_VISIBLE | WS_CAPTION); // client at (103, 72)
    HWND panel = Make(top, Bounds(10, 20, 100, 80), WS_VISIBLE | WS_BORDER);
    HWND button = Make(panel, Bounds(5, 6, 30, 10));
    TRect r;
    GetWindowRect(button, &r);
    // Each level adds the parent's client origin, the window's own offset and its border: 103 + 10
    // + 1 + 5 = 119 and 72 + 20 + 1 + 6 = 99. GetWindowBounds, by contrast, answers relative to
    // the parent's client area and gives back the numbers used at creation.
    EXPECT_EQ(r, Bounds(103 + 10 + 1 + 5, 72 + 20 + 1 + 6, 30, 10));
    GetWindowBounds(button, &r);
    EXPECT_EQ(r, Bounds(5, 6, 30, 10));

    TPoint p{0, 0};
    ClientToScreen(button, &p);
    EXPECT_EQ(p, (TPoint{119, 99}));
    ScreenToClient(button, &p);
    EXPECT_EQ(p, (TPoint{0, 0}));

    TPoint points[2] = {{1, 2}, {3, 4}};
    // The button's client origin lies at (119 - 103, 99 - 72) = (16, 27) in the top window's
    // client area, so (1, 2) becomes (17, 29). The result packs that shift, x in the low word and
    // y in the high word. A target of 0 stands for the screen.
    int32_t delta = MapWindowPoints(button, top, points, 2);
    EXPECT_EQ(points[0], (TPoint{17, 29}));
    EXPECT_EQ(points[1], (TPoint{19, 31}));
    EXPECT_EQ(delta, int32_t(MAKELPARAM(16, 27)));
    TPoint toScreen{0, 0};
    MapWindowPoints(button, 0, &toScreen, 1);
    EXPECT_EQ(toScreen, (TPoint{119, 99}));
}

TEST_F(WindowGeometry, MovingSendsOnlyWhatChanged) {
    HWND top = Make(0, Bounds(0, 0, 300, 300));
    HWND h = Make(top, Bounds(10, 10, 50, 50));
    struct Case {
        TRect To;
        std::vector<UINT> Messages;
    };
    // The cases run on one window and build on each other: each starts where the one before left
    // it, so their order matters. A call that changes nothing still sends WM_WINDOWPOSCHANGED,
    // while WM_NCCALCSIZE comes with a new size and not with a mere move.
    const Case cases[] = {
        {Bounds(10, 10, 50, 50), {WM_WINDOWPOSCHANGED}},
        {Bounds(20, 10, 50, 50), {WM_WINDOWPOSCHANGED, WM_MOVE}},
        {Bounds(20, 10, 60, 50), {WM_NCCALCSIZE, WM_WINDOWPOSCHANGED, WM_SIZE}},
        {Bounds(0, 0, 1, 2), {WM_NCCALCSIZE, WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.To.Left);
        Log.clear();
        EXPECT_TRUE(MoveWindow(h, c.To.Left, c.To.Top, c.To.Width(), c.To.Height(), True));
        std::vector<UINT> seen;
        for (const TLogged& l : Log) seen.push_back(l.Message);
        EXPECT_EQ(seen, c.Messages);
        TRect r;
        GetWindowBounds(h, &r);
        EXPECT_EQ(r, c.To);
    }
    Log.clear();
    MoveWindow(h, 3, 4, 7, 8, True);
    // The window has no frame, so the client size in WM_SIZE equals the 7 by 8 asked for, and
    // WM_MOVE carries the position in the parent's client coordinates.
    EXPECT_EQ(Logged({WM_MOVE})[0].LParam, MAKELPARAM(3, 4));
    EXPECT_EQ(Logged({WM_SIZE})[0].LParam, MAKELPARAM(7, 8));
}

TEST_F(WindowGeometry, SizesAreNeverNegativeAndMovesRepaint) {
    HWND h = Make(0, Bounds(0, 0, 50, 50));
    // Emptying the update region first makes sure that what is found later comes from the moves.
    ValidateRect(h, nullptr);
    MoveWindow(h, 5, 5, -10, -1, True);
    TRect r;
    GetWindowRect(h, &r);
    EXPECT_EQ(r, Bounds(5, 5, 0, 0));
    MoveWindow(h, 5, 5, 40, 30, True);
    EXPECT_TRUE(GetUpdateRect(h, &r));
    EXPECT_EQ(r, Rect(0, 0, 40, 30));
    ValidateRect(h, nullptr);
    // The size stays the same and repainting is turned off, so a move by one pixel must leave
    // nothing to paint.
    MoveWindow(h, 6, 5, 40, 30, False);
    EXPECT_FALSE(GetUpdateRect(h, &r));
}

TEST_F(WindowGeometry, WindowFromPointFindsTheDeepestVisibleEnabledWindow) {
    HWND top = Make(0, Bounds(0, 0, 200, 200));
    HWND panel = Make(top, Bounds(10, 10, 100, 100));
    HWND button = Make(panel, Bounds(10, 10, 20, 20));
    HWND hidden = Make(panel, Bounds(50, 50, 20, 20), 0);
    HWND disabled = Make(panel, Bounds(50, 10, 20, 20), WS_VISIBLE | WS_DISABLED);
    HWND over = Make(0, Bounds(150, 150, 100, 100));
    struct Case {
        TPoint At;
        HWND Expected;
    };
    // The button covers 20 to 40 on the screen both ways, since 10 + 10 = 20, and so takes (25,
    // 25). Hidden and disabled children let the point fall through to the panel. At (160, 160)
    // both top-level windows overlap, and the one created first wins; (220, 220) lies outside it
    // and reaches the other. A point over no window gives 0.
    const Case cases[] = {
        {{25, 25}, button}, {{5, 5}, top},     {{65, 65}, panel}, // the hidden child is not hit
        {{65, 25}, panel},  {{160, 160}, top}, {{220, 220}, over}, {{500, 500}, 0},
    };
    (void)hidden;
    (void)disabled;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.At.X << "," << c.At.Y);
        EXPECT_EQ(WindowFromPoint(c.At), c.Expected);
    }
}

} // namespace
} // namespace wintest
