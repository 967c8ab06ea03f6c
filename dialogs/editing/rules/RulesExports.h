#pragma once
// The export of the design-rule settings dialog. The answers go to [DRC] of "CAMVyro.INI",
// which the engine reads after a result of 1.
#include "platform/win/Export.h"

#include <cstdint>

MODULE_EXPORT int32_t QUILLON_RunDRCCheckDialog();
