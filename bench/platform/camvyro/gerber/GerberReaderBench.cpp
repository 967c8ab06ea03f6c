// Loading the large front layer: libgerbv's own parse, the full read into records, and the
// conversion alone on an image parsed once (what the read adds to libgerbv's parse).
#include "platform/camvyro/gerber/ApertureTable.h"
#include "platform/camvyro/gerber/GerberReader.h"
#include "platform/camvyro/gerber/PrimitiveList.h"

#include <benchmark/benchmark.h>
#include <gerbv.h>

#include <filesystem>
#include <string>

namespace {

const std::string kLargeLayer = std::string(PROJECT_GERBER_FIXTURES) + "/large/front.gbr";

// Marks the benchmark as skipped when the file is absent; the caller must then return before its
// loop, as all three do.
bool LargeLayerPresent(benchmark::State& state) {
    if (std::filesystem::is_regular_file(kLargeLayer)) return true;
    state.SkipWithError(("no fixture at " + kLargeLayer).c_str());
    return false;
}

void Quiet(const gchar*, GLogLevelFlags, const gchar*, gpointer) {}

// The read keeps libgerbv's messages off standard error; so do the other cases.
class QuietLibgerbv {
public:
    // The id is kept because g_log_remove_handler needs it, with the same null domain, to take
    // this handler off again.
    QuietLibgerbv() : handler_(g_log_set_handler(nullptr, G_LOG_LEVEL_MASK, Quiet, nullptr)) {}
    ~QuietLibgerbv() { g_log_remove_handler(nullptr, handler_); }

private:
    guint handler_;
};

void LibgerbvParse(benchmark::State& state) {
    if (!LargeLayerPresent(state)) return;
    const QuietLibgerbv quiet;
    for (auto _ : state) {
        // A new project for each pass makes libgerbv parse the file again. Creating and destroying
        // the project are inside the timed loop too.
        gerbv_project_t* project = gerbv_create_project();
        gerbv_open_layer_from_filename(project, kLargeLayer.c_str());
        benchmark::DoNotOptimize(project->file[0]);
        gerbv_destroy_project(project);
    }
}

void ConversionOnly(benchmark::State& state) {
    if (!LargeLayerPresent(state)) return;
    const QuietLibgerbv quiet;
    gerbv_project_t* project = gerbv_create_project();
    gerbv_open_layer_from_filename(project, kLargeLayer.c_str());
    // Only a reference into the project, which owns the image, so the project is destroyed after
    // the loop and not before.
    const gerbv_image_t& image = *project->file[0]->image;
    for (auto _ : state) {
        // The apertures come first because ConvertPrimitives takes them as input. Both results are
        // freed at the end of each pass, within the measured time.
        std::vector<camvyro::ApertureRecord> apertures = camvyro::ConvertApertures(image);
        camvyro::PrimitiveList primitives = camvyro::ConvertPrimitives(image, apertures);
        benchmark::DoNotOptimize(apertures);
        benchmark::DoNotOptimize(primitives);
    }
    gerbv_destroy_project(project);
}

void ReadLayerFile(benchmark::State& state) {
    if (!LargeLayerPresent(state)) return;
    for (auto _ : state) {
        camvyro::LayerReadResult result = camvyro::ReadLayerFile(kLargeLayer);
        // SkipWithError does not leave the loop body: the rest of this pass still runs, and then
        // the loop ends.
        if (!result.Succeeded()) state.SkipWithError(result.Message.c_str());
        benchmark::DoNotOptimize(result);
    }
}

} // namespace

BENCHMARK(LibgerbvParse)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadLayerFile)->Unit(benchmark::kMillisecond);
BENCHMARK(ConversionOnly)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
