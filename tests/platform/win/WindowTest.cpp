/*
 * Checks the life of a window from creation to destruction, along with handles, sibling order,
 * parents, text, window longs and the default procedure. Many tests hook OnMessage to watch or
 * answer messages, then compare the fixture's log with the exact sequence expected. Handles are
 * plain integers, so a destroyed or invented one can be passed in to see that calls on it fail
 * quietly.
 */
#include "WindowFixture.h"

#include "platform/win/Buffer.h"
#include "platform/win/Messages.h"

namespace wintest {
namespace {

using Window = TWindowTest;

TEST_F(Window, CreationSendsItsMessagesInThePlatformsOrder) {
    HWND parent = Make(0, Bounds(0, 0, 200, 100));
    Log.clear();
    // Starts as true so that the final false shows the handler really ran during WM_CREATE. At
    // that moment the style does not have WS_VISIBLE yet; the window is shown at the end of
    // creation, after its size and position messages.
    bool visibleDuringCreate = true;
    OnMessage = [&](HWND h, UINT m, WPARAM, LPARAM, LRESULT&) {
        if (m == WM_CREATE) visibleDuringCreate = (GetWindowLong(h, GWL_STYLE) & WS_VISIBLE) != 0;
        return false;
    };
    HWND child = Make(parent, Bounds(10, 20, 30, 40));
    ASSERT_NE(child, 0);
    std::vector<UINT> order;
    for (const TLogged& l : Log) order.push_back(l.Message);
    EXPECT_EQ(order,
              (std::vector<UINT>{WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW}));
    EXPECT_FALSE(visibleDuringCreate);
    EXPECT_EQ(Logged({WM_SIZE})[0].LParam, MAKELPARAM(30, 40));
    EXPECT_EQ(Logged({WM_MOVE})[0].LParam, MAKELPARAM(10, 20));
    EXPECT_TRUE(IsWindowVisible(child));
}

TEST_F(Window, ARefusedCreationLeavesNoWindow) {
    struct Case {
        UINT Message;
        LRESULT Answer;
        std::vector<UINT> Seen;
    };
    // Teardown mirrors how far creation got. Refusing WM_NCCREATE leads straight to WM_NCDESTROY,
    // with no WM_DESTROY, because WM_CREATE was not reached; refusing WM_CREATE with -1 brings
    // both.
    const Case cases[] = {
        {WM_NCCREATE, False, {WM_NCCREATE, WM_NCDESTROY}},
        {WM_CREATE, -1, {WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_DESTROY, WM_NCDESTROY}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Message);
        Log.clear();
        OnMessage = [&](HWND, UINT m, WPARAM, LPARAM, LRESULT& result) {
            result = c.Answer;
            return m == c.Message;
        };
        EXPECT_EQ(Make(0, Bounds(0, 0, 10, 10)), 0);
        std::vector<UINT> seen;
        for (const TLogged& l : Log) seen.push_back(l.Message);
        EXPECT_EQ(seen, c.Seen);
        // Creation answered 0, so the log is the one place where the handle of the refused window
        // can still be found.
        EXPECT_FALSE(IsWindow(Log.front().Window));
    }
}

TEST_F(Window, CreationNeedsALiveParent) {
    HWND parent = Make(0, Bounds(0, 0, 10, 10));
    DestroyWindow(parent);
    EXPECT_EQ(Make(parent, Bounds(0, 0, 5, 5)), 0);
    EXPECT_EQ(Make(12345678, Bounds(0, 0, 5, 5)), 0);
}

TEST_F(Window, DestroyGoesParentFirstThenChildrenThenTheParentsLastMessage) {
    HWND top = Make(0, Bounds(0, 0, 100, 100));
    HWND a = Make(top, Bounds(0, 0, 10, 10));
    HWND a1 = Make(a, Bounds(0, 0, 5, 5));
    HWND b = Make(top, Bounds(20, 0, 10, 10));
    bool childAliveDuringParentsDestroy = false;
    OnMessage = [&](HWND h, UINT m, WPARAM, LPARAM, LRESULT&) {
        if (h == top && m == WM_DESTROY) childAliveDuringParentsDestroy = IsWindow(a1) && IsWindow(b);
        return false;
    };
    Log.clear();
    EXPECT_TRUE(DestroyWindow(top));
    // WM_DESTROY goes down the tree, parent before child, and WM_NCDESTROY comes back up once a
    // window's children are gone. Branch a is finished completely, a1 included, before b begins.
    // Handlers may therefore still use their children during WM_DESTROY, as the flag checked below
    // confirms.
    EXPECT_EQ(Logged({WM_DESTROY, WM_NCDESTROY}), (std::vector<TLogged>{
                                                      {top, WM_DESTROY, 0, 0},
                                                      {a, WM_DESTROY, 0, 0},
                                                      {a1, WM_DESTROY, 0, 0},
                                                      {a1, WM_NCDESTROY, 0, 0},
                                                      {a, WM_NCDESTROY, 0, 0},
                                                      {b, WM_DESTROY, 0, 0},
                                                      {b, WM_NCDESTROY, 0, 0},
                                                      {top, WM_NCDESTROY, 0, 0},
                                                  }));
    EXPECT_TRUE(childAliveDuringParentsDestroy);
    for (HWND h : {top, a, a1, b}) EXPECT_FALSE(IsWindow(h)) << h;
}

TEST_F(Window, DestroyIsSafeFromInsideItsOwnMessages) {
    HWND top = Make(0, Bounds(0, 0, 100, 100));
    HWND child = Make(top, Bounds(0, 0, 10, 10));
    HWND lateChild = 0;
    BOOL secondDestroy = True;
    // Three things happen while the top window is dying: a second destroy of it, which must answer
    // false and not start over; an early destroy of its child, which the outer walk must cope
    // with; and a new child that must not outlive it. The check on h keeps the messages of the
    // other windows from triggering this again.
    OnMessage = [&](HWND h, UINT m, WPARAM, LPARAM, LRESULT&) {
        if (h == top && m == WM_DESTROY) {
            secondDestroy = DestroyWindow(top);
            DestroyWindow(child);
            lateChild = Make(top, Bounds(0, 0, 1, 1)); // created while the parent dies
        }
        return false;
    };
    EXPECT_TRUE(DestroyWindow(top));
    EXPECT_FALSE(secondDestroy);
    EXPECT_FALSE(IsWindow(child));
    EXPECT_FALSE(IsWindow(lateChild));
    // Handle 0 lists the top-level windows, so an empty answer means that nothing was left behind
    // there, the late child included.
    EXPECT_TRUE(GetChildWindows(0).empty());
}

TEST_F(Window, OwnedWindowsGoWithTheirOwner) {
    HWND owner = Make(0, Bounds(0, 0, 10, 10));
    TCreateParams p;
    p.Owner = owner;
    HWND owned = CreateWindowEx(p);
    EXPECT_EQ(GetWindow(owned, GW_OWNER), owner);
    // Ownership is separate from parenthood: the owned window reports no parent, yet it is
    // destroyed together with its owner.
    EXPECT_EQ(GetParent(owned), 0);
    DestroyWindow(owner);
    EXPECT_FALSE(IsWindow(owned));
}

TEST_F(Window, HandlesStartAtOneAndAreNeverReused) {
    HWND first = Make(0, Bounds(0, 0, 1, 1));
    EXPECT_GE(first, 1);
    DestroyWindow(first);
    HWND second = Make(0, Bounds(0, 0, 1, 1));
    EXPECT_GT(second, first);
    // Covers a destroyed handle, zero and a negative number. Each call must come back with 0,
    // false or an empty string, and since handles aren't reused, an old one can't reach a newer
    // window by accident.
    for (HWND stale : {first, 0, -5}) {
        SCOPED_TRACE(stale);
        EXPECT_FALSE(IsWindow(stale));
        EXPECT_EQ(SendMessage(stale, WM_USER, 1, 2), 0);
        EXPECT_FALSE(SetWindowText(stale, "x"));
        EXPECT_EQ(GetWindowTextString(stale), "");
        EXPECT_FALSE(DestroyWindow(stale));
    }
}

TEST_F(Window, ChildrenKeepTheOrderOfCreation) {
    HWND top = Make(0, Bounds(0, 0, 100, 100));
    HWND a = Make(top, Bounds(0, 0, 1, 1));
    HWND b = Make(top, Bounds(0, 0, 1, 1));
    HWND c = Make(top, Bounds(0, 0, 1, 1));
    // The list runs in order of creation, and the GW_ queries walk that same list: the first child
    // is the oldest, and the next one after the last is 0.
    EXPECT_EQ(GetChildWindows(top), (std::vector<HWND>{a, b, c}));
    EXPECT_EQ(GetWindow(top, GW_CHILD), a);
    EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), b);
    EXPECT_EQ(GetWindow(c, GW_HWNDNEXT), 0);
    EXPECT_EQ(GetWindow(b, GW_HWNDPREV), a);
    EXPECT_EQ(GetWindow(b, GW_HWNDFIRST), a);
    EXPECT_EQ(GetWindow(b, GW_HWNDLAST), c);
    EXPECT_TRUE(IsChild(top, b));
    EXPECT_FALSE(IsChild(b, top));
}

