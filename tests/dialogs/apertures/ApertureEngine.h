#pragma once
// The aperture dialogs' tests: the engine stand-in with one document, the scratch folders for
// the settings file, and the user driver.
#include "dialogs/core/SettingsFile.h"
#include "fixtures/EngineStandIn.h"
#include "platform/ui/driver/StringGridActions.h"
#include "platform/ui/driver/UserDriver.h"
#include "platform/win/ScratchFolders.h"

class ApertureEngineTest : public ScratchFolders {
protected:
    void SetUp() override {
        ScratchFolders::SetUp();
        ASSERT_TRUE(engine.Loaded()) << "CAMVyro.so not found in " PROJECT_BIN_DIR;
        engine.Bind();
        document = Control().CreateDocument();
    }
    void TearDown() override {
        TEngineStandIn::Unbind();
        dialogs::CloseSettingsFile();
        ScratchFolders::TearDown();
    }
    camvyro::ITestControl& Control() { return engine.Control(); }
    camvyro::TEngineDocument& Document() { return *Control().Document(document); }
    // Element 0 is D10, so D12 is element 2; a D-code below 10 would turn into a huge index.
    camvyro::TEngineAperture& Aperture(int32_t dcode) { return Document().Apertures[size_t(dcode - 10)]; }
    int32_t Use(int32_t dcode) {
        camvyro::TEnginePrimitive p;
        p.DCode = dcode;
        // -1 places the primitive in the drawing itself and not in a block.
        p.BlockIndex = -1;
        return Control().AddPrimitive(document, p);
    }

    TEngineStandIn engine;
    ui::driver::TUserDriver driver;
    int32_t document = 0;
};
