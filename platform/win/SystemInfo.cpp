/*
 * Gathers memory figures from sysinfo and from two /proc files. When sysinfo fails, the physical,
 * paging and load figures stay 0, while the virtual ones are still filled in.
 */
#include "platform/win/SystemInfo.h"

#include <sys/sysinfo.h>

#include <cstdio>
#include <cstring>

namespace win {
namespace {

constexpr uint64_t kUserAddressSpace = uint64_t(1) << 47; // 128 TiB

// A "Name:   value kB" figure of a /proc file, in bytes; -1 when absent.
int64_t ProcFigure(const char* file, const char* name) {
    FILE* f = std::fopen(file, "r");
    if (f == nullptr) return -1;
    char line[256];
    int64_t result = -1;
    size_t length = std::strlen(name);
    while (std::fgets(line, sizeof line, f)) {
        // The colon check keeps a name from matching a longer one that begins with it.
        if (std::strncmp(line, name, length) == 0 && line[length] == ':') {
            long long kb = 0;
            if (std::sscanf(line + length + 1, "%lld", &kb) == 1) result = int64_t(kb) * 1024;
            break;
        }
    }
    std::fclose(f);
    return result;
}

uint64_t AtMost(uint64_t value, uint64_t limit) {
    return value < limit ? value : limit;
}

} // namespace

MemoryStatus GlobalMemoryStatusEx() {
    MemoryStatus status;
    struct sysinfo info;
    if (sysinfo(&info) == 0) {
        // sysinfo counts in blocks of mem_unit bytes; a unit of 0 is taken as 1.
        uint64_t unit = info.mem_unit ? info.mem_unit : 1;
        status.TotalPhys = uint64_t(info.totalram) * unit;
        int64_t available = ProcFigure("/proc/meminfo", "MemAvailable");
        // Falls back to free RAM without MemAvailable. The cap keeps the subtraction for
        // MemoryLoad from wrapping below zero.
        status.AvailPhys =
            AtMost(available >= 0 ? uint64_t(available) : uint64_t(info.freeram) * unit, status.TotalPhys);
        status.TotalPageFile = status.TotalPhys + uint64_t(info.totalswap) * unit;
        status.AvailPageFile =
            AtMost(status.AvailPhys + uint64_t(info.freeswap) * unit, status.TotalPageFile);
        // Multiplying first keeps the fraction: 16 GiB with 4 available gives 12 * 100 / 16 = 75.
        if (status.TotalPhys > 0)
            status.MemoryLoad = DWORD((status.TotalPhys - status.AvailPhys) * 100 / status.TotalPhys);
    }
    status.TotalVirtual = kUserAddressSpace;
    int64_t taken = ProcFigure("/proc/self/status", "VmSize");
    // An unreadable VmSize counts as nothing taken.
    status.AvailVirtual =
        taken >= 0 ? kUserAddressSpace - AtMost(uint64_t(taken), kUserAddressSpace) : kUserAddressSpace;
    return status;
}

} // namespace win
