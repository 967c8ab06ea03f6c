/*
 * Turns the panel's free space and split ratio into positions, and a dragged splitter back into a
 * ratio, by arithmetic alone.
 */
#include "panel/PanelLayout.h"

#include <algorithm>
#include <cmath>

namespace plotwise {

namespace {

constexpr int32_t kPickerHeight = 21;

win::TRect Box(int32_t left, int32_t top, int32_t width, int32_t height) {
    return {left, top, left + width, top + height};
}

} // namespace

int32_t TopHolderHeight(int32_t freeHeight, double splitRatio) {
    // A free height of 300 at 0.45 gives 135, which the minimum raises to 150.
    const auto share = static_cast<int32_t>(std::nearbyint(freeHeight * splitRatio));
    return std::max(kMinTopHolderHeight, share);
}

TAnalysisLayout AnalysisLayout(int32_t width, int32_t height) {
    TAnalysisLayout layout;
    layout.Tabs = Box(0, 0, width, height - 75);
    layout.Apertures = Box(0, height - 69, width, kPickerHeight);
    layout.Snap = Box(0, height - 45, (width - 5) / 2, kPickerHeight);
    // Subtracting 5 for Snap and 6 here makes both odd and even widths end at the right edge: 128
    // + 6 + 128 = 262, 129 + 6 + 128 = 263.
    layout.Units = Box((width - 5) / 2 + 6, height - 45, (width - 6) / 2, kPickerHeight);
    layout.Coords = Box(0, height - 21, width, kPickerHeight);
    return layout;
}

double SplitRatioAfterMove(int32_t topHolderHeight, int32_t bottomHolderHeight, double oldRatio) {
    const int32_t sum = bottomHolderHeight + topHolderHeight;
    if (sum <= 10) return oldRatio;
    return static_cast<double>(topHolderHeight) / sum;
}

} // namespace plotwise
