#pragma once
// A workspace panel on the engine stand-in: one engine document (the current one), the panel
// made as its document makes it, and a document of the tests that notes when the editor view
// gets the focus back. The settings file lies in a fresh Windows folder.
#include "fixtures/EngineStandIn.h"
#include "panel/DrcList.h"
#include "panel/LayerList.h"
#include "panel/NetsList.h"
#include "panel/PLOTWISEPanel.h"
#include "panel/StepsList.h"
#include "platform/win/Buffer.h"
#include "server_core/TestDocument.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// The engine's calls back into the plug-in, handed to the panel of the running test as the
// plug-in's exports hand them to a document's panel.
namespace panel_callbacks {
inline TPLOTWISEPanel* Target = nullptr;
inline void ClearDrc(int32_t) {
    Target->Drc().ClearDrcTView();
}
inline void InsertDrc(int32_t, char* text, uint8_t level) {
    Target->Drc().InsertDrcTreeItem(text, level);
}
inline void ClearNets(int32_t) {
    Target->Nets().ClearNetsList();
}
inline void InsertNet(int32_t, char* name, char* length, uint8_t level) {
    Target->Nets().InsertNetsTreeItem(name, length, level);
}
inline void ClearSteps(int32_t) {
    Target->Steps().ClearODBStepsTView();
}
inline void InsertStep(int32_t, char* text, uint8_t level) {
    Target->Steps().InsertODBStepsTreeItem(text, level);
}
inline void* Lookup(std::string_view name) {
    if (name == "CAMClearDrcTView") return reinterpret_cast<void*>(&ClearDrc);
    if (name == "CAMDBInsertDrcTreeItem") return reinterpret_cast<void*>(&InsertDrc);
    if (name == "CAMClearNetsTView") return reinterpret_cast<void*>(&ClearNets);
    if (name == "CAMDBInsertNetsTreeItem") return reinterpret_cast<void*>(&InsertNet);
    if (name == "CAMClearODBStepsTView") return reinterpret_cast<void*>(&ClearSteps);
    if (name == "CAMDBInsertODBStepsTreeItem") return reinterpret_cast<void*>(&InsertStep);
    return nullptr;
}
} // namespace panel_callbacks

class PanelTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::string pattern = (std::filesystem::temp_directory_path() / "panel-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        Root = pattern;
        std::filesystem::create_directories(Root / "windows");
        setenv("VYRO_WINDOWS_DIR", (Root / "windows").c_str(), 1);
        EngineDocument = Control().CreateDocument();
        // Values the panels of a library share start afresh for every test.
        TLayerList::SkipNextLayerRebuild = false;
        TNetsList::LastZoomedNetCount = 0;
    }
    void TearDown() override {
        Control().BindPlugin([](std::string_view) -> void* { return nullptr; });
        panel_callbacks::Target = nullptr;
        Panel.reset();
        unsetenv("VYRO_WINDOWS_DIR");
        std::error_code ignored;
        std::filesystem::remove_all(Root, ignored);
        EngineTest::TearDown();
    }

    // Makes the panel; the document is known to it as the first layer update makes it known.
    TPLOTWISEPanel& MakePanel(bool knowsDocument = true) {
        Panel = ui::CreateForm<TPLOTWISEPanel>(nullptr);
        Panel->SetBounds(0, 0, 280, 600);
        if (knowsDocument) Panel->DocumentObject = &Document;
        panel_callbacks::Target = Panel.get();
        Control().BindPlugin(panel_callbacks::Lookup);
        return *Panel;
    }

    camvyro::TEngineDocument& Engine() { return *Control().Document(EngineDocument); }
    void NameLayers(const std::vector<std::pair<int32_t, std::string>>& layers) {
        for (const auto& [layer, name] : layers) Engine().Layers[layer].Name = name;
    }
    size_t CallCount(const std::string& name) {
        const auto calls = engine.Control().Calls();
        return size_t(
            std::count_if(calls.begin(), calls.end(), [&](const auto& c) { return c.Name == name; }));
    }
    std::vector<camvyro::TLogCall> CallsOf(const std::string& name) {
        std::vector<camvyro::TLogCall> found;
        for (const auto& call : engine.Control().Calls())
            if (call.Name == name) found.push_back(call);
        return found;
    }
    // The recorded macro steps, one text per element: "kind name=value".
    std::vector<std::string> Macro() {
        std::vector<std::string> elements;
        for (const auto& e : Engine().Macro)
            elements.push_back(std::to_string(e.Kind) + " " + e.Name +
                               (e.Value.empty() ? "" : "=" + e.Value));
        return elements;
    }
    size_t Focused() const {
        return size_t(std::count_if(Document.Events.begin(), Document.Events.end(),
                                    [](const std::string& e) { return e.rfind("focus", 0) == 0; }));
    }
    std::filesystem::path SettingsFilePath() const { return Root / "windows" / "CAMVyro.INI"; }

    std::filesystem::path Root;
    int32_t EngineDocument = 0;
    TTestDocument Document;
    std::unique_ptr<TPLOTWISEPanel> Panel;
};
