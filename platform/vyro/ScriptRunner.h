#pragma once
// Runs a session script, one line after another. Blank lines and lines starting with "#" are
// skipped; every other line is one step:
//   SERVER:Process[|Name=Value|...]   launches the process with its parameter string
//   open KIND FILE                    opens a document of that kind and shows it
//   close KIND                        closes the document of that kind opened last
//   answer DRIVER-LINE                one line of the user driver's answer script for the
//                                     dialogs of the next steps ("answer form TEditAskBoxDlg",
//                                     "answer   type Edit1 top_copper", "answer   click OKBtn")
//   server NAME MODULE                makes a server known by its module in the host's folder
//   log FILE                          writes the session log so far
// A UTF-8 byte-order mark before the first line is skipped; a line with a zero byte fails;
// a line longer than 200 characters is shown cut, with its length, in the log and messages.
// File names are taken from the script's folder unless they are absolute. The first line
// that fails stops the run, and so does a dialog nobody answered during a step (even when a
// module caught the failure) and an answer that no dialog took by the end. Between
// steps the host handles its queued messages and idles.
#include "platform/vyro/DialogAnswers.h"
#include "platform/vyro/VyroHost.h"

#include <istream>
#include <string>
#include <string_view>

namespace vyro {

class TScriptRunner {
public:
    // baseFolder: where relative file names of the script are found.
    TScriptRunner(TVyroHost& host, std::string baseFolder);

    // True when every line ran; else false, and error names the script, the line and why.
    bool Run(std::istream& script, std::string_view scriptName, std::string& error);

private:
    struct TScriptLine {
        int Number = 0;
        std::string Text;
    };
    bool RunStep(std::string_view line, std::string& reason);
    bool NoAnswerLeft(std::string_view scriptName, std::string& error);
    // One step; false with the reason when it fails.
    bool RunLine(std::string_view line, std::string& reason);
    bool Launch(std::string_view line, std::string& reason);
    bool Open(std::string_view arguments, std::string& reason);
    bool Close(std::string_view arguments, std::string& reason);
    bool Save(std::string_view arguments, std::string& reason);
    bool Server(std::string_view arguments, std::string& reason);
    bool WriteLog(std::string_view arguments, std::string& reason);
    std::string FilePath(std::string_view name) const;

    TVyroHost& Host_;
    std::string BaseFolder_;
    TDialogAnswers Answers_{Host_.Log()};
};

} // namespace vyro
