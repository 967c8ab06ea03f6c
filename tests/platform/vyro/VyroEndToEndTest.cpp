// The host executables run on scripts against the test server, as a user runs a session.
#include "fixtures/ScratchFolders.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Runs a host executable through the shell as a process of its own, with output and errors caught
// in files of the scratch folder, so that a test can check exit status, printed text and session
// log.
class VyroRun : public ScratchFolders {
protected:
    struct TResult {
        int Status = -1;
        std::string Out;
        std::string Err;
    };

    // The arguments reach the shell as written, so callers put quotes around paths. Each run
    // overwrites the stdout and stderr files of the one before.
    TResult Host(const char* executable, const std::string& arguments) {
        const std::string command = "'" + std::string(PROJECT_BIN_DIR) + "/" + executable + "' " + arguments +
                                    " >'" + Path("stdout") + "' 2>'" + Path("stderr") + "'";
        int status = std::system(command.c_str());
        // A host ended by a signal has no exit status; it becomes -1, which matches none of the
        // expected 0, 1 and 2.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadText(Path("stdout")),
                ReadText(Path("stderr"))};
    }

    // A relative name in the script is taken from the script's folder, so "log session.log" lands
    // where Log() reads it.
    TResult RunScript(const char* executable, const std::string& script) {
        WriteText(Path("session.vyro"), script);
        return Host(executable, "run '" + Path("session.vyro") + "'");
    }

    std::string Log() const { return ReadText(Path("session.log")); }
    // Matches whole lines only, by searching for the text with a newline on both sides. The
    // newline put before the log lets its first line match too; the last line needs its own line
    // end.
    bool Logged(const std::string& line) const {
        return ("\n" + Log()).find("\n" + line + "\n") != std::string::npos;
    }
};

constexpr const char* kProbe = "server VYROTEST VyroTestServer.dll\n"
                               "VYROTEST:Probe|FileName=FILE\n"
                               "log session.log\n";

// The search heeds case, so it passes over "FileName" and the first hit is the placeholder after
// the equals sign.
std::string ProbeScript(const std::string& file) {
    std::string script = kProbe;
    return script.replace(script.find("FILE"), 4, file);
}

TEST_F(VyroRun, SessionAgainstTheTestServer) {
    WriteText(Path("notes.txt"), "first line\n");
    WriteText(Path("board.tst"), "");
    // The answer lines stand before AskName because ShowModal does not return until the dialog is
    // closed, so the answers must be ready by then. Typing "top" and clicking OKBtn gives the
    // status text with result 1.
    TResult run = RunScript("vyro", "# a whole session\n"
                                    "server VYROTEST VyroTestServer.dll\n"
                                    "open VYROTEST board.tst\n"
                                    "VYROTEST:Context\n"
                                    "VYROTEST:Progress|Caption=Writing Gerber|Steps=2\n"
                                    "VYROTEST:Popup|Menu=CAMRCLICK\n"
                                    "VYROTEST:Transparency\n"
                                    "answer form NameDlg\n"
                                    "answer   type Edit1 top\n"
                                    "answer   click OKBtn\n"
                                    "VYROTEST:AskName\n"
                                    "VYROTEST:OpenText|FileName=" +
                                        Path("notes.txt") +
                                        "\n"
                                        "close TEXT\n"
                                        "close VYROTEST\n"
                                        "log session.log\n");
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Err, ""); // not a terminal: no progress drawn
    for (const std::string& line : std::vector<std::string>{
             "AttachView \"VYROTEST\" \"TestView\"",
             "UpdateStatusBar 0 \"TestView\"",
             "UpdateStatusBar -3 \"\"",
             "UpdateStatusBar -5 \"Writing Gerber\"",
             "UpdateStatusBar -7 \"\"",
             "UpdateStatusBar -6 \"\"",
             "UpdateStatusBar -4 \"\"",
             "ShowPopupMenu \"CAMRCLICK\" at 0 0",
             "SetTransparencyRect 1 2 3 4",
             "StartTransparency",
             "StopTransparency",
             "UpdateStatusBar 0 \"name \\\"top\\\" result 1\"",
             "Dialog close TNameDlg NameDlg 'Layer Name' result 1",
             "ShowDocument \"TEXT\" \"" + Path("notes.txt") + "\" views 0",
             "CloseDocument \"TEXT\" \"" + Path("notes.txt") + "\"",
             "CloseDocument \"VYROTEST\" \"" + Path("board.tst") + "\"",
         })
        EXPECT_TRUE(Logged(line)) << line << "\nin\n" << Log();
}

