#pragma once
// A DXF import dialog's world: the engine stand-in with a document and a drawing read, the
// settings file, and a user driver.
#include "camdata/SettingsFile.h"
#include "fixtures/DialogEngineTest.h"
#include "platform/ui/driver/StringGridActions.h"
#include "platform/ui/driver/UserDriver.h"

#include <string>
#include <vector>

inline const std::string kDxfFixtures = PROJECT_SOURCE_ROOT "/tests/fixtures/dxf/";

class DxfImportTest : public DialogEngineTest {
protected:
    void TearDown() override {
        EXPECT_TRUE(driver.failures().empty());
        DialogEngineTest::TearDown();
    }
    void ReadDrawing(const std::string& name) {
        ASSERT_EQ(Control().ReadDxfDrawing(kDxfFixtures + name), "");
    }
    static std::string Stored(const char* section, const char* key) {
        return dialogs::SettingsFile().ReadString(section, key, "(none)");
    }
    // The calls of that entry in the engine's log, each described as the trace shows it.
    std::vector<std::string> Logged(const std::string& entry) {
        std::vector<std::string> calls;
        for (const camvyro::TLogCall& call : Control().Calls())
            if (call.Name == entry) calls.push_back(camvyro::TCallLog::Describe(call));
        return calls;
    }

    ui::driver::TUserDriver driver;
};
