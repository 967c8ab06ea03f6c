// The README's main job, end to end: the host runs the example session on the example board
// with the real plug-in, dialogs library and engine stand-in.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class ExampleSession : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("example-session-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "output");
        fs::copy(fs::path(PROJECT_SOURCE_ROOT) / "examples", folder, fs::copy_options::recursive |
                                                                      fs::copy_options::skip_existing);
        fs::remove_all(folder / "output");
        fs::create_directories(folder / "output");
    }
    void TearDown() override { fs::remove_all(folder); }

    int Run() const {
        const std::string settings = (folder / "settings").string();
        const std::string command = "VYRO_WINDOWS_DIR=" + settings + " VYRO_APPDATA_DIR=" + settings +
                                    " VYRO_PROFILE_DIR=" + settings + " CAMVYRO_TRACE=" +
                                    (folder / "output" / "engine-trace.log").string() + " " PROJECT_BIN_DIR
                                    "/vyro run " + (folder / "session.vyro").string() + " 2>&1";
        return std::system(command.c_str());
    }

    fs::path folder;
};

} // namespace

TEST_F(ExampleSession, CommandsReachTheEngineAndTheDocumentIsSaved) {
    ASSERT_EQ(Run(), 0);

    const std::string log = ReadAll(folder / "output" / "session.log");
    for (const char* line : {"OpenDocument \"PLOTWISE\"", "LaunchProcess \"PLOTWISE:ViewLayersAllOff\" \"\" -> 1",
                             "LaunchProcess \"PLOTWISE:ZoomAll\" \"\" -> 1", "-> saved", "CloseDocument"})
        EXPECT_NE(log.find(line), std::string::npos) << line;

    const std::string trace = ReadAll(folder / "output" / "engine-trace.log");
    for (const char* call : {"InitServer()", "FileLoad(\"", "My_ID_VIEW_LAYERS_ALLOFF(", "My_ID_VIEW_LAYERS_ALLON(",
                             "My_ID_ZOOM_ALL(", "My_ID_VIEW_EXTENTS(", "My_ID_REDRAW(", "FileSave(\"",
                             "DestroyServerWindow("})
        EXPECT_NE(trace.find(call), std::string::npos) << call;

    const std::string saved = ReadAll(folder / "output" / "board.cam");
    EXPECT_EQ(saved.rfind("CAMVYRO DOCUMENT", 0), 0u);
    EXPECT_NE(saved.find("top.gbr"), std::string::npos);
}
