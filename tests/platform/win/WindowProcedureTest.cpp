/*
 * Checks how messages reach a window's procedure when that procedure is replaced, chained, freed
 * or entered again. A TWindowProcedure wraps a callable and hands out a WNDPROC value that can be
 * stored in the window; the value stops working when the object goes. The tests store such values,
 * send WM_USER messages, and tell from the numeric answer which procedure ran.
 */
#include "WindowFixture.h"

#include "platform/win/Messages.h"

namespace wintest {
namespace {

using WindowProcedures = TWindowTest;

// How an object replaces another window's procedure and chains to the one it replaced.
TEST_F(WindowProcedures, AReplacementChainsToThePreviousProcedure) {
    HWND h = Make(0, Bounds(0, 0, 10, 10));
    std::vector<UINT> seenByReplacement;
    WNDPROC previous = 0;
    // The lambda holds previous by reference, so it must be filled in before the replacement is
    // installed and gets its first message. The added 1 marks answers that came through the
    // replacement: 40 + 2 + 1 = 43 while it is chained, and plain 1 + 1 = 2 once it is taken out.
    TWindowProcedure replacement([&](HWND w, UINT m, WPARAM wp, LPARAM lp) {
        seenByReplacement.push_back(m);
        return CallWindowProc(previous, w, m, wp, lp) + 1;
    });
    previous = WNDPROC(GetWindowLong(h, GWL_WNDPROC));
    EXPECT_EQ(SetWindowLong(h, GWL_WNDPROC, LONG(replacement.Proc())), LONG(previous));
    EXPECT_EQ(GetWindowLongPtr(h, GWLP_WNDPROC), replacement.Proc());

    Log.clear();
    OnMessage = [](HWND, UINT m, WPARAM w, LPARAM l, LRESULT& result) {
        result = LRESULT(w + l);
        return m == WM_USER;
    };
    EXPECT_EQ(SendMessage(h, WM_USER, 40, 2), 43);
    EXPECT_EQ(seenByReplacement, std::vector<UINT>{WM_USER});
    EXPECT_EQ(Logged(), (std::vector<TLogged>{{h, WM_USER, 40, 2}}));

    // Putting the previous one back takes the replacement out of the path.
    SetWindowLongPtr(h, GWLP_WNDPROC, previous);
    EXPECT_EQ(SendMessage(h, WM_USER, 1, 1), 2);
    EXPECT_EQ(seenByReplacement.size(), 1u);
}

TEST_F(WindowProcedures, AStaleOrMissingProcedureFallsBackToTheDefault) {
    HWND h = Make(0, Bounds(0, 0, 10, 10), WS_VISIBLE, "text");
    WNDPROC stale = 0;
    {
        TWindowProcedure gone([](HWND, UINT, WPARAM, LPARAM) -> LRESULT { return 99; });
        stale = gone.Proc();
        SetWindowLongPtr(h, GWLP_WNDPROC, stale);
        EXPECT_EQ(SendMessage(h, WM_USER, 0, 0), 99);
    }
    // A freed value, zero and a number never handed out must all behave alike: WM_USER gets the
    // default answer 0 instead of 99, and the text length is still 4 for "text", whether the call
    // goes through the window or through CallWindowProc.
    for (WNDPROC proc : {stale, WNDPROC(0), WNDPROC(987654)}) {
        SCOPED_TRACE(proc);
        SetWindowLongPtr(h, GWLP_WNDPROC, proc);
        EXPECT_EQ(SendMessage(h, WM_USER, 0, 0), 0);
        EXPECT_EQ(CallWindowProc(proc, h, WM_GETTEXTLENGTH, 0, 0), 4);
    }
}

TEST_F(WindowProcedures, AProcedureReplacedDuringItsOwnCallFinishesSafely) {
    HWND h = Make(0, Bounds(0, 0, 10, 10));
    auto first = std::make_unique<TWindowProcedure>();
    int afterFree = 0;
    *first = TWindowProcedure([&, h](HWND, UINT m, WPARAM, LPARAM) -> LRESULT {
        if (m != WM_USER) return 0;
        int local = 5;
        first.reset(); // frees the registration of the very procedure running now
        // After the reset this line still reads the captured h and afterFree, so the call under
        // way has to keep the lambda alive. The nested message answers 0, and 5 + 0 == 5 stores 1.
        afterFree = local + SendMessage(h, WM_USER + 1, 0, 0) == 5 ? 1 : 2;
        return 7;
    });
    SetWindowLongPtr(h, GWLP_WNDPROC, first->Proc());
    EXPECT_EQ(SendMessage(h, WM_USER, 0, 0), 7);
    EXPECT_EQ(afterFree, 1);
}

TEST_F(WindowProcedures, SendMessageIsReentrant) {
    HWND a = Make(0, Bounds(0, 0, 10, 10));
    HWND b = Make(0, Bounds(0, 0, 10, 10));
    OnMessage = [&](HWND h, UINT m, WPARAM w, LPARAM, LRESULT& result) {
        if (m != WM_USER) return false;
        // Computes a factorial by bouncing between the two windows: 5 * 4 * 3 * 2 * 1 * 1 = 120.
        // The values 5 down to 0 make six nested messages, the second of them at b, and each level
        // needs its own result while the deeper ones run.
        result = w == 0 ? 1 : LRESULT(w) * SendMessage(h == a ? b : a, WM_USER, w - 1, 0);
        return true;
    };
    EXPECT_EQ(SendMessage(a, WM_USER, 5, 0), 120);
    EXPECT_EQ(Logged({WM_USER}).size(), 6u);
    EXPECT_EQ(Logged({WM_USER})[1].Window, b);
}

} // namespace
} // namespace wintest
