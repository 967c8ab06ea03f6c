// Drill output in a host session: the drill commands write the example board's drill layer,
// through the export dialogs when they give no number format, and a file that cannot be written
// stops the session with the engine's reason.
#include "fixtures/CommandSession.h"

#include <filesystem>
#include <string>

namespace {

// PROJECT_SOURCE_ROOT is a string literal that the compiler joins with the path, so the session
// finds the board from any working directory.
const std::string kBoard = PROJECT_SOURCE_ROOT "/examples/board";
// The example board's drill file becomes layer 2, after the top copper the session opens.
const std::string kImportDrill = "PLOTWISE:DrillFileImport|DrillImportDirectory=" + kBoard +
                                 "|DrillFiles2Import=drill.drl|IntegerPartDigits=2|DecimalPartDigits=4\n";
// In the 2:4 format with leading zeros dropped, X2000 is 0.2000 inch and X6000 is 0.6000 inch. T01
// and T02 drill two holes each.
constexpr const char* kBody =
    "G90\r\nG05\r\nT01\r\nX2000Y2000\r\nX2000Y6000\r\nT02\r\nX6000Y2000\r\nX6000Y6000\r\nM30\r\n";

class DrillSession : public CommandSession {
protected:
    // Builds one script line that writes to out.drl in the test's folder. The parameters are
    // appended as they are, so they must start with a bar or be empty.
    std::string Save(const std::string& command, const std::string& parameters) {
        return "PLOTWISE:" + command + "|DrillExportDirectory=" + Path("") + "|DrillExportFile=out.drl" +
               parameters + "\n";
    }
};

TEST_F(DrillSession, TheCommandWritesTheDrillLayerInItsNumberFormat) {
    // The import comes first because LayerNo=2 is the layer it creates. An empty trace means the
    // session stopped, and then its output is printed.
    ASSERT_FALSE(
        RunScript(kImportDrill + Save("DrillSave", "|IntegerPartDigits=2|DecimalPartDigits=4|LayerNo=2"))
            .empty())
        << ReadText(Path("vyro.out"));
    EXPECT_EQ(ReadText(Path("out.drl")),
              std::string("M48\r\n;FILE_FORMAT=2:4\r\nINCH,TZ\r\nT01C0.0300\r\nT02C0.0400\r\n%\r\n") + kBody);
}

TEST_F(DrillSession, WithoutANumberFormatTheExportDialogsAskAndTheirChoiceIsWritten) {
    struct TCase {
        const char* name;
        std::string command, answers, header;
    };
    // Each dialog has its own form and layer list, and its own header: the NC dialog adds G92,
    // FMAT,2 and DETECT,ON, which the short one leaves out. With trailing zeros omitted X002 is
    // 0.2 inch, the same place as X2000 above.
    const TCase cases[] = {
        {"NC export dialog", "DrillSave",
         "answer form TDrillMillExportDlg\nanswer   select SelLayerCbx \"L2: drill.drl\"\nanswer   click "
         "OKBtn\n",
         "G92\r\nM48\r\n;FILE_FORMAT=2:3\r\nINCH,LZ\r\nFMAT,2\r\nT01C0.0300\r\nT02C0.0400\r\nDETECT,ON\r\n%"
         "\r\n"},
        {"short export dialog", "DrillSaveEasy",
         "answer form TDrillEasyDlg\nanswer   select LayerCbx \"L2: drill.drl\"\nanswer   click OKBtn\n",
         "M48\r\n;FILE_FORMAT=2:3\r\nINCH,LZ\r\nT01C0.0300\r\nT02C0.0400\r\n%\r\n"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases write the same file, so the old one is removed first; otherwise the second
        // could pass on the first one's output.
        std::filesystem::remove(Path("out.drl"));
        ASSERT_FALSE(RunScript(kImportDrill + c.answers + Save(c.command, "")).empty())
            << ReadText(Path("vyro.out"));
        // The dialogs' own number format, 2.3 inch with trailing zeros omitted.
        EXPECT_EQ(ReadText(Path("out.drl")), c.header + "G90\r\nG05\r\nT01\r\nX002Y002\r\nX002Y006\r\nT02\r\n"
                                                        "X006Y002\r\nX006Y006\r\nM30\r\n");
    }
}

TEST_F(DrillSession, CancellingTheExportDialogWritesNothing) {
    // Cancelling is a normal end: the trace is not empty, and only the file is absent.
    ASSERT_FALSE(RunScript(kImportDrill + "answer form TDrillMillExportDlg\nanswer   click CancelBtn\n" +
                           Save("DrillSave", ""))
                     .empty())
        << ReadText(Path("vyro.out"));
    EXPECT_FALSE(std::filesystem::exists(Path("out.drl")));
}

TEST_F(DrillSession, AFileThatCannotBeWrittenStopsTheSessionWithTheReason) {
    // The number format is given so that no dialog opens and the write itself is what fails, the
    // folder being absent. The newline is left off because the session's error output repeats the
    // step as written.
    const std::string step = "PLOTWISE:DrillSave|DrillExportDirectory=" + Path("missing") +
                             "|DrillExportFile=out.drl|IntegerPartDigits=2|DecimalPartDigits=4";
    EXPECT_TRUE(RunScript(kImportDrill + step + "\n").empty());
    const std::string output = ReadText(Path("vyro.out"));
    EXPECT_NE(output.find(step + ": No answer for the message 'Kaldera Error' \"The drill file " +
                          Path("missing") +
                          "/out.drl was not written: cannot write the file: No such file or "
                          "directory\""),
              std::string::npos)
        << output;
}

} // namespace
