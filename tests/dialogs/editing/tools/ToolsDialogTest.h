#pragma once
// The tool dialogs' fixture: the layer dialogs' one (engine stand-in bound with a document of
// its own, fresh folders, the driver), with the settings file closed before the folders go.
#include "camdata/SettingsFile.h"
#include "fixtures/LayerDialogFixture.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/RadioButton.h"

class ToolsDialogTest : public LayerDialogTest {
protected:
    void TearDown() override {
        dialogs::CloseSettingsFile();
        LayerDialogTest::TearDown();
    }
    static std::string Stored(const char* section, const char* key) {
        return dialogs::SettingsFile().ReadString(section, key, "(none)");
    }
    static bool Checked(ui::driver::Form& f, const char* name) {
        if (auto* box = dynamic_cast<ui::TCheckBox*>(&f.find(name))) return box->Checked();
        return dynamic_cast<ui::TRadioButton&>(f.find(name)).Checked();
    }
};
