#pragma once
// What the import dialogs share: the aperture-rule choice ("Auto-Detect Apertures" first,
// then the rule files beside the library, the first item chosen) and the number-format
// button, whose dialog shows the new summary in the dialog's label on OK.
#include "camdata/GerbSettings.h"
#include "dialogs/core/controls/XPComboBox.h"
#include "platform/ui/Label.h"

#include <string>

namespace dialogs {

inline constexpr const char* kAutoDetectApertures = "Auto-Detect Apertures";

void FillApertureRuleCombo(TXPComboBox& Combo);
void ChangeImportSettings(const std::string& Caption, TGerbSettings& Settings, ui::TLabel& Summary);

} // namespace dialogs
