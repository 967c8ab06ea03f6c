#pragma once
// How the dialogs move byte flags (0 or 1) between their data and check boxes and radio
// buttons. A grayed check box reads 0.
#include "platform/ui/CheckBox.h"
#include "platform/ui/RadioButton.h"

#include <cstdint>

namespace dialogs {

void SetRadioChecked(ui::TRadioButton* Button, bool Checked);
void SetCheckBoxChecked(ui::TCheckBox* Box, uint8_t Flag);
void GetRadioChecked(const ui::TRadioButton* Button, uint8_t& Flag);
void GetCheckBoxChecked(const ui::TCheckBox* Box, uint8_t& Flag);

} // namespace dialogs
