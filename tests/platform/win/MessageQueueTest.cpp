/*
 * Exercises the message queue: posting, the order of retrieval, filters, quit requests, timers,
 * and the translation of keys into characters. Tests post messages or change window, clock and
 * input state, then take messages out with PeekMessage or GetMessage and compare them. Paint and
 * timer messages arise from window and clock state rather than from a post, so tests that need a
 * quiet queue validate their windows first. TDrivenClock makes time move only when a test advances
 * it.
 */
#include "WindowFixture.h"

#include "platform/win/Messages.h"
#include "platform/win/Timers.h"
#include "platform/win/UpdateRegion.h"
#include "platform/win/VirtualKeys.h"

namespace wintest {
namespace {

using MessageQueue = TWindowTest;

TEST_F(MessageQueue, PostedThenQuitThenPaintThenTimer) {
    TDrivenClock clock;
    HWND h = Make(0, Bounds(0, 0, 10, 10));
    SetTimer(h, 1, 10);
    // Makes the 10 ms timer due before anything is posted, so its last place in the order comes
    // from priority, not from lateness.
    clock.Advance(10);
    // Asked for before the posts, yet delivered after both of them.
    PostQuitMessage(3);
    PostMessage(h, WM_USER, 1, 0);
    PostMessage(0, WM_USER + 1, 2, 0);
    std::vector<UINT> order;
    TMsg msg;
    while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
        order.push_back(msg.message);
        if (msg.message == WM_QUIT) {
            EXPECT_EQ(msg.wParam, 3);
        }
        // Without this dispatch the window would stay invalid, and the loop would keep receiving
        // WM_PAINT and never end.
        DispatchMessage(&msg); // WM_PAINT validates through the default procedure
    }
    EXPECT_EQ(order, (std::vector<UINT>{WM_USER, WM_USER + 1, WM_QUIT, WM_PAINT, WM_TIMER}));
}

TEST_F(MessageQueue, GetMessageNeverWaits) {
    HWND h = Make(0, Bounds(0, 0, 10, 10));
    // A new window needs painting, and that WM_PAINT would otherwise be returned as a message.
    ValidateRect(h, nullptr);
    // Filled with a real message so that the WM_NULL below must have been written by GetMessage,
    // which returns false on an empty queue instead of blocking.
    TMsg msg{h, WM_USER, 1, 1, 0, {}};
    EXPECT_FALSE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(msg.message, WM_NULL);

    PostMessage(h, WM_USER, 5, 6);
    PostQuitMessage(9);
    EXPECT_TRUE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(msg.message, WM_USER);
    EXPECT_FALSE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_EQ(msg.wParam, 9);
    EXPECT_FALSE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(msg.message, WM_NULL); // the quit request was taken
}

TEST_F(MessageQueue, FiltersByWindowAndRange) {
    HWND a = Make(0, Bounds(0, 0, 10, 10));
    HWND b = Make(0, Bounds(0, 0, 10, 10));
    ValidateRect(a, nullptr);
    ValidateRect(b, nullptr);
    PostMessage(a, WM_USER, 0, 0);
    PostMessage(b, WM_KEYDOWN, 0, 0);
    PostMessage(a, WM_LBUTTONDOWN, 0, 0);
    PostQuitMessage(0);
    struct Case {
        HWND Window;
        UINT Min;
        UINT Max;
        UINT Expected;
    };
    const Case cases[] = {
        {b, 0, 0, WM_KEYDOWN},
        {0, WM_MOUSEFIRST, WM_MOUSELAST, WM_LBUTTONDOWN},
        {a, WM_KEYFIRST, WM_KEYLAST, WM_NULL},
        {a, 0, 0, WM_USER},
        {0, WM_QUIT, WM_QUIT, WM_QUIT},
        {a, WM_QUIT, WM_QUIT, WM_NULL}, // quit only without a window filter
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Window << " " << c.Min << "-" << c.Max);
        TMsg msg;
        // Peeks without removing, so the cases share one queue and do not depend on their order. A
        // range of 0 to 0 means no range filter.
        BOOL found = PeekMessage(&msg, c.Window, c.Min, c.Max, PM_NOREMOVE);
        EXPECT_EQ(found ? msg.message : WM_NULL, c.Expected);
    }
    // Only the three posted messages count; the quit request is still pending but is not among
    // them.
    EXPECT_EQ(GetQueuedMessageCount(), 3);
}

TEST_F(MessageQueue, PostingToAWindowThatDiesDropsItsMessages) {
    HWND keep = Make(0, Bounds(0, 0, 10, 10));
    HWND gone = Make(0, Bounds(0, 0, 10, 10));
    PostMessage(gone, WM_USER, 0, 0);
    PostMessage(keep, WM_USER, 1, 0);
    DestroyWindow(gone);
    EXPECT_FALSE(PostMessage(gone, WM_USER, 0, 0));
    // Only the message for keep is left: destroying gone removed its earlier message, and the
    // later post was refused.
    EXPECT_EQ(GetQueuedMessageCount(), 1);
    Log.clear();
    PumpMessages();
    EXPECT_EQ(Logged({WM_USER}), (std::vector<TLogged>{{keep, WM_USER, 1, 0}}));
}

