/*
 * Runs short scripts through TScriptRunner against a host session with the test server, and checks
 * the three things a run leaves behind: its success, its error text and the session log. An error
 * reads as script name, line number, step and reason, and the first one ends the run. Steps appear
 * in the log with "> " in front, so the tests look for the step after a failing one to prove that
 * it was not reached.
 */
#include "HostFixture.h"

#include "platform/vyro/ScriptRunner.h"

#include <sys/stat.h>

#include <filesystem>
#include <sstream>

namespace vyro {
namespace {

class ScriptTest : public HostTest {
protected:
    // Each call makes a new runner with the scratch folder as the base for file names, but Host
    // and its log last for the whole test. Logged therefore also sees the steps of earlier runs.
    // The name "session.vyro" only appears in messages, as the script is read from memory.
    bool Run(const std::string& script) {
        std::istringstream in(script);
        TScriptRunner runner(*Host, Path(""));
        Error.clear();
        return runner.Run(in, "session.vyro", Error);
    }
    std::string Error;
};

TEST_F(ScriptTest, FailingLineStopsTheRunAndIsNamed) {
    // The file must exist so that opening it with NOSERVER fails because of the server and not
    // because the file is missing.
    File("notes.txt");
    struct Case {
        const char* line;
        const char* reason;
    };
    const Case cases[] = {
        {"bogus step", "unknown step \"bogus\""},
        {"VYROTEST:NoSuchProcess|A=1", "the process was not launched"},
        {"NOSERVER:Anything", "the process was not launched"},
        {"close TEXT", "no document of kind \"TEXT\" is open"},
        {"close", "no document of kind \"\" is open"},
        {"open TEXT missing.txt", "not found"},
        {"open TEXT", "open needs a kind and a file name"},
        {"open NOSERVER notes.txt", "the document could not be opened"},
        {"server ELSEWHERE ../Other.dll",
         "server needs a name and the file name of its module, without a folder"},
        {"log no-such-folder/session.log", "the session log could not be written"},
        {"log", "the session log could not be written"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_FALSE(Run("# a comment\n\n  " + std::string(c.line) + "  \nVYROTEST:Context\n"));
        EXPECT_EQ(Error, "session.vyro:3: " + std::string(c.line) + ": " + c.reason);
        EXPECT_FALSE(Logged("> VYROTEST:Context")); // nothing after the failing line runs
    }
}

// The step fails even though the module caught what the driver threw.
TEST_F(ScriptTest, ADialogNobodyAnsweredFailsItsStepWithTheDialogsText) {
    EXPECT_FALSE(Run("VYROTEST:WarnCaught\nVYROTEST:Context\n"));
    EXPECT_EQ(Error, "session.vyro:1: VYROTEST:WarnCaught: No answer for the message 'Error' \"the layer was "
                     "not written\"");
    EXPECT_FALSE(Logged("> VYROTEST:Context"));

    // Part of the message is enough to match the answer: "not written" stands within "the layer
    // was not written". With the answer ready, the step that failed above succeeds.
    EXPECT_TRUE(Run("answer message \"not written\" OK\nVYROTEST:WarnCaught\n")) << Error;
    EXPECT_EQ(Host->StatusBar().Field(0), "warned");
}

TEST_F(ScriptTest, AnswerLinesAnswerTheDialogsOfTheNextStep) {
    // The two indented answer lines belong to the form line above them, so all three together
    // answer a single dialog.
    ASSERT_TRUE(Run("answer form NameDlg\n"
                    "answer   type Edit1 \"top copper\"\n"
                    "answer   click OKBtn\n"
                    "VYROTEST:AskName\n"))
        << Error;
    EXPECT_EQ(Host->StatusBar().Field(0), "name \"top copper\" result 1");
    const auto& lines = Host->Log().Lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.starts_with("Dialog show ") && line.find("NameDlg") != std::string::npos;
    }));
}

