// The three command families in a host session: vyro runs a script on the example board with
// the real plug-in and engine stand-in, and the engine's trace shows what reached it.
#include "fixtures/CommandSession.h"

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST_F(CommandSession, ToolPreferenceAndAutomationCommandsReachTheEngineThroughThePlugIn) {
    WriteText((fs::path(WindowsFolder()) / "CAMVyro.INI").string(), "[Panelize]\nSheetY=18\nVent=1\n");
    const std::string trace = RunScript("PLOTWISE:ToolsPanelize|PanelWidth=10\n"
                                        "PLOTWISE:DrawNegative|DrawNegativeOnOff=Off\n"
                                        "PLOTWISE:WindowToggleMenu|CommandMode=CAM\n"
                                        "PLOTWISE:LeftBtn_Click|MouseXPos=10|MouseYPos=20\n"
                                        "PLOTWISE:GetMouseClickPosition\n");
    ASSERT_FALSE(trace.empty()) << ReadText(Path("vyro.out"));
    EXPECT_TRUE(Traced(trace, "My_ID_TOOLS_PANELIZE_ALL", "10, 18, 0.3, 0.3, 0.1, 0.1, 1, 0, 0")) << trace;
    EXPECT_TRUE(Traced(trace, "My_ID_DRAW_NEGATIVE", "1"));
    EXPECT_TRUE(Traced(trace, "My_ID_EDITOR_NC", ""));
    EXPECT_TRUE(Traced(trace, "LeftBtn_Click", "10, 20"));
    EXPECT_TRUE(Traced(trace, "GetMouseClickPosition", "&, &"));
}

} // namespace
