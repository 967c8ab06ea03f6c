// Layer, aperture and host commands in a host session: the engine's trace shows what reached
// it and the session log what the plug-in asked of the host.
#include "fixtures/CommandSession.h"

#include <string>

namespace {

// Compares whole lines, where a plain search would also be content with a piece of a longer line.
bool HasLine(const std::string& text, const std::string& wanted) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line == wanted) return true;
    return false;
}

TEST_F(CommandSession, LayerApertureAndHostCommandsReachEngineAndHost) {
    // The macro has to exist before the script runs, since the script's dialog answer names it.
    WriteText(Path("steps.BAS"), "' a macro\n");
    // The script runs from top to bottom: the answer to the file dialog has to stand before the
    // MacroRun line that opens the dialog, and the session log is written last so that it covers
    // all the commands.
    const std::string trace = RunScript("PLOTWISE:LayersOnOff|TurnOnOff=Off|Layers2TurnOnOff=1,2\n"
                                        "PLOTWISE:EditAperture|Dcode=30|Shape=Square|XSize=12|YSize=3\n"
                                        "PLOTWISE:EditModify|Dcode=30|LayerNumber=1\n"
                                        "PLOTWISE:AppAbout\n"
                                        "answer file TOpenDialog\n"
                                        "answer   choose " +
                                        Path("steps.BAS") +
                                        "\n"
                                        "PLOTWISE:MacroRun\n"
                                        "log session.log\n");
    ASSERT_FALSE(trace.empty()) << ReadText(Path("vyro.out"));
    // D-codes begin at 10 while the engine's list begins at 0, so Dcode=30 is entry 30 - 10 = 20.
    // EditModify further down passes the code on unchanged, as 30.
    EXPECT_TRUE(HasLine(trace, R"(CAMAPI_QueryDocumentData_ShapeList(0, 20, "Square"))")) << trace;
    EXPECT_TRUE(HasLine(trace, "CAMAPI_QueryDocumentData_IntFields(0, 1, &, &)"));
    EXPECT_TRUE(Traced(trace, "My_ID_EDIT_MODIFY", "30, 1"));
    EXPECT_TRUE(HasLine(trace, "CAMAPI_Set_MacroIsPlaying(1, 1)"));
    EXPECT_TRUE(HasLine(trace, "CAMAPI_Set_MacroIsPlaying(1, 0)"));

    const std::string log = ReadText(Path("session.log"));
    EXPECT_NE(log.find(R"(LaunchProcess "Client:HelpAbout" "" -> 1)"), std::string::npos) << log;
    // The chosen path becomes the FileName parameter and the language is added behind it,
    // separated by "|".
    EXPECT_NE(log.find("LaunchProcess \"Macro:RunMacro\" \"FileName=" + Path("steps.BAS") +
                       "|Language=ClientBasic\""),
              std::string::npos);
}

} // namespace