TEST_F(Window, StackingOrderMovesWithSetWindowPos) {
    HWND top = Make(0, Bounds(0, 0, 100, 100));
    HWND a = Make(top, Bounds(0, 0, 1, 1));
    HWND b = Make(top, Bounds(0, 0, 1, 1));
    HWND c = Make(top, Bounds(0, 0, 1, 1));
    // These flags make the zero coordinates and sizes below count for nothing, so the calls change
    // the order alone.
    const UINT keep = SWP_NOMOVE | SWP_NOSIZE;
    // HWND_TOP moves to the front of the list and HWND_BOTTOM to its end. A window as the second
    // argument means directly after it: a placed after b turns a, b, c into b, a, c. With
    // SWP_NOZORDER that argument is ignored.
    SetWindowPos(c, HWND_TOP, 0, 0, 0, 0, keep);
    EXPECT_EQ(GetChildWindows(top), (std::vector<HWND>{c, a, b}));
    SetWindowPos(c, HWND_BOTTOM, 0, 0, 0, 0, keep);
    EXPECT_EQ(GetChildWindows(top), (std::vector<HWND>{a, b, c}));
    SetWindowPos(a, b, 0, 0, 0, 0, keep);
    EXPECT_EQ(GetChildWindows(top), (std::vector<HWND>{b, a, c}));
    SetWindowPos(a, c, 0, 0, 0, 0, keep | SWP_NOZORDER);
    EXPECT_EQ(GetChildWindows(top), (std::vector<HWND>{b, a, c}));
}

