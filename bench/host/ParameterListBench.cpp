// Named lookups in a 60-entry parameter string: through the lookup cache (one parse for many
// reads of the same string) against a fresh parse for every lookup.
#include "host/ParameterList.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

const std::string& SixtyEntries() {
    static const std::string text = [] {
        std::string t;
        for (int i = 0; i < 60; ++i)
            t += (i ? "|" : "") + std::string("Parameter") + std::to_string(i) + "=Value" + std::to_string(i);
        return t;
    }();
    return text;
}

// Names spread over the string, the last one at its end.
const std::vector<std::string> kNames = {"Parameter3", "parameter17", "PARAMETER31", "Parameter46",
                                         "Parameter59"};

void BM_CachedLookup(benchmark::State& state) {
    const std::string& text = SixtyEntries();
    std::string value;
    for (auto _ : state)
        for (const std::string& name : kNames)
            benchmark::DoNotOptimize(host::GetState_Parameter(text.c_str(), name.c_str(), value));
}

void BM_FreshParsePerLookup(benchmark::State& state) {
    const std::string& text = SixtyEntries();
    for (auto _ : state) {
        for (const std::string& name : kNames) {
            host::TParameterList list;
            host::ParseParameters(list, text);
            benchmark::DoNotOptimize(list.Find(name));
        }
    }
}

} // namespace

BENCHMARK(BM_CachedLookup);
BENCHMARK(BM_FreshParsePerLookup);
BENCHMARK_MAIN();
