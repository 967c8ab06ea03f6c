#pragma once
// The millisecond clock behind GetTickCount, timers and message times. It is a real
// monotonic clock (milliseconds since the machine started, as on the platform) unless a
// test drives it: then it stands still and moves only when the test advances it.
#include "platform/win/WinTypes.h"

namespace win {

DWORD GetTickCount();
uint64_t GetTickCount64();

// Switches to the driven clock at the given tick count.
void DriveClock(uint64_t start);
// Moves the driven clock on; does nothing while the real clock runs.
void AdvanceClock(uint64_t milliseconds);
// Back to the real clock.
void UseRealClock();
bool IsClockDriven();

// Drives the clock for the life of a test's scope, then gives the real clock back.
class TDrivenClock {
public:
    explicit TDrivenClock(uint64_t start = 1000) { DriveClock(start); }
    ~TDrivenClock() { UseRealClock(); }
    TDrivenClock(const TDrivenClock&) = delete;
    TDrivenClock& operator=(const TDrivenClock&) = delete;
    void Advance(uint64_t milliseconds) { AdvanceClock(milliseconds); }
};

} // namespace win
