// vyro: the host executable. It runs a session script against its servers.
#include "platform/vyro/ScriptRunner.h"
#include "platform/vyro/VyroHost.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string_view>

namespace {

// Goes to standard output when asked for, and to standard error when the arguments are wrong.
constexpr const char* kUsage =
    "usage: vyro run SCRIPT\n"
    "       vyro --help\n"
    "\n"
    "Runs a session: each line of SCRIPT is one step, in order.\n"
    "  SERVER:Process|Name=Value|...  launch a process with its parameter string\n"
    "  open KIND FILE                 open a document (\"TEXT\", \"PLOTWISE\", \"PCB\") and show it\n"
    "  close KIND                     close the document of that kind opened last\n"
    "  save KIND FILE                 save the document of that kind opened last under FILE\n"
    "  answer DRIVER-LINE             one line of answers for the dialogs of the next step:\n"
    "                                 answer form NAME, then answer type EDIT TEXT,\n"
    "                                 answer click BUTTON, answer ok, answer cancel ...\n"
    "  server NAME MODULE             make a server known by its module beside vyro\n"
    "  log FILE                       write the session log so far\n"
    "Blank lines and lines starting with # are skipped. The session works in the script's\n"
    "folder. The first step that fails, a dialog nobody answered, or an answer no dialog\n"
    "took stops the run with exit status 1.\n";

// Checks the script, moves to its folder, then runs it in a new session. Answers the exit status:
// 0 when each step passed, otherwise 1 after a message on standard error.
int RunScript(const std::string& scriptPath) {
    std::error_code failed;
    // Tested separately because opening a folder as an input stream can succeed on Linux and fail
    // only when read.
    if (std::filesystem::is_directory(scriptPath, failed)) {
        std::cerr << "vyro: cannot read the script " << scriptPath << ": it is a folder\n";
        return 1;
    }
    // Opened before the working folder changes, since a relative path would no longer lead to the
    // script afterwards. For the same reason the folder is made absolute first: "demo/run.txt"
    // started from /work gives /work/demo.
    std::ifstream script(scriptPath);
    if (!script) {
        std::cerr << "vyro: cannot read the script " << scriptPath << "\n";
        return 1;
    }
    // The session works in the script's folder, so the file names in process parameters are
    // found where the script is, as those of its own lines are.
    const std::filesystem::path folder = std::filesystem::absolute(scriptPath).parent_path();
    std::filesystem::current_path(folder, failed);
    if (failed) {
        std::cerr << "vyro: cannot work in the folder " << folder.string() << "\n";
        return 1;
    }
    // Progress is drawn only for a person watching.
    vyro::TVyroHost host(isatty(STDERR_FILENO) ? &std::cerr : nullptr);
    // Declared after the host it is given, so it is destroyed before the host.
    vyro::TScriptRunner runner(host, folder.string());
    std::string error;
    if (!runner.Run(script, scriptPath, error)) {
        std::cerr << "vyro: " << error << "\n";
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // Without arguments argv[1] is null, from which no string_view may be made, so the command
    // becomes an empty text.
    std::string_view command = argc > 1 ? argv[1] : "";
    if (argc == 2 && (command == "--help" || command == "-h")) {
        std::cout << kUsage;
        return 0;
    }
    // A missing script name or an extra argument falls through to the usage text and status 2,
    // which keeps a wrong command line apart from a failed run.
    if (argc == 3 && command == "run") return RunScript(argv[2]);
    std::cerr << kUsage;
    return 2;
}
