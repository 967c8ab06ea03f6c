#pragma once
// The exports of the layer tools: switching layer ranges on or off, the layer type templates
// and the scale factors per layer.
#include "platform/win/Export.h"

#include <cstdint>

// On: its low byte says on (non-zero) or off. Range: the caller's 256-byte buffer, written on
// OK only.
MODULE_EXPORT int32_t QUILLON_RunKillLayersDialog(int32_t On, char* Range);
// The templates go to [LayerType] of "CAMVyro.INI".
MODULE_EXPORT int32_t QUILLON_RunLayersTypeDetectDialog();
// Both arrays hold 501 factors indexed by layer number; written on OK only.
MODULE_EXPORT int32_t QUILLON_RunScaleLayersDialog(double* XFactors, double* YFactors);
