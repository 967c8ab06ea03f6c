#pragma once
// The texts and bar values of the status information, from the figures the system reports.
// Sizes are counted in "megabytes" of 1 024 000 bytes, truncated, as the dialog always showed
// them.
#include "platform/win/SystemInfo.h"

#include <cstdint>
#include <string>

namespace dialogs {

std::string DiskSpaceText(uint64_t FreeBytes);
std::string TotalMemoryText(uint64_t PhysicalBytes);
// The share of physical memory still free: 100 minus the memory load.
int32_t FreeMemoryPercent(const win::MemoryStatus& Status);
// Available over total virtual memory, truncated; 0 when no total is known.
int32_t AvailableVirtualPercent(const win::MemoryStatus& Status);
std::string PercentText(int32_t Percent);

// Image extents: engine units times the document's scale (0.001 for an inch document,
// 0.0254 for a metric one), "%.3f".
double ExtentScale(int32_t UnitsCode);
std::string ExtentText(double Value);
std::string ExtentPointText(double X, double Y);

} // namespace dialogs
