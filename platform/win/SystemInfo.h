#pragma once
// Memory figures of the machine and of this process, as the platform reports them.
#include "platform/win/WinTypes.h"

#include <cstdint>

namespace win {

// Sizes in bytes. Physical memory is the machine's RAM ("available" is what can be given to
// programs without swapping); the paging file is RAM and swap together; the virtual figures
// are this process's user address space (128 TiB on x86-64) and the part it has not taken.
struct MemoryStatus {
    DWORD MemoryLoad = 0; // per cent of physical memory in use, 0 to 100
    uint64_t TotalPhys = 0;
    uint64_t AvailPhys = 0;
    uint64_t TotalPageFile = 0;
    uint64_t AvailPageFile = 0;
    uint64_t TotalVirtual = 0;
    uint64_t AvailVirtual = 0;
};

// The figures now; every available figure is at most its total.
MemoryStatus GlobalMemoryStatusEx();

} // namespace win
