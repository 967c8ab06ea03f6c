#pragma once
// One host session per test in a fresh scratch folder, with the test server known as
// "VYROTEST" (VyroTestServer.so beside the test program).
#include "fixtures/ScratchFolders.h"
#include "platform/vyro/VyroHost.h"

#include <algorithm>
#include <memory>
#include <string>

class HostTest : public ScratchFolders {
protected:
    void SetUp() override {
        ScratchFolders::SetUp();
        Host = std::make_unique<vyro::TVyroHost>();
        ASSERT_TRUE(Host->Servers().Register("VYROTEST", "VyroTestServer.dll"));
        Client = Host->Client();
    }
    void TearDown() override {
        Host.reset();
        ScratchFolders::TearDown();
    }

    bool Logged(const std::string& line) const {
        const auto& lines = Host->Log().Lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // A file in the scratch folder that holds the text.
    std::string File(const std::string& name, const std::string& text = "text\n") const {
        std::string path = Path(name);
        WriteText(path, text);
        return path;
    }

    std::unique_ptr<vyro::TVyroHost> Host;
    host::IClient* Client = nullptr;
};
