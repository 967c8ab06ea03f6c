/*
 * Checks timers on a driven clock that moves only when told to, so each due time can be worked out
 * by hand. A test sets timers, advances the clock and then takes the WM_TIMER messages that have
 * become due. The last test covers the clock itself, both driven and real.
 */
#include "WindowFixture.h"

#include "platform/win/Messages.h"
#include "platform/win/Timers.h"
#include "platform/win/UpdateRegion.h"

namespace wintest {
namespace {

class Timers : public TWindowTest {
protected:
    // The timer ids of the WM_TIMER messages taken now.
    std::vector<WPARAM> TakeTimers() {
        // The loop ends because a taken timer is put off by its interval while the clock stands
        // still.
        std::vector<WPARAM> ids;
        TMsg msg;
        while (PeekMessage(&msg, 0, WM_TIMER, WM_TIMER, PM_REMOVE)) ids.push_back(msg.wParam);
        return ids;
    }
    // Starts at 1000, so a timer of 100 ms set at once is first due at 1100.
    TDrivenClock Clock{1000};
};

TEST_F(Timers, FireOnlyWhenDueAndOncePerTake) {
    HWND h = Make(0, Bounds(0, 0, 10, 10));
    EXPECT_EQ(SetTimer(h, 7, 100), 7u);
    struct Step {
        uint64_t Advance;
        std::vector<WPARAM> Fired;
    };
    // The late take happens at 1450 and sets the next due time to 1550: nothing comes at 1549, one
    // message at 1550. Keeping to the old grid would have fired at 1500.
    const Step steps[] = {
        {99, {}},   {1, {7}}, // due at 1100
        {0, {}},              // next due at 1200
        {350, {7}},           // late: one message, the missed periods are not caught up
        {99, {}},             // rescheduled from 1550 to 1650
        {1, {7}},
    };
    for (const Step& s : steps) {
        // Names the failing step by its clock time, 1099 for the first.
        SCOPED_TRACE(GetTickCount64() + s.Advance);
        Clock.Advance(s.Advance);
        EXPECT_EQ(TakeTimers(), s.Fired);
    }
}

TEST_F(Timers, APeekWithoutRemovingLeavesTheTimerDue) {
    HWND h = Make(0, Bounds(0, 0, 10, 10));
    SetTimer(h, 1, 50);
    Clock.Advance(50);
    TMsg msg;
    EXPECT_TRUE(PeekMessage(&msg, 0, WM_TIMER, WM_TIMER, PM_NOREMOVE));
    EXPECT_EQ(TakeTimers(), std::vector<WPARAM>{1});
}

TEST_F(Timers, SettingARunningTimerAgainKeepsItsSchedule) {
    HWND h = Make(0, Bounds(0, 0, 10, 10));
    SetTimer(h, 1, 100);
    Clock.Advance(60);
    SetTimer(h, 1, 100); // re-enabled: still due at 1100
    Clock.Advance(40);
    EXPECT_EQ(TakeTimers(), std::vector<WPARAM>{1});
    SetTimer(h, 1, 100);
    Clock.Advance(60);
    // Set at 1160, so 1359 is still too early and 1360 is due.
    SetTimer(h, 1, 200); // a new interval restarts it: due at 1360
    Clock.Advance(199);
    EXPECT_TRUE(TakeTimers().empty());
    Clock.Advance(1);
    EXPECT_EQ(TakeTimers(), std::vector<WPARAM>{1});
}

TEST_F(Timers, OrderLimitsAndEnd) {
    HWND a = Make(0, Bounds(0, 0, 10, 10));
    HWND b = Make(0, Bounds(0, 0, 10, 10));
    SetTimer(a, 1, 30);
    SetTimer(b, 2, 20);
    SetTimer(a, 3, 0); // raised to the 10 ms minimum
    SetTimer(b, 4, 30);
    Clock.Advance(9);
    EXPECT_TRUE(TakeTimers().empty());
    Clock.Advance(21);
    // At 1030 the order follows the due times: timer 3 at 1010, timer 2 at 1020, then 1 and 4,
    // both at 1030, in the order they were set.
    EXPECT_EQ(TakeTimers(), (std::vector<WPARAM>{3, 2, 1, 4}));
    // No timer is made without an existing window; 0 reports the failure.
    EXPECT_EQ(SetTimer(0, 5, 10), 0u);
    EXPECT_EQ(SetTimer(987654, 5, 10), 0u);
    EXPECT_TRUE(KillTimer(a, 1));
    EXPECT_FALSE(KillTimer(a, 1));
    DestroyWindow(b);
    EXPECT_FALSE(IsTimerRunning(b, 2));
    EXPECT_TRUE(IsTimerRunning(a, 3));
}

TEST_F(Timers, PostedMessagesAndPaintsComeFirst) {
    HWND h = Make(0, Bounds(0, 0, 10, 10));
    SetTimer(h, 1, 10);
    Clock.Advance(10);
    PostMessage(h, WM_USER, 0, 0);
    // Drops the messages logged while the window was made.
    Log.clear();
    PumpMessages();
    EXPECT_EQ(Logged({WM_USER, WM_PAINT, WM_TIMER}), (std::vector<TLogged>{
                                                         {h, WM_USER, 0, 0},
                                                         {h, WM_PAINT, 0, 0},
                                                         {h, WM_TIMER, 1, 0},
                                                     }));
}

TEST(Clock, DrivenClockMovesOnlyWhenAdvanced) {
    {
        // Starts 16 below the 32-bit limit, so advancing by 32 carries into the upper half. The
        // block's end destroys the clock and brings the real one back.
        TDrivenClock clock(0xFFFFFFF0ull);
        EXPECT_TRUE(IsClockDriven());
        EXPECT_EQ(GetTickCount(), 0xFFFFFFF0u);
        clock.Advance(0x20);
        EXPECT_EQ(GetTickCount64(), 0x100000010ull);
        EXPECT_EQ(GetTickCount(), 0x10u); // the 32-bit count wraps
    }
    EXPECT_FALSE(IsClockDriven());
    uint64_t before = GetTickCount64();
    AdvanceClock(1000000); // ignored by the real clock
    EXPECT_LT(GetTickCount64() - before, 1000000u);
    EXPECT_GE(GetTickCount64(), before);
}

} // namespace
} // namespace wintest
