#pragma once
// The preference dialogs as the engine calls them; each answers 1 when the user confirmed and
// the settings were written, else 0.
#include "platform/win/Export.h"

#include <cstdint>

MODULE_EXPORT int32_t QUILLON_RunPrefColorDialog();
MODULE_EXPORT int32_t QUILLON_RunPrefGeneralDialog();
MODULE_EXPORT int32_t QUILLON_RunPrefDrawingModesDialog();
MODULE_EXPORT int32_t QUILLON_RunPrefImpExpDialog();
MODULE_EXPORT int32_t QUILLON_RunPrefFilmBoxDialog();
