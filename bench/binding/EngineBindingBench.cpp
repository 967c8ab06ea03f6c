// Walking a layer through the data binding, against a plain loop over the same records, and
// loading a real Gerber layer through FileLoad, against libgerbv's own parse of it.
#include "bench/fixtures/BenchStandIn.h"
#include "binding/CAMApi.h"
#include "binding/DllApi.h"
#include "platform/camvyro/TestControl.h"
#include "platform/win/Buffer.h"

#include <benchmark/benchmark.h>
#include <charconv>
#include <filesystem>
#include <gerbv.h>

namespace {

constexpr int32_t kLayer = 1;
constexpr int32_t kPathLength = 2; // a draw: start and end

// The engine loaded once, with the binding bound to its exports and its logging off.
class TEngine {
public:
    TEngine() : control(bench::LoadStandIn()) {}
    camvyro::ITestControl* control;
};

// Constructed on the first call, so the load happens once and outside the timed loops. The
// in-memory walk and the libgerbv parse never call this and run without the engine.
TEngine& Engine() {
    static TEngine engine;
    return engine;
}

camvyro::TEnginePrimitive Draw(int32_t i) {
    camvyro::TEnginePrimitive p;
    p.Kind = camvyro::kKindDraw;
    // The D-codes cycle through 10 to 59: i = 49 gives 59 and i = 50 gives 10 again.
    p.DCode = 10 + i % 50;
    p.Layer = kLayer;
    p.X = i * 100.0;
    p.Y = i * 50.0;
    // Exactly kPathLength points, so both walks copy the whole path. Draw(3) runs from (300, 150)
    // to (1300, 150).
    p.Path = {{p.X, p.Y, 0, 0}, {p.X + 1000, p.Y, 0, 0}};
    return p;
}

// One primitive's record, path and points as a reader of the system receives them.
struct TReceived {
    // One instance is reused for every primitive of a walk, so each record overwrites the one
    // before and no allocation for the receiver enters the timing.
    uint8_t block[16];
    int32_t value1, kind, dcode, layer, listItem, step, skip, pathCount, drawCode, holeSpan, value2, net;
    char text[513], notes[256], part[256], refDes[256];
    double x, y;
    double vx[kPathLength], vy[kPathLength], bulge[kPathLength];
    int32_t code[kPathLength], px[kPathLength], py[kPathLength];
};

// Parses "primitive|more": "12|1" gives primitive 12 and more 1. A cursor without a bar answers
// false. Where a side has no leading number, from_chars leaves its output unchanged, so the caller
// must set both to zero beforehand.
bool SplitCursor(const char* cursor, int32_t& primitive, int32_t& more) {
    const char* bar = std::strchr(cursor, '|');
    if (!bar) return false;
    std::from_chars(cursor, bar, primitive);
    std::from_chars(bar + 1, bar + std::strlen(bar), more);
    return true;
}

// Answers how many primitives were read. The first-beam call only decides whether there is
// anything to walk; the primitive numbers come from the cursor that each next-beam call fills in.
int64_t WalkThroughBinding(int32_t document, TReceived& r) {
    int64_t walked = 0;
    if (CAMApi::CAMAPI_QueryDocumentData_GetFirstBeamEx(document, 4, kLayer) <= 0) return 0;
    char cursor[256];
    for (;;) {
        CAMApi::CAMAPI_QueryDocumentData_GetNextBeamEx(document, 4, kLayer, cursor);
        int32_t primitive = 0, more = 0;
        // The test stands before the queries, so the cursor that ends the walk is neither read nor
        // counted.
        if (!SplitCursor(cursor, primitive, more) || more <= 0) break;
        CAMApi::CAMAPI_QueryBeamData(1, document, primitive, r.block, &r.value1, &r.kind, &r.dcode, &r.layer,
                                     &r.listItem, &r.step, &r.skip, r.text, &r.x, &r.y, &r.pathCount,
                                     &r.drawCode, &r.holeSpan, &r.value2, r.notes, r.part, r.refDes, &r.net);
        // pathCount is whatever the engine reports, while the arrays hold kPathLength entries; the
        // second condition keeps a longer path from writing past them.
        for (int32_t i = 0; i < r.pathCount && i < kPathLength; ++i) {
            CAMApi::CAMAPI_QueryBeamData_GCodeList(1, document, primitive, i, &r.vx[i], &r.vy[i], &r.bulge[i],
                                                   &r.code[i]);
            CAMApi::CAMAPI_QueryBeamData_PointsList(1, document, primitive, i, &r.px[i], &r.py[i]);
        }
        ++walked;
    }
    return walked;
}

// The same copies straight out of the records in memory.
int64_t WalkInMemory(const std::vector<camvyro::TEnginePrimitive>& primitives, TReceived& r) {
    // Does the same work as the binding walk, field for field and with the same path limit, so the
    // difference between the two timings is the cost of going through the binding. A field added
    // to one walk belongs in the other too.
    int64_t walked = 0;
    for (const camvyro::TEnginePrimitive& p : primitives) {
        if (p.Layer != kLayer) continue;
        std::memcpy(r.block, p.Block.data(), sizeof r.block);
        r.value1 = p.Value1, r.kind = p.Kind, r.dcode = p.DCode, r.layer = p.Layer, r.listItem = p.ListItem;
        r.step = p.Step, r.skip = p.SkipOutline, r.x = p.X, r.y = p.Y, r.drawCode = p.DrawCode;
        r.holeSpan = p.HoleSpan, r.value2 = p.Value2, r.net = p.Net;
        // Keeps the full path length even when the loop below copies fewer points, as the binding
        // walk does.
        r.pathCount = static_cast<int32_t>(p.Path.size());
        win::CopyToBuffer(r.text, sizeof r.text, p.TextRecord);
        win::CopyToBuffer(r.notes, sizeof r.notes, p.Notes);
        win::CopyToBuffer(r.part, sizeof r.part, p.Part);
        win::CopyToBuffer(r.refDes, sizeof r.refDes, p.RefDes);
        for (int32_t i = 0; i < r.pathCount && i < kPathLength; ++i) {
            r.vx[i] = p.Path[i].X, r.vy[i] = p.Path[i].Y, r.bulge[i] = p.Path[i].Bulge,
            r.code[i] = p.Path[i].Code;
            // The cast drops any fraction; the coordinates made by Draw are whole numbers, so
            // nothing is lost here.
            r.px[i] = static_cast<int32_t>(p.Path[i].X), r.py[i] = static_cast<int32_t>(p.Path[i].Y);
        }
        ++walked;
    }
    return walked;
}

// Needs a loaded engine, as control is dereferenced unchecked. The document is created after the
// reset, and its handle is what ties the added primitives to it.
int32_t LayerOf(int64_t count) {
    camvyro::ITestControl& control = *Engine().control;
    control.Reset();
    control.SetLogging(false);
    const int32_t document = control.CreateDocument();
    for (int32_t i = 0; i < count; ++i) control.AddPrimitive(document, Draw(i));
    return document;
}

void BeamWalkThroughBinding(benchmark::State& state) {
    if (!Engine().control) return state.SkipWithError("CAMVyro.so not found");
    // Built before the loop, so filling the document is not timed. The library may call this
    // function several times while it settles the iteration count, and each call builds the layer
    // anew.
    const int32_t document = LayerOf(state.range(0));
    TReceived received{};
    for (auto _ : state) benchmark::DoNotOptimize(WalkThroughBinding(document, received));
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // Gives the size to the linear fit that Complexity(oN) reports over all the sizes.
    state.SetComplexityN(state.range(0));
}

void BeamWalkInMemory(benchmark::State& state) {
    std::vector<camvyro::TEnginePrimitive> primitives;
    for (int32_t i = 0; i < state.range(0); ++i) primitives.push_back(Draw(i));
    TReceived received{};
    for (auto _ : state) benchmark::DoNotOptimize(WalkInMemory(primitives, received));
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}

// The sizes are 10,000, 100,000 and 1,000,000 primitives, the same as for the in-memory walk, so
// the rows compare directly.
BENCHMARK(BeamWalkThroughBinding)
    ->RangeMultiplier(10)
    ->Range(10'000, 1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BeamWalkInMemory)
    ->RangeMultiplier(10)
    ->Range(10'000, 1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

const std::string kLargeLayer = std::string(PROJECT_GERBER_FIXTURES) + "/large/front.gbr";

void Quiet(const gchar*, GLogLevelFlags, const gchar*, gpointer) {}

void LargeLayerLibgerbvParse(benchmark::State& state) {
    if (!std::filesystem::is_regular_file(kLargeLayer)) return state.SkipWithError("no large Gerber fixture");
    // Installed only after the fixture check, so the early return leaves no handler behind. The id
    // is kept because GLib needs it to remove the handler after the loop.
    const guint handler = g_log_set_handler(nullptr, G_LOG_LEVEL_MASK, Quiet, nullptr);
    for (auto _ : state) {
        // Creating and destroying the project are inside the timed loop, so the figure includes
        // freeing the parsed layer.
        gerbv_project_t* project = gerbv_create_project();
        gerbv_open_layer_from_filename(project, kLargeLayer.c_str());
        benchmark::DoNotOptimize(project->file[0]);
        gerbv_destroy_project(project);
    }
    g_log_remove_handler(nullptr, handler);
}

void LargeLayerFileLoad(benchmark::State& state) {
    if (!Engine().control) return state.SkipWithError("CAMVyro.so not found");
    if (!std::filesystem::is_regular_file(kLargeLayer)) return state.SkipWithError("no large Gerber fixture");
    const guint handler = g_log_set_handler(nullptr, G_LOG_LEVEL_MASK, Quiet, nullptr);
    char name[260];
    // snprintf cuts the path to 259 characters and always ends it with a null.
    std::snprintf(name, sizeof name, "%s", kLargeLayer.c_str());
    for (auto _ : state) {
        // The reset and the new document are left out of the timing, so only FileLoad is measured,
        // and each iteration loads into a document of its own.
        state.PauseTiming();
        Engine().control->Reset();
        Engine().control->SetLogging(false);
        Engine().control->CreateDocument();
        state.ResumeTiming();
        benchmark::DoNotOptimize(DllApi::FileLoad(name, 1));
    }
    g_log_remove_handler(nullptr, handler);
}

BENCHMARK(LargeLayerLibgerbvParse)->Unit(benchmark::kMillisecond);
BENCHMARK(LargeLayerFileLoad)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
