#pragma once
// The selection filter and the editing-tool option dialogs as the engine calls them.
#include "platform/win/Export.h"

#include <cstdint>

// The selection filter. Mode (in/out): 0 flashes and traces, 1 flashes only, 2 traces only;
// the two range texts (in/out) are read as at most 255 characters, and their buffers must hold
// 256 bytes. On OK: 1, with both texts and the mode written back; Cancel: 0 and nothing written.
MODULE_EXPORT int32_t QUILLON_RunSelectFilterDialog(int32_t* Mode, char* DcodeRanges, char* LayerRanges);
