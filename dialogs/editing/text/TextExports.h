#pragma once
// The text dialogs as the engine calls them.
#include "platform/win/Export.h"

#include <cstdint>

// The dimension-label settings; 1 when OK stored them, else 0.
MODULE_EXPORT int32_t QUILLON_RunDimensionSettingsDialog();