TEST_F(MessageQueue, PostedMessagesCarryTimeAndCursor) {
    TDrivenClock clock(5000);
    SetCursorPos(12, 34);
    PostMessage(0, WM_USER, 0, 0);
    clock.Advance(100);
    TMsg msg;
    ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
    // 5000 rather than 5100, as the time is stamped on posting and not on retrieval.
    EXPECT_EQ(msg.time, 5000u);
    EXPECT_EQ(msg.pt, (TPoint{12, 34}));
    EXPECT_EQ(DispatchMessage(&msg), 0); // no window: nobody to call
}

TEST_F(MessageQueue, TranslateTypesTheCharactersOfTheUsLayout) {
    struct Case {
        int32_t Key;
        std::vector<int32_t> Held;
        bool CapsLock;
        int32_t Character; // 0: nothing typed
    };
    // Control turns a letter into its place in the alphabet: 'A' is 65, and 65 - 64 = 1; 'Z' gives
    // 26. Caps Lock changes letters only, so '1' stays '1', and Shift together with Caps Lock
    // gives lower case again.
    const Case cases[] = {
        {'A', {}, false, 'a'},
        {'A', {VK_SHIFT}, false, 'A'},
        {'A', {}, true, 'A'},
        {'A', {VK_LSHIFT}, true, 'a'},
        {'A', {VK_CONTROL}, false, 1},
        {'Z', {VK_RCONTROL}, false, 26},
        {'1', {}, true, '1'},
        {'1', {VK_SHIFT}, false, '!'},
        {'0', {VK_SHIFT}, false, ')'},
        {VK_OEM_PERIOD, {}, false, '.'},
        {VK_OEM_1, {VK_SHIFT}, false, ':'},
        {VK_OEM_7, {VK_SHIFT}, false, '"'},
        {VK_NUMPAD7, {}, false, '7'},
        {VK_DECIMAL, {}, false, '.'},
        {VK_SPACE, {}, false, ' '},
        {VK_RETURN, {}, false, 13},
        {VK_RETURN, {VK_CONTROL}, false, 10},
        {VK_BACK, {}, false, 8},
        {VK_BACK, {VK_CONTROL}, false, 127},
        {VK_ESCAPE, {}, false, 27},
        {VK_TAB, {}, false, 9},
        {'1', {VK_CONTROL}, false, 0},
        {VK_LEFT, {}, false, 0},
        {VK_F5, {}, false, 0},
        {VK_SHIFT, {VK_SHIFT}, false, 0},
    };
    HWND h = Make(0, Bounds(0, 0, 10, 10));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.Key << " caps " << c.CapsLock);
        // Starts with an empty queue, so a character found below can only come from this case's
        // key.
        ClearMessageQueue();
        for (int32_t k : c.Held) SetKeyDown(k, true);
        SetKeyToggled(VK_CAPITAL, c.CapsLock);
        TMsg key{h, WM_KEYDOWN, WPARAM(c.Key), 0x1E0001, 0, {}};
        // The return value has to agree with whether a character was really posted.
        EXPECT_EQ(TranslateMessage(&key) != 0, c.Character != 0);
        TMsg msg;
        bool typed = PeekMessage(&msg, h, WM_CHAR, WM_CHAR, PM_REMOVE);
        EXPECT_EQ(typed, c.Character != 0);
        if (typed) {
            EXPECT_EQ(msg.wParam, c.Character);
            // The character message carries on the lParam of the key message.
            EXPECT_EQ(msg.lParam, 0x1E0001);
        }
        ResetInputState();
    }
}

TEST_F(MessageQueue, SystemKeysTypeSystemCharactersAndOtherMessagesNothing) {
    HWND h = Make(0, Bounds(0, 0, 10, 10));
    TMsg sys{h, WM_SYSKEYDOWN, WPARAM('F'), 0, 0, {}};
    EXPECT_TRUE(TranslateMessage(&sys));
    TMsg up{h, WM_KEYUP, WPARAM('F'), 0, 0, {}};
    EXPECT_FALSE(TranslateMessage(&up));
    TMsg msg;
    ASSERT_TRUE(PeekMessage(&msg, h, WM_SYSCHAR, WM_SYSCHAR, PM_REMOVE));
    // Lower case, because neither Shift nor Caps Lock is set.
    EXPECT_EQ(msg.wParam, 'f');
    // The system character was the only message posted, so the key-up added nothing.
    EXPECT_EQ(GetQueuedMessageCount(), 0);
}

} // namespace
} // namespace wintest
