// What reading a file in a child process costs: the large front layer read and imported into an
// empty document here, and the same through the child (fork, the changes written, piped back,
// read and applied).
#include "platform/camvyro/IsolatedLayerImport.h"
#include "platform/camvyro/LayerImport.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

const std::string kLargeLayer = std::string(PROJECT_GERBER_FIXTURES) + "/large/front.gbr";

template <class Import> void ImportInto(benchmark::State& state, Import import) {
    if (!std::filesystem::is_regular_file(kLargeLayer)) {
        state.SkipWithError(("no fixture at " + kLargeLayer).c_str());
        return;
    }
    camvyro::TEngine& engine = camvyro::TEngine::Instance();
    for (auto _ : state) {
        engine.Reset();
        camvyro::TEngineDocument& document = *engine.Document(engine.CreateDocument());
        if (import(engine, document) == 0) state.SkipWithError("the layer was not imported");
    }
}

void InThisProcess(benchmark::State& state) {
    ImportInto(state, [](camvyro::TEngine& engine, camvyro::TEngineDocument& document) {
        const camvyro::LayerReadResult read = camvyro::ReadLayerFile(kLargeLayer);
        return read.Succeeded() ? camvyro::ImportLayer(engine, document, *read.Layer, kLargeLayer) : 0;
    });
}
BENCHMARK(InThisProcess)->Unit(benchmark::kMillisecond);

void InAChildProcess(benchmark::State& state) {
    ImportInto(state, [](camvyro::TEngine& engine, camvyro::TEngineDocument& document) {
        return camvyro::ImportLayerFileIsolated(engine, document, kLargeLayer).Layer;
    });
}
BENCHMARK(InAChildProcess)->Unit(benchmark::kMillisecond);

} // namespace
BENCHMARK_MAIN();
