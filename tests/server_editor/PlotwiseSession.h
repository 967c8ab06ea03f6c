#pragma once
// One host session with Plotwise.so running as its "PLOTWISE" server, in a fresh scratch
// folder, the engine stand-in reset, and the user played by the driver.
#include "fixtures/EngineStandIn.h"
#include "platform/ui/driver/UserDriver.h"
#include "platform/vyro/VyroHost.h"
#include "platform/win/Modules.h"
#include "platform/win/ScratchFolders.h"

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>

// A small board the project carries, loaded by the engine through its Gerber reader.
inline const std::string kExampleBoard = PROJECT_SOURCE_ROOT "/examples/board/top.gbr";

class PlotwiseSession : public ScratchFolders {
protected:
    void SetUp() override {
        ScratchFolders::SetUp();
        ASSERT_TRUE(engine.Loaded());
        Host = std::make_unique<vyro::TVyroHost>(&Terminal);
        ASSERT_TRUE(Host->StartServer("PLOTWISE"));
        Plotwise = win::GetModuleHandle(PROJECT_BIN_DIR "/Plotwise.dll");
        ASSERT_NE(Plotwise, 0);
    }
    void TearDown() override {
        Host.reset();
        ScratchFolders::TearDown();
    }

    template <class F> F Export(const char* name) const {
        return reinterpret_cast<F>(win::GetProcAddress(Plotwise, name));
    }
    // A CAM document opened and shown in the host, so its editor view is the view in use.
    win::TInterfacePtr<host::IServerDocument> OpenAndShowCamDocument() {
        auto document = Host->OpenDocument("PLOTWISE", kExampleBoard);
        EXPECT_TRUE(document);
        if (document) {
            EXPECT_TRUE(Host->Documents().Show(document.get()));
        }
        return document;
    }
    bool Logged(const std::string& line) const {
        const auto& lines = Host->Log().Lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    TEngineStandIn engine;
    ui::driver::TUserDriver Driver;
    std::ostringstream Terminal;
    std::unique_ptr<vyro::TVyroHost> Host;
    win::HMODULE Plotwise = 0;
};
