/*
 * Checks that a new thread starts with no error, and that the code it sets leaves the first
 * thread's code as it was.
 */
#include "platform/win/LastError.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// Each thread reads only what it set itself.
TEST(LastError, IsKeptPerThread) {
    win::SetLastError(win::ERROR_DISK_FULL);
    // A start value of 1 differs from ERROR_SUCCESS, so the zero must come from the call.
    win::DWORD seen = 1, after = 0;
    std::thread other([&] {
        seen = win::GetLastError();
        win::SetLastError(win::ERROR_WRITE_FAULT);
        after = win::GetLastError();
    });
    other.join();
    EXPECT_EQ(seen, win::ERROR_SUCCESS);
    EXPECT_EQ(after, win::ERROR_WRITE_FAULT);
    EXPECT_EQ(win::GetLastError(), win::ERROR_DISK_FULL);
    win::SetLastError(win::ERROR_SUCCESS);
}

} // namespace
