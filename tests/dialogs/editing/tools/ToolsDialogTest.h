#pragma once
// The tool dialogs' fixture: the layer dialogs' one, with the state of a form's check boxes.
#include "fixtures/LayerDialogFixture.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/RadioButton.h"

class ToolsDialogTest : public LayerDialogTest {
protected:
    static bool Checked(ui::driver::Form& f, const char* name) {
        if (auto* box = dynamic_cast<ui::TCheckBox*>(&f.find(name))) return box->Checked();
        return dynamic_cast<ui::TRadioButton&>(f.find(name)).Checked();
    }
};
