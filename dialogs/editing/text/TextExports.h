#pragma once
// The text dialogs as the engine calls them.
#include "platform/win/Export.h"

#include <cstdint>

// The dimension-label settings; 1 when OK stored them, else 0.
MODULE_EXPORT int32_t QUILLON_RunDimensionSettingsDialog();

// The text to draw (EditMode not 1) or the text object to edit (EditMode 1, its values in the
// arguments). On OK: 1, with height, rotation, X scale, the TrueType flag, italic, mirror,
// justification, the style name and the text written back (each text at most 255 characters
// and its zero); bold, fill and quality reach the engine through the settings file only.
// Cancel: 0 and nothing written.
MODULE_EXPORT int32_t QUILLON_RunTextDialog(int32_t EditMode, int32_t Bold, int32_t Fill, double Quality,
                                            double* Height, double* Rotation, double* XScale,
                                            int32_t* TrueType, int32_t* Italic, int32_t* Mirror,
                                            int32_t* Justify, char* Style, char* Text);
