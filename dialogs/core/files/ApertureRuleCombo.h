#pragma once
// The aperture-rule choice of the import dialogs: "Auto-Detect Apertures" first, then the
// rule files beside the library, the first item chosen.
#include "dialogs/core/controls/XPComboBox.h"

namespace dialogs {

inline constexpr const char* kAutoDetectApertures = "Auto-Detect Apertures";

void FillApertureRuleCombo(TXPComboBox& Combo);

} // namespace dialogs