TEST_F(Window, SetParentMovesTheWindowAndRefusesLoops) {
    HWND one = Make(0, Bounds(0, 0, 100, 100));
    HWND two = Make(0, Bounds(200, 0, 100, 100));
    HWND child = Make(one, Bounds(5, 5, 10, 10));
    HWND grandChild = Make(child, Bounds(1, 1, 2, 2));
    // Answers the former parent. The child keeps its offset (5, 5) and applies it to the new
    // parent at (200, 0), so it jumps to (205, 5) on the screen.
    EXPECT_EQ(SetParent(child, two), one);
    EXPECT_EQ(GetParent(child), two);
    EXPECT_TRUE(GetChildWindows(one).empty());
    TRect r;
    GetWindowRect(child, &r);
    EXPECT_EQ(r, Bounds(205, 5, 10, 10));
    // A window can't go under its own descendant or itself, as that would close a loop in the
    // tree. The refusal is 0, and the parent stays as it was.
    EXPECT_EQ(SetParent(child, grandChild), 0);
    EXPECT_EQ(SetParent(child, child), 0);
    EXPECT_EQ(GetParent(child), two);
}

TEST_F(Window, TextGoesThroughTheWindowsMessages) {
    HWND h = Make(0, Bounds(0, 0, 10, 10), WS_VISIBLE, "Caption");
    EXPECT_EQ(GetWindowTextString(h), "Caption");
    EXPECT_TRUE(SetWindowText(h, "A longer caption"));
    EXPECT_EQ(GetWindowTextLength(h), 16);
    char small[5];
    // The count excludes the closing zero: five bytes hold four characters and the terminator. The
    // class name further down is cut the same way, to "TTes".
    EXPECT_EQ(GetWindowText(h, small, sizeof small), 4);
    EXPECT_STREQ(small, "A lo");
    // A procedure may answer its own text.
    OnMessage = [](HWND, UINT m, WPARAM w, LPARAM l, LRESULT& result) {
        if (m == WM_GETTEXTLENGTH) result = 3;
        // WParam is the buffer's size and LParam its address. The handler answers both the text
        // and its length, 3 for "own", so that the two agree.
        if (m == WM_GETTEXT) result = LRESULT(CopyToBuffer(reinterpret_cast<char*>(l), size_t(w), "own"));
        return m == WM_GETTEXT || m == WM_GETTEXTLENGTH;
    };
    EXPECT_EQ(GetWindowTextString(h), "own");
    EXPECT_EQ(GetWindowClassName(h), "TTestWindow");
    char cls[5];
    EXPECT_EQ(GetClassName(h, cls, sizeof cls), 4);
    EXPECT_STREQ(cls, "TTes");
}

