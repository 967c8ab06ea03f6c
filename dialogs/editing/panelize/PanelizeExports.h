#pragma once
// The venting and copper pour dialogs as the engine calls them.
#include "platform/win/Export.h"

#include <cstdint>

// Venting pattern and layers. On OK: 1, with the vent type, image flag, D-code, the X and Y
// steps and the 501 layer flags (1 = vent the layer) written; otherwise 0 and nothing written.
MODULE_EXPORT int32_t QUILLON_RunVentingDialog(int32_t* VentType, int32_t* Image, int32_t* DCode,
                                               double* XStep, double* YStep, int32_t* LayerFlags);

// Step and repeat of the image with corners (X1, Y1), (X2, Y2) in mils. On OK: 1, with the image
// size (display unit), sheet and borders (inch x 1e6), offsets (inch x 1e6, truncated), counts,
// the step text (at most 255 characters and its zero), the three options and the venting
// values written; otherwise 0 and nothing written.
MODULE_EXPORT int32_t QUILLON_RunStepRepeatDialog(
    int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, double* ImageX, double* ImageY, double* SheetX,
    double* SheetY, double* BorderX, double* BorderY, int32_t* OffsetX, int32_t* OffsetY, int32_t* Columns,
    int32_t* Rows, char* StepText, int32_t* UseStepRepeat, int32_t* CreateOdbStep, int32_t* UseVenting,
    int32_t* VentType, int32_t* VentImage, int32_t* VentDCode, double* VentXStep, double* VentYStep,
    int32_t* VentLayerFlags);

// The array of copies of the current image, handed to the engine on OK; 1 on OK, else 0.
MODULE_EXPORT int32_t QUILLON_RunEditArrayDialog();

// The options of turning drawn pads into flashes, left in the settings file; Mode 0 lets the
// engine detect the pads, 1 takes the selected one. 1 on OK, else 0.
MODULE_EXPORT int32_t QUILLON_RunDraw2FlashDialog(int32_t Mode);

// Copper pour pattern and clearance, left in [Pour] of the settings file; 1 on OK, else 0.
MODULE_EXPORT int32_t QUILLON_RunCopperPourDialog();
