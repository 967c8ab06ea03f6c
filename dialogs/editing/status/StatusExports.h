#pragma once
// The exports of the status information and the animation speed.
#include "platform/win/Export.h"

#include <cstdint>

MODULE_EXPORT int32_t QUILLON_RunStatusInfoDialog();
// Speed receives the chosen redraw speed on OK only.
MODULE_EXPORT int32_t QUILLON_RunAnimateDialog(int32_t* Speed);
