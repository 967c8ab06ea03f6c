// The three command families in a host session: vyro runs a script on the example board with
// the real plug-in and engine stand-in, and the engine's trace shows what reached it.
#include "platform/win/ScratchFolders.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// A trace line of a call to entry whose arguments after the engine window are as given.
bool Traced(const std::string& trace, const std::string& entry, const std::string& afterWindow) {
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(entry + "(", 0) != 0) continue;
        const size_t comma = line.find(", ");
        const std::string rest = comma == std::string::npos ? ")" : line.substr(comma + 2);
        if (rest == afterWindow + ")") return true;
    }
    return false;
}

class CommandSession : public ScratchFolders {
protected:
    // The engine's trace of the script's session; empty when vyro failed.
    std::string RunScript(const std::string& commands) {
        const std::string script = Path("session.vyro");
        WriteText(script, "open PLOTWISE " PROJECT_SOURCE_ROOT "/examples/board/top.gbr\n" + commands +
                              "close PLOTWISE\n");
        const std::string trace = Path("engine-trace.log");
        const std::string command = "CAMVYRO_TRACE=" + trace + " " PROJECT_BIN_DIR "/vyro run " + script +
                                    " >" + Path("vyro.out") + " 2>&1";
        if (std::system(command.c_str()) != 0) return {};
        return ReadText(trace);
    }
};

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
