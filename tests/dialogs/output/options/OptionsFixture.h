#pragma once
// The option dialogs as the engine opens them: the engine stand-in bound with one current
// document, a fresh Windows folder for the settings file and the user played by the driver.
#include "camdata/SettingsFile.h"
#include "fixtures/EngineStandIn.h"
#include "platform/ui/driver/UserDriver.h"
#include "fixtures/ScratchFolders.h"

#include <string>
#include <vector>

class OptionsTest : public ScratchFolders {
protected:
    void SetUp() override {
        ScratchFolders::SetUp();
        ASSERT_TRUE(standIn.Loaded()) << "CAMVyro.so not found in " PROJECT_BIN_DIR;
        standIn.Bind();
        document = Control().CreateDocument();
        Control().ClearLog();
    }
    void TearDown() override {
        TEngineStandIn::Unbind();
        dialogs::CloseSettingsFile();
        ScratchFolders::TearDown();
    }

    camvyro::ITestControl& Control() { return standIn.Control(); }
    camvyro::TEngineDocument& Document() { return *Control().Document(document); }
    // The names of the engine's calls since the last ClearLog.
    std::vector<std::string> CallNames() {
        std::vector<std::string> names;
        for (const camvyro::TLogCall& call : Control().Calls()) names.push_back(call.Name);
        return names;
    }
    static dialogs::TSettingsFile& Settings() { return dialogs::SettingsFile(); }
    std::string SettingsText() { return ReadText(WindowsFolder() + "/" + dialogs::kSettingsFileName); }

    int32_t document = 0;
    ui::driver::TUserDriver driver;

private:
    TEngineStandIn standIn;
};
