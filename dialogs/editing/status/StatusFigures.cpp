/*
 * Turns raw system figures and image coordinates into captions and percentages. The functions
 * share no state, and callers apply the scale before formatting, since the extent texts only round
 * to three decimals.
 */
#include "dialogs/editing/status/StatusFigures.h"

#include "camdata/QuillonUtils.h"

#include <algorithm>

namespace dialogs {
namespace {
constexpr uint64_t kBytesPerMegabyte = 1024000;
constexpr double kInchScale = 0.001;
constexpr double kMetricScale = 0.0254;
} // namespace

std::string DiskSpaceText(uint64_t FreeBytes) {
    // Integer division drops the remainder: 2047999 bytes give 1.
    return std::to_string(FreeBytes / kBytesPerMegabyte) + "    Megabyte(s) free";
}

std::string TotalMemoryText(uint64_t PhysicalBytes) {
    return std::to_string(PhysicalBytes / kBytesPerMegabyte) + "mb    (32mb Min. Reccommended)";
}

int32_t FreeMemoryPercent(const win::MemoryStatus& Status) {
    // Capping the load at 100 keeps the result from going below 0.
    return 100 - int32_t(std::min<win::DWORD>(Status.MemoryLoad, 100));
}

int32_t AvailableVirtualPercent(const win::MemoryStatus& Status) {
    if (Status.TotalVirtual == 0) return 0;
    // Divided as doubles, because integer division would give 0 for anything below the total.
    return int32_t(double(Status.AvailVirtual) / double(Status.TotalVirtual) * 100);
}

std::string PercentText(int32_t Percent) {
    return std::to_string(Percent) + "%";
}

double ExtentScale(int32_t UnitsCode) {
    return UnitsCode == 0 ? kInchScale : kMetricScale;
}

std::string ExtentText(double Value) {
    return FixedText(Value, 3);
}

std::string ExtentPointText(double X, double Y) {
    return ExtentText(X) + ", " + ExtentText(Y);
}

} // namespace dialogs
