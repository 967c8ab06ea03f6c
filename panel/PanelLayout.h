#pragma once
// Where the workspace panel puts its parts: the height of the layer list's holder from the
// free height and the split ratio, and the places of the tabs, pickers and coordinate field in
// the lower part, from the bottom up.
#include "platform/win/WinTypes.h"

#include <cstdint>

namespace plotwise {

// The layer list's holder never gets less than this.
inline constexpr int32_t kMinTopHolderHeight = 150;

// max(150, free height x ratio rounded half to even).
int32_t TopHolderHeight(int32_t freeHeight, double splitRatio);

struct TAnalysisLayout {
    win::TRect Tabs, Apertures, Snap, Units, Coords;
};

// The lower part's controls for a part W wide and H high.
TAnalysisLayout AnalysisLayout(int32_t width, int32_t height);

// The holders' new ratio after a splitter move; the old one while their heights add up to 10
// or less.
double SplitRatioAfterMove(int32_t topHolderHeight, int32_t bottomHolderHeight, double oldRatio);

} // namespace plotwise
