// The import commands in a host session: Gerber and drill files of the example board become
// layers of the CAM document that the saved document file names.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(FileSession, ImportedFilesBecomeLayersOfTheSavedDocument) {
    const fs::path folder = fs::temp_directory_path() / ("file-session-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "settings");
    const std::string board = (fs::path(PROJECT_SOURCE_ROOT) / "examples" / "board").string();
    std::ofstream(folder / "session.vyro")
        << "open PLOTWISE " << board << "/top.gbr\n"
        << "PLOTWISE:FileImport|GerberImportDirectory=" << board
        << "|GerberFiles2Import=bottom.gbr,outline.gbr|GerberType=RS-274-X\n"
        << "PLOTWISE:DrillFileImport|DrillImportDirectory=" << board
        << "|DrillFiles2Import=drill.drl|IntegerPartDigits=2|DecimalPartDigits=4\n"
        << "save PLOTWISE board.cam\n"
        << "close PLOTWISE\n";

    const std::string settings = (folder / "settings").string();
    const std::string command = "VYRO_WINDOWS_DIR=" + settings + " VYRO_APPDATA_DIR=" + settings +
                                " VYRO_PROFILE_DIR=" + settings +
                                " CAMVYRO_TRACE=" + (folder / "engine-trace.log").string() +
                                " " PROJECT_BIN_DIR "/vyro run " + (folder / "session.vyro").string();
    ASSERT_EQ(std::system(command.c_str()), 0);

    const std::string trace = ReadAll(folder / "engine-trace.log");
    EXPECT_NE(trace.find("My_ID_FILE_IMPORT("), std::string::npos) << trace;
    EXPECT_NE(trace.find("\"" + board + "\\\", \"drill.drl\", 2, 4,"), std::string::npos) << trace;
    const std::string saved = ReadAll(folder / "board.cam");
    for (const char* file : {"top.gbr", "bottom.gbr", "outline.gbr", "drill.drl"})
        EXPECT_NE(saved.find("\t" + std::string(file) + "\t"), std::string::npos) << file;
    fs::remove_all(folder);
}

} // namespace
