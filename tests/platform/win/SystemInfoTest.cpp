/*
 * Compares the memory figures with one another, since the amounts differ between machines; the
 * size of the virtual address space alone is fixed.
 */
#include "platform/win/SystemInfo.h"

#include <gtest/gtest.h>

#include <vector>

TEST(SystemInfo, MemoryFiguresAreConsistent) {
    win::MemoryStatus m = win::GlobalMemoryStatusEx();
    EXPECT_GT(m.TotalPhys, 0u);
    EXPECT_LE(m.MemoryLoad, 100u);
    struct Case {
        const char* figure;
        uint64_t available;
        uint64_t total;
    };
    const Case cases[] = {
        {"physical", m.AvailPhys, m.TotalPhys},
        {"paging file", m.AvailPageFile, m.TotalPageFile},
        {"virtual", m.AvailVirtual, m.TotalVirtual},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.figure);
        EXPECT_GT(c.available, 0u);
        EXPECT_LE(c.available, c.total);
    }
    EXPECT_GE(m.TotalPageFile, m.TotalPhys);
    // 2 to the power of 47 bytes is 128 TiB; the shift needs a 64-bit operand.
    EXPECT_EQ(m.TotalVirtual, uint64_t(1) << 47);
}

TEST(SystemInfo, VirtualFigureFollowsTheProcess) {
    uint64_t before = win::GlobalMemoryStatusEx().AvailVirtual;
    std::vector<char> block(64 << 20); // 64 MiB taken from the address space
    uint64_t after = win::GlobalMemoryStatusEx().AvailVirtual;
    // block is still alive at the second reading, so its address space counts as taken.
    EXPECT_LT(after, before);
    EXPECT_GT(block.size(), 0u);
}
