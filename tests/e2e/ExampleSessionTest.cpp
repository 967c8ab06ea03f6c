// The README's main job, end to end: the host runs the example session on the example board
// with the real plug-in, dialogs library and engine stand-in.
#include "fixtures/FullDisk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives empty text, which then fails the search made in it.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// What the command prints, both streams, and its exit status.
std::pair<std::string, int> RunCommand(const std::string& command) {
    std::string output;
    // popen passes on standard output alone, so standard error is joined to it in the shell.
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return {"cannot run: " + command, -1};
    std::array<char, 4096> buffer;
    while (size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), n);
    // pclose waits for the command to end and answers a wait status, not the plain exit code. Zero
    // still means success, but a test that wants the code itself has to shift: exit code 1 arrives
    // as 256, and 256 >> 8 is 1.
    return {output, pclose(pipe)};
}

class ExampleSession : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("example-session-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "output");
        fs::copy(fs::path(PROJECT_SOURCE_ROOT) / "examples", folder,
                 fs::copy_options::recursive | fs::copy_options::skip_existing);
        // The examples may bring along an output folder from a run made by hand. It is emptied
        // after the copy, so that whatever a test finds there was written by its own run.
        fs::remove_all(folder / "output");
        fs::create_directories(folder / "output");
    }
    void TearDown() override { fs::remove_all(folder); }

    // Assignments to put in front of a shell command; they hold for that one command and keep the
    // user's own settings out of the test.
    std::string Environment() const {
        const std::string settings = (folder / "settings").string();
        return "VYRO_WINDOWS_DIR=" + settings + " VYRO_APPDATA_DIR=" + settings +
               " VYRO_PROFILE_DIR=" + settings;
    }
    int Run() const {
        // The script is named by its full path and the working directory is not changed. Relative
        // names in a script, such as board/top.gbr, are found from the script's folder.
        const std::string command =
            Environment() + " CAMVYRO_TRACE=" + (folder / "output" / "engine-trace.log").string() +
            " " PROJECT_BIN_DIR "/vyro run " + (folder / "session.vyro").string() + " 2>&1";
        return std::system(command.c_str());
    }

    fs::path folder;
};

} // namespace

TEST_F(ExampleSession, CommandsReachTheEngineAndTheDocumentIsSaved) {
    ASSERT_EQ(Run(), 0);

    const std::string log = ReadAll(folder / "output" / "session.log");
    // The log is the host's view of the session. The "-> 1" is the answer that came back for the
    // command, so these lines show more than that it was sent.
    for (const char* line :
         {"OpenDocument \"PLOTWISE\"", "LaunchProcess \"PLOTWISE:ViewLayersAllOff\" \"\" -> 1",
          "LaunchProcess \"PLOTWISE:ZoomAll\" \"\" -> 1", "-> saved", "CloseDocument"})
        EXPECT_NE(log.find(line), std::string::npos) << line;

    const std::string trace = ReadAll(folder / "output" / "engine-trace.log");
    // The trace is the engine's view of the same run. The names end at the opening bracket or
    // quote because the arguments, among them scratch paths, differ from run to run.
    for (const char* call :
         {"InitServer()", "FileLoad(\"", "My_ID_VIEW_LAYERS_ALLOFF(", "My_ID_VIEW_LAYERS_ALLON(",
          "My_ID_ZOOM_ALL(", "My_ID_VIEW_EXTENTS(", "My_ID_REDRAW(", "FileSave(\"", "DestroyServerWindow("})
        EXPECT_NE(trace.find(call), std::string::npos) << call;

    const std::string saved = ReadAll(folder / "output" / "board.cam");
    // Found at position 0, so the saved document has to begin with this header.
    EXPECT_EQ(saved.rfind("CAMVYRO DOCUMENT", 0), 0u);
    EXPECT_NE(saved.find("top.gbr"), std::string::npos);
}

