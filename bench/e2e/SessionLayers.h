#pragma once
// The layers the user-path benchmarks run on: the large fixture layer and layers of 10 and 50
// copies of its body on a grid, made by gerber_grid beside the benchmark when it starts (in a
// scratch folder, never stored).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace bench {

struct TSessionLayer {
    std::string Name; // "front", "front-x10", ...
    std::string Path;
    double Megabytes = 0; // the file's size in MB (10^6 bytes)
};

// The scratch folder of this run (made on first use).
const std::string& ScratchFolder();
// Every layer that could be made; empty when the fixture is absent.
const std::vector<TSessionLayer>& SessionLayers();

// Registers "<prefix>/<layer>" for every layer: one timed pass per repetition, 5 repetitions,
// their aggregates only, each pass timed by the benchmark itself.
template <class F> bool RegisterForEveryLayer(const std::string& prefix, F run) {
    for (const TSessionLayer& layer : SessionLayers())
        benchmark::RegisterBenchmark((prefix + "/" + layer.Name).c_str(), run, layer)
            ->Iterations(1)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    return true;
}

} // namespace bench
