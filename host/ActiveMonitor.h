#pragma once
// Placing windows on the monitor the user works on: the one nearest to the active window.
#include "platform/win/WinTypes.h"

#include <optional>

namespace host {

// The full rectangle of that monitor; none when no monitor answers.
std::optional<win::TRect> ActiveMonitorRect();
// Where a window of that size goes on the monitor: centred across, and down by
// (top + bottom - height) div divisor; divisions round towards zero.
win::TPoint PlaceOnMonitor(const win::TRect& monitor, int32_t width, int32_t height,
                           int32_t verticalDivisor = 2);

} // namespace host
