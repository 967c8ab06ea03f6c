/*
 * Converts between byte flags and the states of radio buttons and check boxes.
 */
#include "dialogs/core/library/FlagControls.h"

namespace dialogs {

void SetRadioChecked(ui::TRadioButton* Button, bool Checked) {
    Button->SetChecked(Checked);
}

void SetCheckBoxChecked(ui::TCheckBox* Box, uint8_t Flag) {
    // Any nonzero flag checks the box, so a 2 reads back as 1.
    Box->SetState(Flag != 0 ? ui::cbChecked : ui::cbUnchecked);
}

void GetRadioChecked(const ui::TRadioButton* Button, uint8_t& Flag) {
    Flag = Button->Checked() ? 1 : 0;
}

void GetCheckBoxChecked(const ui::TCheckBox* Box, uint8_t& Flag) {
    Flag = Box->State() == ui::cbChecked ? 1 : 0;
}

} // namespace dialogs
