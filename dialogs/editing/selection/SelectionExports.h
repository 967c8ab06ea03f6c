#pragma once
// The selection filter and the editing-tool option dialogs as the engine calls them.
#include "platform/win/Export.h"

#include <cstdint>

// The selection filter. Mode (in/out): 0 flashes and traces, 1 flashes only, 2 traces only;
// the two range texts (in/out) are read as at most 255 characters, and their buffers must hold
// 256 bytes. On OK: 1, with both texts and the mode written back; Cancel: 0 and nothing written.
MODULE_EXPORT int32_t QUILLON_RunSelectFilterDialog(int32_t* Mode, char* DcodeRanges, char* LayerRanges);

// The spread tool. On OK: 1, with the layer (0 the same, -1 a new one, else its number), the
// delete flag and the growth across both sides in 1/10000 inch; Cancel: 0 and nothing written.
MODULE_EXPORT int32_t QUILLON_RunSpreadDialog(int32_t* Layer, int32_t* Delete, double* Size);

// Joining polylines. On OK: 1, with the join method (0 fuzzy, 1 intersection), the marker and
// fill flags, an empty layer of the document and the tolerance in millionths of an inch;
// Cancel: 0 and nothing written.
MODULE_EXPORT int32_t QUILLON_RunPolyProDialog(int32_t* Join, int32_t* Display, int32_t* Fill,
                                               int32_t* NewLayer, double* Tolerance);

// Trimming silkscreen. On OK: 1, with the clearance and the minimum length in millionths of an
// inch and the copy flag; Cancel: 0 and nothing written.
MODULE_EXPORT int32_t QUILLON_RunTrimSilkscreenDialog(double* Clearance, double* MinimumLength,
                                                      int32_t* Copy);
