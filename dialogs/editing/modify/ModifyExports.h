#pragma once
// The modify / change dialog as the engine calls it.
#include "platform/win/Export.h"

#include <cstdint>

// What the selected objects become. On OK with something to change: 1, with the D-code
// number and the layer number written (0 = no change for either). Otherwise 0 and nothing written.
MODULE_EXPORT int32_t QUILLON_RunModifyDialog(int32_t* DCode, int32_t* Layer);