// gerbv reads the layer's output as a fabricator's reader would. Its PNG export is the reading
// run: its own RS-274-X export crashes on a closed step-and-repeat block ("%SR*%"), which is
// valid output.
TEST_F(ExampleSession, TheLoadedLayerIsWrittenAsGerberThatGerbvReads) {
    ASSERT_EQ(Run(), 0);
    const std::string trace = ReadAll(folder / "output" / "engine-trace.log");
    EXPECT_NE(trace.find("My_ID_GERBER_WRITE("), std::string::npos);

    const fs::path gerber = folder / "output" / "top.gbr";
    const std::string text = ReadAll(gerber);
    // The format line announces absolute coordinates with leading zeros omitted, two integer and
    // four decimal digits.
    EXPECT_NE(text.find("%FSLAX24Y24*%"), std::string::npos) << text;
    EXPECT_NE(text.find("D03*"), std::string::npos) << text;
    // M02 ends a Gerber file, so finding it last shows that the output was written to its end. No
    // line break may follow it.
    EXPECT_TRUE(text.ends_with("M02*")) << text;

    // Needs gerbv on the search path; without it the shell reports a failure status and the test
    // fails.
    const auto [messages, status] =
        RunCommand("gerbv -x png -o '" + (folder / "top.png").string() + "' '" + gerber.string() + "'");
    EXPECT_EQ(status, 0) << messages;
    // An exit status of 0 is not taken as proof of a good reading: the messages must be free of
    // complaints too. They are put in lower case so that "Warning" and "WARNING" are both found.
    std::string lower = messages;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    for (const char* complaint : {"error", "undefined", "critical", "warning", "unknown"})
        EXPECT_EQ(lower.find(complaint), std::string::npos) << messages;
    EXPECT_TRUE(fs::exists(folder / "top.png"));
}

// The layer's output on a disk with no room: the step fails with the reason and the old output
// stays whole. Under the fallback's size limit the board must outgrow the limit.
TEST_F(ExampleSession, AGerberWriteOnAFullDiskFailsTheStepWithTheReason) {
    TFullDisk disk((folder / "output").string());
    std::ofstream board(folder / "board" / "big.gbr");
    board << "%FSLAX24Y24*%\n%MOIN*%\n%ADD10C,0.0100*%\nD10*\n";
    // Ten flashes do on a mounted disk, which is filled up below. The fallback needs 400 lines of
    // 17 bytes, about 6800 bytes. In this format 10000 is 1 inch, so X moves on by 0.001 inch per
    // flash while Y runs through seven rows: flash 8 is X10080Y10100.
    for (int i = 0, flashes = disk.Mounted() ? 10 : 400; i < flashes; ++i)
        board << "X" << 10000 + i * 10 << "Y" << 10000 + i % 7 * 100 << "D03*\n";
    board << "M02*\n";
    // Closed by hand because the stream lives on to the end of the test, and vyro must find the
    // complete board.
    board.close();
    std::ofstream(folder / "full-disk.vyro")
        << "open PLOTWISE board/big.gbr\n"
           "PLOTWISE:GerberWrite|GerberExportDirectory=output|GerberFiles2Export=big.gbr|IntegerPartDigits=2|"
           "DecimalPartDigits=4|Units=Inch|Type=Absolute|ZeroSuppression=Leading|GerberType=RS-274-X\n";
    // The old output has to be in place before the disk is filled, as there is no room for it
    // afterwards. The board and the script lie outside the output folder.
    std::ofstream(folder / "output" / "big.gbr") << "old layer";
    disk.Fill();
    // The prefix of the disk fixture goes first in the command line, ahead of the environment, so
    // that it is in force when vyro starts.
    const auto [messages, status] =
        RunCommand(disk.ShellPrefix() + Environment() + " " PROJECT_BIN_DIR "/vyro run " +
                   (folder / "full-disk.vyro").string());
    EXPECT_NE(status, 0);
    EXPECT_NE(messages.find("full-disk.vyro:2: PLOTWISE:GerberWrite"), std::string::npos) << messages;
    EXPECT_NE(messages.find("big.gbr: " + disk.Reason() + "\""), std::string::npos) << messages;
    EXPECT_EQ(ReadAll(folder / "output" / "big.gbr"), "old layer");
    // Besides the old layer and the filler nothing may remain, so a partly written or temporary
    // file would be noticed here.
    for (const auto& entry : fs::directory_iterator(folder / "output"))
        EXPECT_TRUE(entry.path().filename() == "big.gbr" || entry.path().filename() == "filler")
            << entry.path();
}

