#pragma once
// The layer dialogs with the engine stand-in bound and a document of its own, a fresh Windows
// folder for the settings file, and the user played by the driver.
#include "fixtures/EngineStandIn.h"
#include "platform/ui/driver/UserDriver.h"
#include "platform/win/PrivateProfile.h"
#include "platform/win/ScratchFolders.h"

#include <string>
#include <vector>

class LayerDialogTest : public ScratchFolders {
protected:
    void SetUp() override {
        ScratchFolders::SetUp();
        ASSERT_TRUE(engine.Loaded()) << "CAMVyro.so not found in " PROJECT_BIN_DIR;
        engine.Bind();
        document = Control().CreateDocument();
    }
    void TearDown() override {
        TEngineStandIn::Unbind();
        EXPECT_TRUE(driver.failures().empty());
        ScratchFolders::TearDown();
    }

    camvyro::ITestControl& Control() { return engine.Control(); }
    camvyro::TEngineDocument& Document() { return *Control().Document(document); }
    camvyro::TEngineLayer& Layer(int32_t n) { return Document().Layers[size_t(n)]; }
    void NameLayer(int32_t n, const std::string& name, const std::string& type = "Top") {
        Layer(n).Name = name;
        Layer(n).TypeName = type;
    }
    // The logged calls of one entry, each as the stand-in describes it.
    std::vector<std::string> Calls(const std::string& entry) {
        std::vector<std::string> calls;
        for (const camvyro::TLogCall& call : engine.Control().Calls())
            if (call.Name == entry) calls.push_back(camvyro::TCallLog::Describe(call));
        return calls;
    }
    // Calls of an entry whose first argument (the mode) is 0, a write.
    int Writes(const std::string& entry) {
        int count = 0;
        for (const camvyro::TLogCall& call : engine.Control().Calls())
            count += call.Name == entry && !call.Arguments.empty() && call.Arguments[0].Integer == 0;
        return count;
    }
    static std::string Setting(const char* section, const char* key) {
        return win::ReadProfileString("CAMVyro.INI", section, key, "none");
    }
    static void WriteSetting(const char* section, const char* key, const std::string& value) {
        win::WriteProfileString("CAMVyro.INI", section, key, value);
    }

    TEngineStandIn engine;
    ui::driver::TUserDriver driver;
    int32_t document = 0;
};