TEST_F(Window, WindowLongsAnswerThePreviousValue) {
    HWND h = Make(0, Bounds(0, 0, 10, 10), WS_VISIBLE | WS_BORDER);
    EXPECT_EQ(SetWindowLongPtr(h, GWLP_USERDATA, 1234), 0);
    EXPECT_EQ(GetWindowLongPtr(h, GWLP_USERDATA), 1234);
    EXPECT_EQ(SetWindowLongPtr(h, GWLP_ID, 7), 0);
    EXPECT_EQ(GetDlgCtrlID(h), 7);
    Log.clear();
    LONG style = GetWindowLong(h, GWL_STYLE);
    // WS_POPUP is the top bit, so the styles set below are negative as a LONG; comparing as DWORD
    // avoids mixing signs.
    EXPECT_EQ(DWORD(style), WS_VISIBLE | WS_BORDER);
    EXPECT_EQ(SetWindowLong(h, GWL_STYLE, LONG(WS_VISIBLE | WS_POPUP)), style);
    EXPECT_EQ(DWORD(GetWindowLong(h, GWL_STYLE)), WS_VISIBLE | WS_POPUP);
    // The log was cleared after the user data and id were set, so it shows that reading the style
    // sends nothing and that writing it sends this pair, changing before changed.
    EXPECT_EQ(Logged(), (std::vector<TLogged>{{h, WM_STYLECHANGING, WPARAM(GWL_STYLE), 0},
                                              {h, WM_STYLECHANGED, WPARAM(GWL_STYLE), 0}}));
}

TEST_F(Window, DefaultProcedureClosesAndPassesTheWheelUp) {
    HWND top = Make(0, Bounds(0, 0, 100, 100));
    HWND child = Make(top, Bounds(0, 0, 10, 10));
    Log.clear();
    // The high word holds the wheel's step of 120. The child leaves the message unanswered, so the
    // default procedure passes it to the parent, and the log holds it twice, child first.
    // WM_CLOSE, left to the default as well, destroys the child.
    SendMessage(child, WM_MOUSEWHEEL, MAKEWPARAM(0, 120), MAKELPARAM(3, 4));
    EXPECT_EQ(Logged({WM_MOUSEWHEEL}).size(), 2u);
    EXPECT_EQ(Logged({WM_MOUSEWHEEL})[1].Window, top);
    SendMessage(child, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(child));
}

} // namespace
} // namespace wintest
