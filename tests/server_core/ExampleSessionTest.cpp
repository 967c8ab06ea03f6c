// The README's example: vyro runs the session of examples/ on the example board.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Runs the built vyro program in a process of its own on a copy of the example session, then looks
// for the expected lines in the log it writes. The copy matters because session.log appears beside
// session.txt.
TEST(ExampleSession, OpensTheBoardAndCarriesEveryCommandToThePlugIn) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's directory.
    const fs::path work = fs::temp_directory_path() / ("example-session-" + std::to_string(::getpid()));
    fs::remove_all(work);
    fs::create_directories(work / "windows");
    fs::copy(PROJECT_SOURCE_ROOT "/examples", work / "examples", fs::copy_options::recursive);
    const std::string settings = "VYRO_WINDOWS_DIR=" + (work / "windows").string() +
                                 " VYRO_APPDATA_DIR=" + (work / "windows").string() +
                                 " VYRO_PROFILE_DIR=" + (work / "windows").string();
    const std::string command = settings + " " PROJECT_BIN_DIR "/vyro run " +
                                (work / "examples" / "session.txt").string() + " > /dev/null 2>&1";
    // If the program fails the test ends here, and the work directory stays behind for a look.
    ASSERT_EQ(std::system(command.c_str()), 0);

    std::ifstream logFile(work / "examples" / "session.log");
    std::stringstream log;
    log << logFile.rdbuf();
    const std::string text = log.str();
    // Each text is searched for in the whole log, so their order is not checked.
    for (const char* expected :
         {"OpenDocument \"PLOTWISE\"", "AttachView \"PLOTWISE\" \"Plotwise\"",
          "AttachView \"PLOTWISE\" \"PlotwisePanel\"", "views 2",
          "LaunchProcess \"PLOTWISE:ViewLayersAllOff\" \"\" -> 1",
          "LaunchProcess \"PLOTWISE:ZoomAll\" \"\" -> 1", "LaunchProcess \"PLOTWISE:EditCopy\" \"\" -> 1"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    fs::remove_all(work);
}

} // namespace
