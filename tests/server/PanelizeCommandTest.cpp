// ToolsPanelize: the engine's own panelization without a width, otherwise a panel from the
// parameters with the step-and-repeat settings of "CAMVyro.INI" for what they leave out.
#include "fixtures/CommandCalls.h"
#include "fixtures/ScratchFolders.h"

#include <filesystem>

namespace {

using Strings = std::vector<std::string>;

class PanelizeCommand : public ScratchFolders {
protected:
    void SetUp() override {
        // The folders come first, since the settings file is looked for in the scratch Windows
        // folder. If the engine cannot be loaded, the assertion ends the setup before anything is
        // bound.
        ScratchFolders::SetUp();
        ASSERT_TRUE(engine.Loaded());
        engine.Bind();
    }
    void TearDown() override {
        // The engine is unbound before the folders are taken down, in the reverse order of SetUp.
        TEngineStandIn::Unbind();
        ScratchFolders::TearDown();
    }
    void WriteSettings(const std::string& text) {
        WriteText((std::filesystem::path(WindowsFolder()) / "CAMVyro.INI").string(), text);
    }
    std::string SettingsText() {
        return ReadText((std::filesystem::path(WindowsFolder()) / "CAMVyro.INI").string());
    }
    // Runs the command once and returns the calls of that run alone, as the log is cleared first.
    // The command takes a writable character pointer, hence the copy of the parameters.
    Strings Panelize(const std::string& parameters) {
        engine.Control().ClearLog();
        std::string buffer = parameters;
        document.Commands().ToolsPanelize(nullptr, buffer.data());
        return CallsAfterWindow(engine.Control().Calls());
    }

    // Declared before the document, so it is destroyed after it: the document can still reach the
    // engine while it goes.
    TEngineStandIn engine;
    TTestDocument document;
};

TEST_F(PanelizeCommand, FillsWhatTheParametersLeaveOutFromTheSettingsFile) {
    struct Case {
        const char* settings;
        const char* parameters;
        const char* call;
    };
    // The arguments are width, height, two gaps, two borders, then venting, step-and-repeat and
    // the ODB step; without settings all but the width are 24, 0.3, 0.3, 0.1, 0.1, 0, 0, 0. The
    // section name is found in any case. In the fourth case PanelHeight=x and the empty
    // BorderHeight both give 0 rather than 18 and 0.1, and StepRepeat=yes gives 0 although the
    // file says 1, since only a missing parameter falls back on the file.
    const Case cases[] = {
        {"", "PanelWidth=10", "My_ID_TOOLS_PANELIZE_ALL(10, 24, 0.3, 0.3, 0.1, 0.1, 0, 0, 0)"},
        {"[Panelize]\nSheetY=18\n", "PanelWidth=10",
         "My_ID_TOOLS_PANELIZE_ALL(10, 18, 0.3, 0.3, 0.1, 0.1, 0, 0, 0)"},
        {"[panelize]\nSheetY=18\nGapX=0.5\nGapY=0.25\nVent=1\nStep=1\nOdb=2\n", "PanelWidth=10",
         "My_ID_TOOLS_PANELIZE_ALL(10, 18, 0.5, 0.25, 0.1, 0.1, 1, 1, 2)"},
        // Parameters win over the settings; a given real that does not convert is 0.
        {"[Panelize]\nSheetY=18\nGapX=0.5\nVent=1\nStep=1\nOdb=1\n",
         "PanelWidth=12|PanelHeight=x|HorizGap=0.1|VertGap=0.2|BorderWidth=0.4|BorderHeight=|"
         "Venting=True|StepRepeat=yes|ODBStep=False",
         "My_ID_TOOLS_PANELIZE_ALL(12, 0, 0.1, 0.2, 0.4, 0, 1, 0, 0)"},
        {"", "PanelWidth=wide", "My_ID_TOOLS_PANELIZE_ALL(0, 24, 0.3, 0.3, 0.1, 0.1, 0, 0, 0)"},
        // Values that are no numbers read as the defaults.
        {"[Panelize]\nSheetY=tall\nGapX=\nVent=on\n", "PanelWidth=10",
         "My_ID_TOOLS_PANELIZE_ALL(10, 24, 0.3, 0.3, 0.1, 0.1, 0, 0, 0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.settings) + " / " + c.parameters);
        WriteSettings(c.settings);
        EXPECT_EQ(Panelize(c.parameters), Strings{c.call});
        EXPECT_EQ(SettingsText(), c.settings) << "the settings file is only read";
    }
}

// The presence of the width decides, not its value: "PanelWidth=wide" above still makes a panel of
// width 0. Here the height, the gap and the settings are all passed over.
TEST_F(PanelizeCommand, WithoutAPanelWidthOpensTheEnginesOwnPanelization) {
    WriteSettings("[Panelize]\nSheetY=18\n");
    EXPECT_EQ(Panelize("PanelHeight=5|HorizGap=1"), Strings{"My_ID_TOOLS_PANELIZE()"});
}

TEST_F(PanelizeCommand, AMissingSettingsFileGivesTheDefaultsAndIsNotCreated) {
    EXPECT_EQ(Panelize("PanelWidth=8"),
              Strings{"My_ID_TOOLS_PANELIZE_ALL(8, 24, 0.3, 0.3, 0.1, 0.1, 0, 0, 0)"});
    // Looking the defaults up must not leave an empty settings file behind.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(WindowsFolder()) / "CAMVyro.INI"));
}

} // namespace
