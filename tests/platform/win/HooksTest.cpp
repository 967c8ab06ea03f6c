/*
 * Checks hooks that see messages before the window does: WH_CALLWNDPROC for sent messages, and
 * WH_MOUSE for mouse messages peeked at or taken from the queue. The fixture's Hook method
 * installs a procedure and remembers its handle for TearDown. The tests record what the hooks and
 * the window receive, and compare it in order.
 */
#include "WindowFixture.h"

#include "platform/win/Hooks.h"
#include "platform/win/Messages.h"
#include "platform/win/UpdateRegion.h"

namespace wintest {
namespace {

class Hooks : public TWindowTest {
protected:
    void TearDown() override {
        // The hooks go before the base TearDown, because their procedures refer to locals of the
        // finished test and must not be called by messages sent during it. A handle that the test
        // already unhooked just gives false.
        for (HHOOK h : Installed) UnhookWindowsHookEx(h);
        TWindowTest::TearDown();
    }
    HHOOK Hook(int32_t kind, HookProcedure procedure) {
        HHOOK h = SetWindowsHookEx(kind, std::move(procedure));
        Installed.push_back(h);
        return h;
    }
    std::vector<HHOOK> Installed;
};

TEST_F(Hooks, SentMessagesPassTheChainNewestFirstBeforeTheWindow) {
    HWND h = Make(0, Bounds(0, 0, 10, 10));
    std::vector<std::string> seen;
    HHOOK older = 0;
    HHOOK newer = 0;
    // Captures older by reference, since the handle is known only after Hook returns and the
    // procedure needs it to pass the call on.
    older = Hook(WH_CALLWNDPROC, [&](int32_t code, WPARAM w, LPARAM l) {
        auto* sent = reinterpret_cast<const TCwpStruct*>(l);
        if (sent->message == WM_USER) seen.push_back("older " + std::to_string(sent->wParam));
        return CallNextHookEx(older, code, w, l);
    });
    newer = Hook(WH_CALLWNDPROC, [&](int32_t code, WPARAM w, LPARAM l) {
        auto* sent = reinterpret_cast<const TCwpStruct*>(l);
        if (sent->message == WM_USER) {
            EXPECT_EQ(code, HC_ACTION);
            EXPECT_TRUE(w);
            EXPECT_EQ(sent->hwnd, h);
            EXPECT_EQ(sent->lParam, 8);
            seen.push_back("newer " + std::to_string(sent->wParam));
        }
        return CallNextHookEx(newer, code, w, l);
    });
    OnMessage = [&](HWND, UINT m, WPARAM w, LPARAM, LRESULT&) {
        if (m == WM_USER) seen.push_back("window " + std::to_string(w));
        return false;
    };
    SendMessage(h, WM_USER, 7, 8);
    EXPECT_EQ(seen, (std::vector<std::string>{"newer 7", "older 7", "window 7"}));

    // A posted message reaches the window without the hooks.
    seen.clear();
    PostMessage(h, WM_USER, 9, 8);
    PumpMessages();
    EXPECT_EQ(seen, std::vector<std::string>{"window 9"});

    EXPECT_TRUE(UnhookWindowsHookEx(newer));
    EXPECT_FALSE(UnhookWindowsHookEx(newer));
    // A removed handle leads to no next hook: the result is 0, and older, which would read through
    // the null lParam given here, is not called.
    EXPECT_EQ(CallNextHookEx(newer, HC_ACTION, 0, 0), 0);
    seen.clear();
    SendMessage(h, WM_USER, 1, 8);
    EXPECT_EQ(seen, (std::vector<std::string>{"older 1", "window 1"}));
}

TEST_F(Hooks, AMouseHookCanDropMouseMessages) {
    HWND h = Make(0, Bounds(0, 0, 10, 10));
    // Clears the pending update, so no paint message joins the list of those that reached the
    // window.
    ValidateRect(h, nullptr);
    std::vector<std::pair<int32_t, WPARAM>> calls;
    Hook(WH_MOUSE, [&](int32_t code, WPARAM w, LPARAM l) -> LRESULT {
        calls.emplace_back(code, w);
        auto* info = reinterpret_cast<const TMouseHookStruct*>(l);
        // The position comes from SetCursorPos, not from the posted lParam, which is 0.
        EXPECT_EQ(info->pt, (TPoint{40, 50}));
        // A nonzero result drops the message, so the release still reaches the window.
        return w == WM_LBUTTONDOWN; // drop the presses only
    });
    SetCursorPos(40, 50);
    PostMessage(h, WM_LBUTTONDOWN, 0, 0);
    PostMessage(h, WM_LBUTTONUP, 0, 0);
    PostMessage(h, WM_KEYDOWN, 0, 0);
    TMsg msg;
    ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.message, WM_LBUTTONDOWN); // only peeked: not dropped
    Log.clear();
    PumpMessages();
    std::vector<UINT> reached;
    for (const TLogged& l : Log) reached.push_back(l.Message);
    EXPECT_EQ(reached, (std::vector<UINT>{WM_LBUTTONUP, WM_KEYDOWN}));
    // The press appears twice: once for the peek that left it in the queue, and once when the pump
    // took it. The key message does not go to the mouse hook.
    EXPECT_EQ(calls,
              (std::vector<std::pair<int32_t, WPARAM>>{
                  {HC_NOREMOVE, WM_LBUTTONDOWN}, {HC_ACTION, WM_LBUTTONDOWN}, {HC_ACTION, WM_LBUTTONUP}}));
    // Kind 2 is not accepted, so no handle comes back.
    EXPECT_EQ(SetWindowsHookEx(2, [](int32_t, WPARAM, LPARAM) -> LRESULT { return 0; }), 0);
}

} // namespace
} // namespace wintest