TEST_F(VyroRun, ServersFindTheExportedClientFunctions) {
    WriteText(Path("board.gbr"), "");
    TResult run = RunScript("vyro", ProbeScript(Path("board.gbr")));
    ASSERT_EQ(run.Status, 0) << run.Err;
    // Field 5 joins the find-first result and the name in the record: "0 board.gbr" for a hit, and
    // "2 " with an empty name for the absent file further down.
    for (const std::string& line : std::vector<std::string>{
             "UpdateStatusBar 0 \"bound 6\"",
             "UpdateStatusBar 1 \"" + Path("") + "\"",
             "UpdateStatusBar 2 \"board\"",
             "UpdateStatusBar 3 \".gbr\"",
             "UpdateStatusBar 4 \"1\"",
             "UpdateStatusBar 5 \"0 board.gbr\"",
             "UpdateStatusBar 6 \"same client\"",
         })
        EXPECT_TRUE(Logged(line)) << line << "\nin\n" << Log();

    run = RunScript("vyro", ProbeScript("board.gbr")); // found in the script's folder
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_TRUE(Logged("UpdateStatusBar 4 \"1\""));

    run = RunScript("vyro", ProbeScript(Path("absent.gbr")));
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_TRUE(Logged("UpdateStatusBar 4 \"0\""));
    EXPECT_TRUE(Logged("UpdateStatusBar 5 \"2 \""));
}

// The same probe in an executable where none of the functions can be looked up: Probe reports
// "unbound" instead of calling them. The reports still arrive, as they go through the client that
// the module holds.
TEST_F(VyroRun, HostWithoutExportsLeavesServersUnbound) {
    TResult run = RunScript("vyro_unbound", ProbeScript(Path("board.gbr")));
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_TRUE(Logged("UpdateStatusBar 0 \"bound 0\""));
    EXPECT_TRUE(Logged("UpdateStatusBar 1 \"unbound\""));
    EXPECT_TRUE(Logged("UpdateStatusBar 6 \"no client\""));
}

TEST_F(VyroRun, FailingLineStopsWithItsNameAndStatus) {
    TResult run = RunScript("vyro", "server VYROTEST VyroTestServer.dll\n"
                                    "VYROTEST:NoSuchProcess|A=1\n"
                                    "log session.log\n");
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err, "vyro: " + Path("session.vyro") +
                           ":2: VYROTEST:NoSuchProcess|A=1: the process was not launched\n");
    // The run stops at the second line, so the log command after it never writes its file.
    EXPECT_FALSE(std::filesystem::exists(Path("session.log")));
}

TEST_F(VyroRun, CommandLine) {
    struct Case {
        std::string arguments;
        int status;
        const char* outStart;
        const char* errStart;
    };
    // A wrong command line gives status 2 with the usage on the error output, a script that cannot
    // be read gives 1, and asking for help prints the usage as normal output with 0.
    const Case cases[] = {
        {"--help", 0, "usage: vyro run SCRIPT", ""},
        {"", 2, "", "usage: vyro run SCRIPT"},
        {"run", 2, "", "usage: vyro run SCRIPT"},
        {"walk x", 2, "", "usage: vyro run SCRIPT"},
        {"run '" + Path("missing.vyro") + "'", 1, "", "vyro: cannot read the script"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        TResult run = Host("vyro", c.arguments);
        EXPECT_EQ(run.Status, c.status);
        // A search limited to position 0 tests for a prefix. An empty expected start matches
        // whatever was printed.
        EXPECT_EQ(run.Out.rfind(c.outStart, 0), 0u) << run.Out;
        EXPECT_EQ(run.Err.rfind(c.errStart, 0), 0u) << run.Err;
    }
}

} // namespace
