// Layer, aperture and host commands in a host session: vyro runs a script on the example board
// with the real plug-in and engine stand-in; the engine's trace shows what reached it and the
// session log what the plug-in asked of the host.
#include "platform/win/ScratchFolders.h"

#include <cstdlib>
#include <sstream>
#include <string>

namespace {

bool HasLine(const std::string& text, const std::string& wanted) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line == wanted) return true;
    return false;
}

// A call of entry whose arguments after the first (the engine window) are as given.
bool HasCallAfterWindow(const std::string& text, const std::string& entry, const std::string& rest) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const size_t comma = line.find(", ");
        if (line.rfind(entry + "(", 0) == 0 && comma != std::string::npos &&
            line.substr(comma + 2) == rest + ")")
            return true;
    }
    return false;
}

class LayerSession : public ScratchFolders {};

TEST_F(LayerSession, LayerApertureAndHostCommandsReachEngineAndHost) {
    const std::string script = Path("session.vyro");
    WriteText(script, "open PLOTWISE " PROJECT_SOURCE_ROOT "/examples/board/top.gbr\n"
                      "PLOTWISE:LayersOnOff|TurnOnOff=Off|Layers2TurnOnOff=1,2\n"
                      "PLOTWISE:EditAperture|Dcode=30|Shape=Square|XSize=12|YSize=3\n"
                      "PLOTWISE:EditModify|Dcode=30|LayerNumber=1\n"
                      "PLOTWISE:AppAbout\n"
                      "answer file TOpenDialog\n"
                      "answer   choose " +
                          Path("steps.BAS") +
                          "\n"
                          "PLOTWISE:MacroRun\n"
                          "log session.log\n"
                          "close PLOTWISE\n");
    WriteText(Path("steps.BAS"), "' a macro\n");
    const std::string trace = Path("engine-trace.log");
    const std::string command = "CAMVYRO_TRACE=" + trace + " " PROJECT_BIN_DIR "/vyro run " + script + " >" +
                                Path("vyro.out") + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << ReadText(Path("vyro.out"));
    const std::string engine = ReadText(trace);
    EXPECT_TRUE(HasLine(engine, R"(CAMAPI_QueryDocumentData_ShapeList(0, 20, "Square"))")) << engine;
    EXPECT_TRUE(HasLine(engine, "CAMAPI_QueryDocumentData_IntFields(0, 1, &, &)"));
    EXPECT_TRUE(HasCallAfterWindow(engine, "My_ID_EDIT_MODIFY", "30, 1"));
    EXPECT_TRUE(HasLine(engine, "CAMAPI_Set_MacroIsPlaying(1, 1)"));
    EXPECT_TRUE(HasLine(engine, "CAMAPI_Set_MacroIsPlaying(1, 0)"));

    const std::string log = ReadText(Path("session.log"));
    EXPECT_NE(log.find(R"(LaunchProcess "Client:HelpAbout" "" -> 1)"), std::string::npos) << log;
    EXPECT_NE(log.find("LaunchProcess \"Macro:RunMacro\" \"FileName=" + Path("steps.BAS") +
                       "|Language=ClientBasic\""),
              std::string::npos);
}

} // namespace
