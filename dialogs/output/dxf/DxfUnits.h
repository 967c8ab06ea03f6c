#pragma once
// The drawing units a DXF import offers; an item's index is the units code the settings file
// and the engine take.
#include "dialogs/core/controls/XPComboBox.h"

#include <array>
#include <cstdint>

namespace dialogs {

inline constexpr std::array<const char*, 6> kDxfUnitNames{"Inches", "mm.",     "cm.",
                                                          "mils",   "microns", "microinch"};

// Fills the box with the units and selects the code (the first item for a code it lacks).
void FillDxfUnitsBox(TXPComboBox& Box, int32_t Code);

} // namespace dialogs
