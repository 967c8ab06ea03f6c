// vyro: the host executable. It runs a session script against its servers.
#include "platform/vyro/ScriptRunner.h"
#include "platform/vyro/VyroHost.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string_view>

namespace {

constexpr const char* kUsage =
    "usage: vyro run SCRIPT\n"
    "       vyro --help\n"
    "\n"
    "Runs a session: each line of SCRIPT is one step, in order.\n"
    "  SERVER:Process|Name=Value|...  launch a process with its parameter string\n"
    "  open KIND FILE                 open a document (\"TEXT\", \"PLOTWISE\", \"PCB\") and show it\n"
    "  close KIND                     close the document of that kind opened last\n"
    "  answer DRIVER-LINE             one line of the user driver's answers for the dialogs\n"
    "                                 of the next steps (answer form NAME, answer click OKBtn)\n"
    "  server NAME MODULE             make a server known by its module beside vyro\n"
    "  log FILE                       write the session log so far\n"
    "Blank lines and lines starting with # are skipped. File names are taken from the\n"
    "script's folder. The first step that fails stops the run with exit status 1.\n";

int RunScript(const std::string& scriptPath) {
    std::ifstream script(scriptPath);
    if (!script) {
        std::cerr << "vyro: cannot read the script " << scriptPath << "\n";
        return 1;
    }
    // Progress is drawn only for a person watching.
    vyro::TVyroHost host(isatty(STDERR_FILENO) ? &std::cerr : nullptr);
    vyro::TScriptRunner runner(host, std::filesystem::path(scriptPath).parent_path().string());
    std::string error;
    if (!runner.Run(script, scriptPath, error)) {
        std::cerr << "vyro: " << error << "\n";
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::string_view command = argc > 1 ? argv[1] : "";
    if (argc == 2 && (command == "--help" || command == "-h")) {
        std::cout << kUsage;
        return 0;
    }
    if (argc == 3 && command == "run") return RunScript(argv[2]);
    std::cerr << kUsage;
    return 2;
}