// Number formats that would give a wrong board: the step fails with the reason, no file is written.
TEST_F(ExampleSession, AGerberWriteInAFormatThatMisplacesGeometryFailsTheStep) {
    // With four decimals, X30480000 is 3048.0000 mm and needs four integer digits, one more than
    // format 3.4 has.
    std::ofstream(folder / "board" / "long.gbr")
        << "%FSLAX44Y44*%\n%MOMM*%\n%ADD10C,0.5*%\nD10*\nX0Y0D03*\nX30480000Y0D03*\nM02*\n";
    struct Case {
        const char* format;
        const char* reason;
    };
    // With trailing zeros omitted a reader counts digits from the left. 3048.0000 would be written
    // as 3048, filled up to the seven digits of 3.4 as 3048000 and read as 304.8 mm, so the write
    // is refused. The other two cases show that 3.7 is not cut to 3 and that 7 lies above the
    // limit of 6.
    const Case cases[] = {
        {"IntegerPartDigits=3|DecimalPartDigits=4|ZeroSuppression=Trailing",
         "layer long.gbr: the coordinate X 3048.0000 mm does not fit the number format 3.4 with trailing "
         "zeros "
         "omitted"},
        {"IntegerPartDigits=3.7|DecimalPartDigits=4|ZeroSuppression=Leading",
         "IntegerPartDigits must be a whole number from 1 to 6 (given: \"3.7\")"},
        {"IntegerPartDigits=3|DecimalPartDigits=7|ZeroSuppression=Leading",
         "DecimalPartDigits must be a whole number from 1 to 6 (given: \"7\")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        // Opening the file again empties it, so each pass has a fresh script. The write is on its
        // second line, which the message has to name.
        std::ofstream(folder / "format.vyro")
            << "open PLOTWISE board/long.gbr\n"
               "PLOTWISE:GerberWrite|GerberExportDirectory=output|GerberFiles2Export=long.gbr|Units=Metric|"
               "Type=Absolute|GerberType=RS-274-X|"
            << c.format << "\n";
        const auto [messages, status] =
            RunCommand(Environment() + " " PROJECT_BIN_DIR "/vyro run " + (folder / "format.vyro").string());
        EXPECT_NE(status, 0);
        EXPECT_NE(messages.find("format.vyro:2: PLOTWISE:GerberWrite"), std::string::npos) << messages;
        EXPECT_NE(messages.find(c.reason), std::string::npos) << messages;
        EXPECT_FALSE(fs::exists(folder / "output" / "long.gbr"));
    }
}

namespace {

// Runs a script written into the session's folder; answers what vyro printed and its status.
std::pair<std::string, int> RunScript(const fs::path& folder, const std::string& environment,
                                      const std::string& script) {
    // The stream is closed within this statement, before vyro is started on the script.
    std::ofstream(folder / "hostile.vyro") << script;
    return RunCommand(environment + " " PROJECT_BIN_DIR "/vyro run " + (folder / "hostile.vyro").string());
}

// The macro BAD takes the diameter of its circle from parameter $103, but the definition of D10
// passes a single parameter, 0.1. The flash with D10 then makes use of that aperture.
constexpr const char* kFatalForTheLibrary =
    "%FSLAX24Y24*%\n%MOIN*%\n%AMBAD*\n1,1,$103,0,0*%\n%ADD10BAD,0.1*%\nD10*\nX0Y0D03*\nM02*\n";

} // namespace

// libgerbv traps on the file; the host lives, the step fails with libgerbv's message, and once the
// message is answered the session goes on to write its log.
TEST_F(ExampleSession, AFileThatStopsTheGerberLibraryFailsItsStepAndTheSessionGoesOn) {
    std::ofstream(folder / "board" / "fatal.gbr") << kFatalForTheLibrary;
    const std::string import =
        "PLOTWISE:FileImport|GerberImportDirectory=board|GerberFiles2Import=fatal.gbr\n";
    // Nobody answers the message in this run, so the failed step ends the session with exit code
    // 1.
    const auto [stopped, status] = RunScript(folder, Environment(), "open PLOTWISE board/top.gbr\n" + import);
    EXPECT_EQ(status >> 8, 1) << stopped;
    EXPECT_NE(stopped.find("fatal.gbr: could not be read: Tried to access oob aperture"), std::string::npos)
        << stopped;

    // The same import, now with an answer waiting for the message. The session runs on to its last
    // line and ends with 0 although the step failed.
    const auto [messages, answered] =
        RunScript(folder, Environment(),
                  "open PLOTWISE board/top.gbr\nanswer message \"could not be read\" OK\n" + import +
                      "log output/session.log\n");
    EXPECT_EQ(answered, 0) << messages;
    EXPECT_NE(ReadAll(folder / "output" / "session.log").find("> log output/session.log"), std::string::npos);
}

// A folder can be opened like a file on some systems and then reads as empty, so it needs a
// message of its own instead of passing as a script with no steps.
TEST_F(ExampleSession, AFolderIsNoScript) {
    const auto [messages, status] = RunCommand(PROJECT_BIN_DIR "/vyro run " + folder.string());
    EXPECT_EQ(status >> 8, 1);
    EXPECT_NE(messages.find("cannot read the script " + folder.string() + ": it is a folder"),
              std::string::npos)
        << messages;
}

// Choices the commands do not know take their fallbacks, with a warning in the session log; a
// layer name that no loaded layer has fails the step with the names, after the others are written.
TEST_F(ExampleSession, UnknownChoicesAreWarnedOfAndUnknownLayersFailTheOutput) {
    // One layer name of three is known. The answer to the message lets the session go on past the
    // failed step, so the status is 0 and the log can be written.
    const auto [messages, status] = RunScript(
        folder, Environment(),
        "open PLOTWISE board/top.gbr\n"
        "answer message \"no loaded layer\" OK\n"
        "PLOTWISE:GerberWrite|GerberExportDirectory=output|GerberFiles2Export=top.gbr,topp.gbr,x.gbr|"
        "IntegerPartDigits=2|DecimalPartDigits=4|Units=Inches|Type=absolute|ZeroSuppression=Leading|"
        "GerberType=RS274X\n"
        "log output/session.log\n");
    ASSERT_EQ(status, 0) << messages;
    const std::string log = ReadAll(folder / "output" / "session.log");
    for (const char* line :
         {"DebugOutput \"Warning: Units \\\"Inches\\\" is unknown; Inch is taken\"",
          "DebugOutput \"Warning: GerberType \\\"RS274X\\\" is unknown; Fire9000 is taken\"",
          "no loaded layer has them: \"topp.gbr\", \"x.gbr\""})
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    // No warning for "absolute" in lower case: the choice is recognised whatever its case, unlike
    // "Inches", which is another word.
    EXPECT_EQ(log.find("Type \\\"absolute\\\""), std::string::npos) << log;
    EXPECT_TRUE(fs::exists(folder / "output" / "top.gbr"));

    // Without an answer to the message, the same failure stops the session with exit code 1.
    const auto [stopped, failed] = RunScript(
        folder, Environment(),
        "open PLOTWISE board/top.gbr\n"
        "PLOTWISE:GerberWrite|GerberExportDirectory=output|GerberFiles2Export=nosuch.gbr|IntegerPartDigits=2|"
        "DecimalPartDigits=4\n");
    EXPECT_EQ(failed >> 8, 1);
    EXPECT_NE(stopped.find("no loaded layer has them: \"nosuch.gbr\""), std::string::npos) << stopped;
}
