// A DXF import as a user runs it in a session: the file-import command reads a real drawing,
// the user answers the wizard and the import dialog, and the engine trace shows what came back.
// A DWG drawing is refused with a message the user must acknowledge.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives empty text, so a missing trace or log shows up as a failed
// search and not as an error here.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class DxfImportSession : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running side by side out of each other's folder.
        // Anything left under the same name by an earlier run is removed first.
        folder = fs::temp_directory_path() / ("dxf-session-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "drawings");
        fs::copy(fs::path(PROJECT_SOURCE_ROOT) / "examples" / "board", folder / "board",
                 fs::copy_options::recursive);
        fs::copy_file(fs::path(PROJECT_SOURCE_ROOT) / "tests" / "fixtures" / "dxf" / "three-layers.dxf",
                      folder / "drawings" / "three-layers.dxf");
        // The length of 10 is given because the text holds zero bytes: six characters and four
        // zeros. Without it the string would end at the first zero.
        std::ofstream(folder / "drawings" / "board.dwg", std::ios::binary)
            << std::string("AC1032\0\0\0\0", 10);
    }
    void TearDown() override { fs::remove_all(folder); }

    int Run(const std::string& script) const {
        // The unnamed stream is closed at the end of this statement, so the script is complete on
        // disk before the other process reads it.
        std::ofstream(folder / "session.vyro") << script;
        const std::string settings = (folder / "settings").string();
        // The three settings folders point into the scratch folder, which keeps the run away from
        // the user's own settings. Both output streams go to vyro.out, which the test prints if
        // the run fails.
        const std::string command = "VYRO_WINDOWS_DIR=" + settings + " VYRO_APPDATA_DIR=" + settings +
                                    " VYRO_PROFILE_DIR=" + settings + " CAMVYRO_TRACE=" + Trace() +
                                    " " PROJECT_BIN_DIR "/vyro run " + (folder / "session.vyro").string() +
                                    " >" + (folder / "vyro.out").string() + " 2>&1";
        return std::system(command.c_str());
    }
    std::string Trace() const { return (folder / "engine-trace.log").string(); }
    // Builds one script line: the command, then its arguments, each led by a bar.
    std::string Import(const char* file) const {
        return "PLOTWISE:FileImport|GerberImportDirectory=" + (folder / "drawings").string() +
               "|GerberFiles2Import=" + file + "\n";
    }

    fs::path folder;
};

TEST_F(DxfImportSession, TheUsersAnswersReachTheEngine) {
    // Answers stand before the command that raises their dialogs, in the order in which these
    // appear: the wizard, the import form, then the message about the DWG drawing. The indented
    // answer lines belong to the form named above them.
    ASSERT_EQ(Run("open PLOTWISE board/top.gbr\n"
                  "answer form \"DXF/DWG Import Wizard\"\n"
                  "answer   click NoWizardRadioButton\n"
                  "answer   ok\n"
                  "answer form \"Import DXF/DWG...\"\n"
                  "answer   select UnitsBox mm.\n"
                  "answer   type ScaleEdit 2.0\n"
                  "answer   ok\n" +
                  Import("three-layers.dxf") + "answer message \"DWG drawings are not read\" OK\n" +
                  Import("board.dwg") +
                  "close PLOTWISE\n"
                  "log session.log\n"),
              0)
        << ReadAll(folder / "vyro.out");
    const std::string trace = ReadAll(Trace());
    // A list travels as one string with <NEXT> between its entries, so "A<NEXT>b<NEXT>c" is three
    // names, matched by three ON states and three groups of numbers. The "2.0" near the end is the
    // scale the user typed.
    for (const char* call : {
             "CAMAPI_DxfReadTable(\"LayerTable\", \"\")",
             "QUILLON_RunDxfWizardDialog(1, \"\", 4, 0)",
             "QUILLON_RunOpenDxfDialog(1, \"\", \"STANDARD<NEXT>ROMANS\", \"A<NEXT>b<NEXT>c\", "
             "\"ON<NEXT>ON<NEXT>ON\", \"0,0,0,1,0<NEXT>0,0,0,1,0<NEXT>0,0,0,1,0\", \"2.0\", 1)",
         })
        EXPECT_NE(trace.find(call), std::string::npos) << call << "\nin\n" << trace;
    // The search begins where the trace first names board.dwg, because the DXF import before it
    // did open this dialog and would be found otherwise.
    EXPECT_EQ(trace.find("QUILLON_RunOpenDxfDialog", trace.find("board.dwg")), std::string::npos)
        << "nothing is asked about a DWG drawing";
    const std::string log = ReadAll(folder / "session.log");
    EXPECT_NE(log.find("Import DXF/DWG..."), std::string::npos) << log;
    EXPECT_NE(log.find("DWG drawings are not read"), std::string::npos) << log;
}

} // namespace
