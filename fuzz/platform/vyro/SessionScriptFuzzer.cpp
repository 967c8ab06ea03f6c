// Any bytes as a session script, run by the host with no server known: every line either runs
// or stops the run with a message that names the script and the line. File names stay in the
// run's scratch folder: an input that names a folder of its own ("/", "\") is skipped, so no
// step writes anywhere else.
#include "../../FuzzFolder.h"
#include "platform/vyro/ScriptRunner.h"
#include "platform/vyro/VyroHost.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string script(reinterpret_cast<const char*>(data), size);
    if (script.find_first_of("/\\") != std::string::npos) return 0;
    const std::string& folder = fuzz::ScratchFolder();
    vyro::TVyroHost host;
    vyro::TScriptRunner runner(host, folder);
    std::istringstream in(script);
    std::string error;
    if (!runner.Run(in, "fuzz.vyro", error) && !error.starts_with("fuzz.vyro")) {
        std::fprintf(stderr, "rule broken: a failed run names the script: %s\n", error.c_str());
        std::abort();
    }
    return 0;
}
