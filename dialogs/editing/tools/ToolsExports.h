#pragma once
// The editing-tool option dialogs as the engine calls them.
#include "platform/win/Export.h"

#include <cstdint>

// Teardrop options. On OK: 1, with the type (0 pad, 1 line), the line offset factor, delete
// (0/1), apply clearances (0/1) and the three clearances in mils written as typed. Cancel: 0
// and nothing written.
MODULE_EXPORT int32_t QUILLON_RunTearDropDialog(int32_t* Type, double* Offset, int32_t* DeleteOld,
                                                int32_t* ApplyClearance, double* Trace2Trace,
                                                double* Trace2Pad, double* Pad2Pad);

// Flash to homebase conversion and epoxy bars: 1 when OK stored the options in the settings
// file, where the engine reads them; else 0.
MODULE_EXPORT int32_t QUILLON_RunHomebaseDialog();
MODULE_EXPORT int32_t QUILLON_RunEpoxyBarsDialog();

// The fabrication drawing: 1 when OK stored the title data and the sheet rectangle, else 0.
MODULE_EXPORT int32_t QUILLON_RunCreateFabDialog();

// The part group of the selected part: 1 when OK stored it (and the part list), else 0.
MODULE_EXPORT int32_t QUILLON_RunBuildCentroidDialog();

// Vector to outline. On OK: 1, with the layer for the outlines (0 the same layer, -1 a new
// one, else its number), their D-code, the outline mode (0, 1 or 2) and delete (0/1) written.
// Cancel: 0 and nothing written.
MODULE_EXPORT int32_t QUILLON_RunVect2OutDialog(int32_t* Layer, int32_t* DCode, int32_t* Mode,
                                                int32_t* DeleteOld);

// Fill boundaries. On OK: 1, with the layer as above, the round D-code of the tool size and the
// four flags (0/1) written. Cancel: 0 and nothing written.
MODULE_EXPORT int32_t QUILLON_RunVectorFillDialog(int32_t* Layer, int32_t* DCode, int32_t* DeleteOld,
                                                  int32_t* SingleOffset, int32_t* SingleTool,
                                                  int32_t* SnakePattern);
