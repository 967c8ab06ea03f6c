#pragma once
// A host session on the example board: vyro runs a script with the real plug-in and engine
// stand-in in a scratch folder, and the engine's trace shows what reached it.
#include "platform/win/ScratchFolders.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

// A trace line of a call to entry whose arguments after the engine window are as given.
inline bool Traced(const std::string& trace, const std::string& entry, const std::string& afterWindow) {
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(entry + "(", 0) != 0) continue;
        const size_t comma = line.find(", ");
        const std::string rest = comma == std::string::npos ? ")" : line.substr(comma + 2);
        if (rest == afterWindow + ")") return true;
    }
    return false;
}

class CommandSession : public ScratchFolders {
protected:
    // The engine's trace of the script's session; empty when vyro failed.
    std::string RunScript(const std::string& commands) {
        const std::string script = Path("session.vyro");
        WriteText(script, "open PLOTWISE " PROJECT_SOURCE_ROOT "/examples/board/top.gbr\n" + commands +
                              "close PLOTWISE\n");
        const std::string trace = Path("engine-trace.log");
        const std::string command = "CAMVYRO_TRACE=" + trace + " " PROJECT_BIN_DIR "/vyro run " + script +
                                    " >" + Path("vyro.out") + " 2>&1";
        if (std::system(command.c_str()) != 0) return {};
        return ReadText(trace);
    }
};
