#pragma once
// The option dialogs as the engine opens them, on the dialog tests' fixture.
#include "fixtures/DialogEngineTest.h"

#include <string>

class OptionsTest : public DialogUserTest {
protected:
    std::string SettingsText() { return ReadText(WindowsFolder() + "/" + dialogs::kSettingsFileName); }
};
