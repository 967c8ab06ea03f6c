// GetState_Parameter on a 60-entry parameter string: repeated lookups of the same string (one
// parse in the cache serves them all) against lookups that each parse afresh, because every call
// brings a string other than the cached one.
#include "sdk/ParameterList.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

std::string SixtyEntries(const std::string& lastValue) {
    std::string text;
    for (int i = 0; i < 60; ++i) {
        if (i > 0) text += "|";
        text += "Parameter" + std::to_string(i) + "=" + (i == 59 ? lastValue : "Value" + std::to_string(i));
    }
    return text;
}

// Names spread over the string, the last one at its end.
const std::vector<std::string> kNames = {"Parameter3", "parameter17", "PARAMETER31", "Parameter46",
                                         "Parameter59"};

void BM_CachedLookup(benchmark::State& state) {
    const std::string text = SixtyEntries("A");
    std::string value;
    for (auto _ : state)
        for (const std::string& name : kNames)
            benchmark::DoNotOptimize(host::GetState_Parameter(text.c_str(), name.c_str(), value));
    state.SetItemsProcessed(state.iterations() * kNames.size());
}

void BM_FreshParsePerLookup(benchmark::State& state) {
    const std::string texts[] = {SixtyEntries("A"), SixtyEntries("B")};
    std::string value;
    size_t turn = 0;
    for (auto _ : state)
        for (const std::string& name : kNames)
            benchmark::DoNotOptimize(
                host::GetState_Parameter(texts[turn++ % 2].c_str(), name.c_str(), value));
    state.SetItemsProcessed(state.iterations() * kNames.size());
}

} // namespace

BENCHMARK(BM_CachedLookup);
BENCHMARK(BM_FreshParsePerLookup);
BENCHMARK_MAIN();
