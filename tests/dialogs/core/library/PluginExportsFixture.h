#pragma once
// The plug-in's side of its three calls into the real dialogs library: Quillon.so loaded from
// the bin folder and bound through the plug-in's own binding, in a fresh Windows folder, the
// user played by the driver.
#include "binding/EngineLibrary.h"
#include "platform/ui/driver/UserDriver.h"
#include "platform/win/Modules.h"
#include "fixtures/ScratchFolders.h"
#include "server/QuillonApi.h"

using namespace plotwise;

class PluginExports : public ScratchFolders {
protected:
    void SetUp() override {
        ScratchFolders::SetUp();
        quillon = win::LoadLibrary(PROJECT_BIN_DIR "/Quillon.dll");
        ASSERT_NE(quillon, 0);
        plotwise::QuillonApi::BindQuillonApiFrom(LookupIn(quillon));
    }
    void TearDown() override {
        plotwise::QuillonApi::BindQuillonApiFrom(LookupIn(0));
        if (quillon) win::FreeLibrary(quillon);
        ScratchFolders::TearDown();
    }

    win::HMODULE quillon = 0;
    ui::driver::TUserDriver driver;
};
