/*
 * Checks how a window gathers the area it has to repaint and when that area turns into WM_PAINT.
 * The area is a single rectangle: invalidating extends it to the box around both parts, and
 * validating shrinks it only where a rectangle remains. The paint test pumps the queue and then
 * holds back validation to see the message return.
 */
#include "WindowFixture.h"

#include "platform/win/Messages.h"
#include "platform/win/UpdateRegion.h"

#include <optional>

namespace wintest {
namespace {

using UpdateRegion = TWindowTest;

TEST_F(UpdateRegion, InvalidationsJoinAndValidationsCut) {
    struct Step {
        const char* Name;
        bool Invalidate;
        std::optional<TRect> Area; // none: the whole client area
        TRect Expected;
    };
    // The steps build on one another, so their order matters. Joining (0, 0, 10, 10) and (20, 5,
    // 30, 15) gives the box (0, 0, 30, 15), and later areas are cut to the 100 by 50 client area.
    const Step steps[] = {
        {"a corner", true, Rect(0, 0, 10, 10), Rect(0, 0, 10, 10)},
        {"another part joins", true, Rect(20, 5, 30, 15), Rect(0, 0, 30, 15)},
        {"cut outside the client area", true, Rect(90, 40, 500, 500), Rect(0, 0, 100, 50)},
        {"validate the left side", false, Rect(0, 0, 40, 50), Rect(40, 0, 100, 50)},
        {"validate a hole leaves the box", false, Rect(50, 10, 60, 20), Rect(40, 0, 100, 50)},
        {"validate the bottom strip", false, Rect(0, 30, 100, 50), Rect(40, 0, 100, 30)},
        {"validate everything", false, std::nullopt, Rect(0, 0, 0, 0)},
        {"empty invalidation", true, Rect(5, 5, 5, 9), Rect(0, 0, 0, 0)},
        {"whole window", true, std::nullopt, Rect(0, 0, 100, 50)},
    };
    HWND h = Make(0, Bounds(0, 0, 100, 50));
    // Clears the area the new window may start with, so the first step begins from nothing.
    ValidateRect(h, nullptr);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.Name);
        const TRect* area = s.Area ? &*s.Area : nullptr;
        if (s.Invalidate)
            InvalidateRect(h, area, False);
        else
            ValidateRect(h, area);
        TRect update;
        EXPECT_EQ(GetUpdateRect(h, &update) != 0, !s.Expected.IsEmpty());
        EXPECT_EQ(update, s.Expected);
    }
}

TEST_F(UpdateRegion, EraseIsKeptUntilValidated) {
    HWND h = Make(0, Bounds(0, 0, 100, 50));
    ValidateRect(h, nullptr);
    InvalidateRect(h, nullptr, True);
    // Asking for no erase does not cancel the earlier request; validating does.
    InvalidateRect(h, nullptr, False);
    EXPECT_TRUE(GetUpdateErase(h));
    ValidateRect(h, nullptr);
    EXPECT_FALSE(GetUpdateErase(h));
}

TEST_F(UpdateRegion, PaintComesForVisibleWindowsUntilTheyValidate) {
    HWND top = Make(0, Bounds(0, 0, 100, 100));
    HWND child = Make(top, Bounds(0, 0, 10, 10));
    // Style 0 leaves out WS_VISIBLE, so this window gets no WM_PAINT although it is invalidated
    // next.
    HWND hidden = Make(top, Bounds(0, 0, 10, 10), 0);
    InvalidateRect(hidden, nullptr, True);
    Log.clear();
    PumpMessages();
    EXPECT_EQ(Logged({WM_PAINT}), (std::vector<TLogged>{{top, WM_PAINT, 0, 0}, {child, WM_PAINT, 0, 0}}));

    // A procedure that does not validate keeps getting WM_PAINT.
    InvalidateRect(child, nullptr, False);
    // Answering true skips DefWindowProc, so nothing validates the child and the same paint is
    // found three times.
    OnMessage = [](HWND, UINT m, WPARAM, LPARAM, LRESULT&) { return m == WM_PAINT; };
    TMsg msg;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
        EXPECT_EQ(msg.hwnd, child);
        DispatchMessage(&msg);
    }
    // UpdateWindow paints at once, and only when there is something to paint.
    Log.clear();
    // Default handling is back, so the first UpdateWindow validates the child and the second finds
    // nothing to paint.
    OnMessage = nullptr;
    UpdateWindow(child);
    UpdateWindow(child);
    EXPECT_EQ(Logged({WM_PAINT}).size(), 1u);
    EXPECT_FALSE(PeekMessage(&msg, child, WM_PAINT, WM_PAINT, PM_NOREMOVE));
}

} // namespace
} // namespace wintest
