#pragma once
// Controls bound to keys of the "DXFIn" section of the settings file: each row names its
// control, key and default. Load fills the controls when a dialog opens; Store writes every
// row back after OK.
// - A text row shows the stored text and stores the edit's text as it stands.
// - A flag row checks its box only for the value 1 and stores 1 or 0.
// - A choice row checks the button of the stored value's position; a value with no button
//   checks the fallback one. It stores the checked button's position, 0 when none is checked.
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/RadioButton.h"

#include <cstdint>
#include <vector>

namespace dialogs {

struct TDxfInText {
    ui::TCustomEdit* Edit;
    const char* Key;
    const char* Default;
};

struct TDxfInFlag {
    ui::TCheckBox* Box;
    const char* Key;
    int32_t Default;
};

struct TDxfInChoice {
    std::vector<ui::TRadioButton*> Buttons;
    const char* Key;
    int32_t Default;
    size_t Fallback;
};

struct TDxfInControls {
    std::vector<TDxfInText> Texts;
    std::vector<TDxfInFlag> Flags;
    std::vector<TDxfInChoice> Choices;

    void Load() const;
    void Store() const;
};

} // namespace dialogs
