#pragma once
// The sales quote window as the engine drives it: Create once, Run as often as the user picks
// in the engine's view, Destroy at the end.
#include "platform/win/Export.h"

#include <cstdint>

// 1 when the window exists afterwards (made now or before), else 0.
MODULE_EXPORT int32_t QUILLON_PCBQuoteDialog_Create();
// One showing: 0 the report was built, 1 cancelled, 2 the user picks the board border, 3 a
// minimum trace. 0 without showing anything when there is no window.
MODULE_EXPORT int32_t QUILLON_PCBQuoteDialog_Run();
// Frees the window; a later Create makes a new one.
MODULE_EXPORT void QUILLON_PCBQuoteDialog_Destroy();
