// The registry file's parse against its size: one key of n values, read in time linear in n.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/win/RegistryTree.h"

namespace {

std::string RegistryText(int64_t values) {
    std::string text = "key\tSoftware\\Big\n";
    for (int64_t n = 0; n < values; ++n)
        text += "dword\tV" + std::to_string(n) + "\t" + std::to_string(n) + "\n";
    return text;
}

void BM_ParseOneKeyOfManyValues(benchmark::State& state) {
    const std::string text = RegistryText(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(win::ParseRegistry(text));
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ParseOneKeyOfManyValues)
    ->Arg(40'000)
    ->Arg(400'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace

BENCHMARK_MAIN();
