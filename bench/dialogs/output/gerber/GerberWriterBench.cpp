// Writing Gerber: the large fixture layer loaded through the engine stand-in and written,
// against gerbv's own parse-and-export of the same file; and synthetic layers of mixed
// primitives of growing size, whose cost per primitive must stay flat. In-process figures only:
// what a user runs is measured by bench_user_session (bench/e2e/).
#include "bench/fixtures/BenchStandIn.h"
#include "binding/CAMApi.h"
#include "binding/DllApi.h"
#include "dialogs/output/gerber/GerberExportLogic.h"
#include "dialogs/output/gerber/GerberExportTasks.h"
#include "platform/camvyro/EngineEntries.h"
#include "platform/camvyro/TestControl.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

const std::string kLargeLayer = std::string(PROJECT_GERBER_FIXTURES) + "/large/front.gbr";

// The same name gives the same path on every call, so each iteration writes to one file instead of
// filling the folder with new ones.
std::string Scratch(const char* name) {
    return (std::filesystem::temp_directory_path() / name).string();
}

class TStandIn {
public:
    TStandIn() {
        // Set before the load, so that anything reading the variable while loading finds it. The
        // final 0 keeps a value that is already in the environment.
        setenv("VYRO_WINDOWS_DIR", std::filesystem::temp_directory_path().c_str(), 0);
        control = bench::LoadStandIn();
    }
    // Null when the load failed; NewDocument dereferences it unchecked, so the benchmarks test it
    // first.
    camvyro::ITestControl* control = nullptr;

    // A fresh current document: inch, format 2.5, leading zeros omitted, absolute.
    camvyro::TEngineDocument& NewDocument() {
        control->Reset();
        control->SetLogging(false);
        camvyro::TEngineDocument& document = *control->Document(control->CreateDocument());
        document.GerberFormat = {0, 0, 0, 2, 5};
        return document;
    }
};

TStandIn& StandIn() {
    static TStandIn standIn;
    return standIn;
}

// Stands in for a progress window: it never asks the writer to stop and ignores the steps, so no
// display cost enters the figures.
class TNoWindow : public dialogs::IExportProgress {
public:
    bool Continue() const override { return true; }
    void Step(int32_t, int32_t) override {}
};

void WriteLayer(int32_t layer, const std::string& file) {
    // Lives on the stack, so the writer must not use it after Run returns.
    TNoWindow progress;
    dialogs::TGerberExportLogic writer(layer, file, 0, 0, 1);
    writer.Run(progress);
}

void LoadAndWriteLargeLayer(benchmark::State& state) {
    if (!StandIn().control || !std::filesystem::exists(kLargeLayer))
        return state.SkipWithError("no engine or fixture");
    const std::string out = Scratch("bench-front.gbr");
    for (auto _ : state) {
        // Not excluded from the timing, unlike the setup in WriteSyntheticLayer: an iteration
        // covers the new document, the load and the write.
        StandIn().NewDocument();
        char name[260] = {};
        std::snprintf(name, sizeof name, "%s", kLargeLayer.c_str());
        if (DllApi::FileLoad(name, 1) <= 0) return state.SkipWithError("the layer did not load");
        WriteLayer(1, out);
    }
}
BENCHMARK(LoadAndWriteLargeLayer)->Unit(benchmark::kMillisecond)->UseRealTime();

void GerbvParseAndExport(benchmark::State& state) {
    if (!std::filesystem::exists(kLargeLayer)) return state.SkipWithError("no fixture");
    // The quotes keep a path with spaces as one argument. The time includes starting a shell and
    // the gerbv process, not just the parse and export.
    const std::string command =
        "gerbv -x rs274x -o '" + Scratch("bench-gerbv.gbr") + "' '" + kLargeLayer + "' 2>/dev/null";
    for (auto _ : state)
        if (std::system(command.c_str()) != 0) return state.SkipWithError("gerbv failed");
}
// gerbv works in a child process, whose CPU time is not counted as the benchmark's own, so wall
// time is used here and in the benchmark it is compared with.
BENCHMARK(GerbvParseAndExport)->Unit(benchmark::kMillisecond)->UseRealTime();

// Flashes, two-point tracks, square regions and quarter arcs, in turn.
camvyro::TEnginePrimitive Mixed(int64_t i) {
    camvyro::TEnginePrimitive p;
    // A grid of 1000 columns with a pitch of 5000. For i = 2501, x is 501 * 5000 = 2,505,000, y is
    // 2 * 5000 = 10,000, and 2501 % 4 = 1 makes it a track. No path spans more than 4000, so
    // neighbours stay apart.
    const double x = double(i % 1000) * 5000, y = double(i / 1000) * 5000;
    switch (i % 4) {
    case 0:
        p.Kind = camvyro::kKindFlash, p.DCode = 10, p.X = x, p.Y = y;
        break;
    case 1:
        p.Kind = camvyro::kKindDraw, p.DCode = 11, p.Path = {{x, y, 0, 0}, {x + 4000, y, 0, 0}};
        break;
    case 2:
        p.Kind = camvyro::kKindPolygon, p.DCode = 11;
        // The first corner is repeated at the end to close the outline, giving five points for
        // four corners.
        p.Path = {
            {x, y, 0, 0}, {x + 3000, y, 0, 0}, {x + 3000, y + 3000, 0, 0}, {x, y + 3000, 0, 0}, {x, y, 0, 0}};
        break;
    default:
        // The bulge is the tangent of a quarter of the arc's angle: tan(90 / 4 degrees) =
        // 0.41421356.
        p.Kind = camvyro::kKindArc, p.DCode = 11,
        p.Path = {{x, y, 0.41421356, 1}, {x + 2000, y + 2000, 0, 2}};
        break;
    }
    return p;
}

void WriteSyntheticLayer(benchmark::State& state) {
    if (!StandIn().control) return state.SkipWithError("no engine");
    const int64_t count = state.range(0);
    camvyro::TEngineDocument& document = StandIn().NewDocument();
    // Mixed uses only D-codes 10 and 11, and these are the two apertures given a shape and size.
    document.Apertures[0].Shape = 7, document.Apertures[0].Diameter = 20;
    document.Apertures[1].Shape = 7, document.Apertures[1].Diameter = 10;
    // Filled once before the loop; every iteration writes the same document again, so only the
    // writing is timed.
    for (int64_t i = 0; i < count; ++i) StandIn().control->AddPrimitive(document.Handle, Mixed(i));
    const std::string out = Scratch("bench-synthetic.gbr");
    for (auto _ : state) WriteLayer(1, out);
    // Yields primitives per second, which should stay about equal across the three sizes if the
    // cost per primitive is flat.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(WriteSyntheticLayer)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