TEST_F(ScriptTest, DialogsAnsweredWronglyOrNotAtAllStopTheRun) {
    struct Case {
        const char* script;
        const char* errorStart;
    };
    const Case cases[] = {
        {"answer form NameDlg\nanswer   bogus step\nVYROTEST:Context\n",
         "session.vyro:1: answer form NameDlg: "},
        {"VYROTEST:AskName\nVYROTEST:Context\n", "session.vyro:1: VYROTEST:AskName: "},
        {"VYROTEST:CaughtError\nVYROTEST:Context\n",
         "session.vyro:1: VYROTEST:CaughtError: No answer for the message 'vyro' \"Disk full\""},
        {"answer form NameDlg\nanswer   click NoSuchBtn\nVYROTEST:AskName\nVYROTEST:Context\n",
         "session.vyro:3: VYROTEST:AskName: "},
        {"answer form NameDlg\nanswer   click OKBtn\nVYROTEST:Idles\n",
         "session.vyro: no dialog took the answer for \"NameDlg\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        EXPECT_FALSE(Run(c.script));
        // Searching backwards from position 0 can only match at the very start, so this tests for
        // a prefix. The rest of the message is left open.
        EXPECT_EQ(Error.rfind(c.errorStart, 0), 0u) << Error;
        EXPECT_FALSE(Logged("> VYROTEST:Context"));
    }
}

TEST_F(ScriptTest, ServersIdleBetweenSteps) {
    ASSERT_TRUE(Run("VYROTEST:Idles\nVYROTEST:Idles\n")) << Error;
    EXPECT_TRUE(Logged("UpdateStatusBar 0 \"idles 1\"")); // the second step, after one idle
}

TEST_F(ScriptTest, ParametersThatDoNotFitAreRefusedWhole) {
    // The parameters count without the process name: 8 + 200 + 8 = 216 characters here, which fits
    // in 254, and 8 + 260 = 268 below, which does not.
    const std::string fits = "VYROTEST:Progress|Caption=" + std::string(200, 'c') + "|Steps=1";
    EXPECT_TRUE(Run(fits + "\n")) << Error;
    const std::string tooLong = "VYROTEST:Progress|Caption=" + std::string(260, 'c');
    EXPECT_FALSE(Run(tooLong + "\n"));
    // The line is shown cut, with its length, in the message and the log alike.
    const std::string shown = tooLong.substr(0, 200) + "... (286 characters)";
    EXPECT_EQ(Error, "session.vyro:1: " + shown + ": the parameters do not fit in 254 characters");
    EXPECT_TRUE(Logged("> " + shown));
    // The long parameters must stop the step before the launch.
    EXPECT_FALSE(
        Logged("LaunchProcess \"VYROTEST:Progress\" \"Caption=" + std::string(260, 'c') + "\" -> 1"));
}

TEST_F(ScriptTest, AByteOrderMarkIsSkippedAndAZeroByteFailsItsLine) {
    File("notes.txt", "hello\n");
    // The three bytes of the mark stand directly before "open". If they were kept, the first word
    // would not be a known step.
    EXPECT_TRUE(Run("\xEF\xBB\xBFopen TEXT notes.txt\n")) << Error;
    EXPECT_TRUE(Logged("> open TEXT notes.txt"));

    // The name would reach the file system cut at the zero byte: notes.txt, not what was written.
    EXPECT_FALSE(
        Run("VYROTEST:Context\nopen TEXT notes.txt" + std::string(1, '\0') + ".bak\nVYROTEST:Idles\n"));
    // The text before the zero byte has 19 characters, so counting from 1 it is the 20th. The
    // message shows the line only up to there.
    EXPECT_EQ(Error, "session.vyro:2: open TEXT notes.txt: a zero byte at character 20");
    EXPECT_FALSE(Logged("> VYROTEST:Idles"));
}

// Whatever cannot be read whole is refused before any server or reader sees it, with the reason.
TEST_F(ScriptTest, OpenRefusesWhatIsNoFileWithTheReason) {
    // Opening a pipe for reading normally waits until something writes to it, so the file's kind
    // has to be found out before it is opened. /dev/zero would never come to an end.
    const std::string fifo = Path("pipe.txt");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directory(Path("folder.txt"));
    struct Case {
        std::string file;
        const char* reason;
    };
    const Case cases[] = {
        {"missing.txt", "not found"},
        {"folder.txt", "not a regular file"},
        {"pipe.txt", "not a regular file"},
        {"/dev/zero", "not a regular file"},
        {std::string(300, 'n') + ".txt", "too long a path"},
    };
    // The text kind needs no server while the other does, and both must refuse with the same
    // reasons.
    for (const char* kind : {"TEXT", "VYROTEST"})
        for (const Case& c : cases) {
            const std::string line = std::string("open ") + kind + " " + c.file;
            SCOPED_TRACE(line);
            EXPECT_FALSE(Run(line + "\n"));
            EXPECT_NE(Error.find(": " + std::string(c.reason)), std::string::npos) << Error;
        }
    // SetUp registered the name, yet no server is found under it, so none of the refused files
    // started it.
    EXPECT_FALSE(Host->Servers().Find("VYROTEST"));
}

TEST_F(ScriptTest, FilesAreTakenFromTheScriptFolder) {
    File("notes.txt", "hello\n");
    File("board.tst");
    // The first line ends in a carriage return and a line feed. The return must not become part of
    // the file name.
    ASSERT_TRUE(Run("open TEXT notes.txt\r\n"
                    "open VYROTEST board.tst\n"
                    "VYROTEST:Context\n"
                    "close TEXT\n"
                    "log session.log\n"))
        << Error;
    const std::string notes = Quoted(Path("notes.txt")), board = Quoted(Path("board.tst"));
    // The log in full and in order. The server starts only when its first document is opened, what
    // a process does is logged before its own result, and the log step is itself in the file it
    // writes.
    const std::string expected[] = {
        "> open TEXT notes.txt",
        "OpenDocument \"TEXT\" " + notes + " -> opened",
        "ShowDocument \"TEXT\" " + notes + " views 0",
        "> open VYROTEST board.tst",
        "StartServer \"VYROTEST\" -> started",
        "OpenDocument \"VYROTEST\" " + board + " -> opened",
        "AttachView \"VYROTEST\" \"TestView\"",
        "ShowDocument \"VYROTEST\" " + board + " views 1",
        "> VYROTEST:Context",
        "UpdateStatusBar 0 \"TestView\"",
        "LaunchProcess \"VYROTEST:Context\" \"\" -> 1",
        "> close TEXT",
        "CloseDocument \"TEXT\" " + notes,
        "> log session.log",
    };
    std::string text;
    for (const std::string& line : expected) text += line + "\n";
    EXPECT_EQ(ReadText(Path("session.log")), text);
}

} // namespace
} // namespace vyro
