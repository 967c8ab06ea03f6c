// The user's path, as whole processes: a vyro session that opens a layer, writes it with
// PLOTWISE:GerberWrite and closes it, against gerbv's own export of the same layer
// (gerbv -x rs274x -o OUT FILE), run in turn in every iteration so that both see the same
// machine. The benchmark's time is the session's; the counters give gerbv's figures, the
// session's and the ratios, and time and memory per MB of input.
#include "bench/e2e/ChildProcess.h"
#include "bench/e2e/SessionLayers.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// What a user writes: the layer written under its own file name into an output folder.
std::string WriteSessionScript(const bench::TSessionLayer& layer) {
    const std::string folder = bench::ScratchFolder() + "/" + layer.Name;
    std::filesystem::create_directories(folder + "/output");
    std::filesystem::create_directories(folder + "/settings/appdata");
    const std::string script = folder + "/session.vyro";
    std::ofstream(script) << "open PLOTWISE " << layer.Path << "\n"
                          << "PLOTWISE:GerberWrite|GerberExportDirectory=" << folder << "/output"
                          << "|GerberFiles2Export=" << std::filesystem::path(layer.Path).filename().string()
                          << "|IntegerPartDigits=2|DecimalPartDigits=4|Units=Inch|Type=Absolute"
                             "|ZeroSuppression=Leading|UseArcsG75=True|GerberType=RS-274-X\n"
                          << "close PLOTWISE\n";
    return script;
}

void SessionAgainstGerbv(benchmark::State& state, const bench::TSessionLayer& layer) {
    const std::string script = WriteSessionScript(layer);
    const std::string folder = std::filesystem::path(script).parent_path().string();
    const std::map<std::string, std::string> settings = {
        {"VYRO_WINDOWS_DIR", folder + "/settings"},
        {"VYRO_APPDATA_DIR", folder + "/settings/appdata"},
        {"VYRO_PROFILE_DIR", folder + "/settings"},
    };
    bench::TChildRun session, gerbv;
    for (auto _ : state) {
        session = bench::RunChild({PROJECT_BIN_DIR "/vyro", "run", script}, settings);
        gerbv = bench::RunChild({"gerbv", "-x", "rs274x", "-o", folder + "/gerbv.gbr", layer.Path});
        if (session.ExitCode != 0 || gerbv.ExitCode != 0) return state.SkipWithError("a run failed");
        if (!std::filesystem::exists(folder + "/output/" +
                                     std::filesystem::path(layer.Path).filename().string()))
            return state.SkipWithError("the session wrote no layer");
        state.SetIterationTime(session.Seconds);
    }
    state.counters["gerbv_s"] = gerbv.Seconds;
    state.counters["time_ratio"] = session.Seconds / gerbv.Seconds;
    state.counters["session_MiB"] = session.PeakMebibytes;
    state.counters["gerbv_MiB"] = gerbv.PeakMebibytes;
    state.counters["memory_ratio"] = session.PeakMebibytes / gerbv.PeakMebibytes;
    state.counters["s_per_MB"] = session.Seconds / layer.Megabytes;
    state.counters["MiB_per_MB"] = session.PeakMebibytes / layer.Megabytes;
    state.counters["input_MB"] = layer.Megabytes;
}

[[maybe_unused]] const bool registered = bench::RegisterForEveryLayer("UserSession", SessionAgainstGerbv);

} // namespace
