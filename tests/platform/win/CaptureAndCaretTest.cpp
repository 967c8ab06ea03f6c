/*
 * Checks which window owns the mouse capture and the caret, and what is sent or returned as
 * ownership moves. Each test makes windows through the fixture and acts on them. It then compares
 * the logged messages with the expected ones, or reads the caret back through GetCaretInfo.
 */
#include "WindowFixture.h"

#include "platform/win/Capture.h"
#include "platform/win/Caret.h"
#include "platform/win/Messages.h"

namespace wintest {
namespace {

using Capture = TWindowTest;
using Caret = TWindowTest;

TEST_F(Capture, TheWindowThatLosesItHearsWhoTookIt) {
    HWND a = Make(0, Bounds(0, 0, 10, 10));
    HWND b = Make(0, Bounds(0, 0, 10, 10));
    EXPECT_EQ(SetCapture(a), 0);
    // Starts the record afresh, so messages from creating the windows and from the first capture
    // do not count.
    Log.clear();
    EXPECT_EQ(SetCapture(a), a);
    EXPECT_TRUE(Log.empty());
    EXPECT_EQ(SetCapture(b), a);
    EXPECT_TRUE(ReleaseCapture());
    EXPECT_TRUE(ReleaseCapture());
    EXPECT_EQ(GetCapture(), 0);
    // Four calls that set or release give two entries: taking the capture again, or releasing it
    // when nobody has it, sends nothing. The last value names the new holder, 0 for none.
    EXPECT_EQ(Logged(), (std::vector<TLogged>{{a, WM_CAPTURECHANGED, 0, b}, {b, WM_CAPTURECHANGED, 0, 0}}));
    EXPECT_EQ(SetCapture(999999), 0);
}

TEST_F(Capture, HidingSendsCancelModeBeforeTakingIt) {
    HWND h = Make(0, Bounds(0, 0, 10, 10));
    SetCapture(h);
    Log.clear();
    ShowWindow(h, SW_HIDE);
    EXPECT_EQ(Logged({WM_CANCELMODE, WM_CAPTURECHANGED}),
              (std::vector<TLogged>{{h, WM_CANCELMODE, 0, 0}, {h, WM_CAPTURECHANGED, 0, 0}}));
}

TEST_F(Caret, ShowAndHideCountAsThePlatformsDo) {
    HWND edit = Make(0, Bounds(0, 0, 10, 10));
    HWND other = Make(0, Bounds(0, 0, 10, 10));
    EXPECT_FALSE(ShowCaret(edit)); // no caret yet
    EXPECT_TRUE(CreateCaret(edit, 1, 13));
    EXPECT_FALSE(GetCaretInfo().Visible); // a new caret is hidden
    struct Step {
        const char* Name;
        std::function<BOOL()> Act;
        bool Result;
        bool Visible;
    };
    // The steps share one caret, which behaves like a hide count starting at 1: show gives 0, hide
    // 1, hide 2, show 1, show 0. A further show stays at 0, so the last hide gives 1 and hides it
    // at once. HideCaret(0) works without naming the owner.
    const Step steps[] = {
        {"show", [&] { return ShowCaret(edit); }, true, true},
        {"hide", [&] { return HideCaret(edit); }, true, false},
        {"hide again", [&] { return HideCaret(0); }, true, false},
        {"one show is not enough", [&] { return ShowCaret(edit); }, true, false},
        {"second show", [&] { return ShowCaret(edit); }, true, true},
        {"extra show keeps it shown", [&] { return ShowCaret(edit); }, true, true},
        {"other window cannot hide it", [&] { return HideCaret(other); }, false, true},
        {"hide once after extra shows", [&] { return HideCaret(edit); }, true, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.Name);
        EXPECT_EQ(s.Act() != 0, s.Result);
        EXPECT_EQ(GetCaretInfo().Visible, s.Visible);
    }
}

TEST_F(Caret, OneCaretAtATimeThatGoesWithItsOwner) {
    HWND a = Make(0, Bounds(0, 0, 10, 10));
    HWND b = Make(0, Bounds(0, 0, 10, 10));
    CreateCaret(a, 1, 10);
    EXPECT_TRUE(SetCaretPos(3, 4));
    TPoint p;
    EXPECT_TRUE(GetCaretPos(&p));
    EXPECT_EQ(p, (TPoint{3, 4}));
    // Replaces a's caret rather than adding one, and the position returns to 0,0 instead of
    // keeping 3,4.
    CreateCaret(b, 2, 12);
    TCaretInfo info = GetCaretInfo();
    EXPECT_EQ(info.Owner, b);
    EXPECT_EQ(info.Position, (TPoint{0, 0}));
    EXPECT_EQ(info.Size, (TSize{2, 12}));
    // Destroying the owner takes the caret with it, so the calls below have nothing to act on and
    // fail.
    DestroyWindow(b);
    EXPECT_EQ(GetCaretInfo().Owner, 0);
    EXPECT_FALSE(SetCaretPos(1, 1));
    EXPECT_FALSE(DestroyCaret());
}

} // namespace
} // namespace wintest
