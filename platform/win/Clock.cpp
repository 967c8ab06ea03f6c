/*
 * Answers tick counts from the steady clock or from a stored value, chosen on each call by an
 * atomic flag.
 */
#include "platform/win/Clock.h"

#include <atomic>
#include <chrono>

namespace win {
namespace {

std::atomic<bool> Driven{false};
std::atomic<uint64_t> DrivenNow{0};

uint64_t RealNow() {
    using namespace std::chrono;
    return uint64_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

} // namespace

uint64_t GetTickCount64() {
    return Driven ? DrivenNow.load() : RealNow();
}

// The platform's 32-bit count wraps after 49.7 days; so does this one.
DWORD GetTickCount() {
    return DWORD(GetTickCount64());
}

void DriveClock(uint64_t start) {
    // The value is stored before the flag, so a thread that sees the clock driven also sees its
    // start.
    DrivenNow = start;
    Driven = true;
}

void AdvanceClock(uint64_t milliseconds) {
    if (Driven) DrivenNow += milliseconds;
}

void UseRealClock() {
    Driven = false;
}

bool IsClockDriven() {
    return Driven;
}

} // namespace win
