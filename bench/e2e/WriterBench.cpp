// Inside the process, on the same layers: the Gerber writer alone on the layer the engine
// stand-in read, against libgerbv's own RS-274-X exporter on the image libgerbv read from the
// same file. Reading is not timed. The benchmark's time is the writer's; the counters give the
// exporter's and the ratio.
#include "bench/e2e/SessionLayers.h"
#include "bench/fixtures/BenchStandIn.h"
#include "dialogs/core/ExportProgress.h"
#include "dialogs/output/gerber/GerberExportLogic.h"

#include <benchmark/benchmark.h>
#include <gerbv.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

class TNoWindow : public dialogs::IExportProgress {
public:
    bool Continue() const override { return true; }
    void Step(int32_t, int32_t) override {}
};

// The one layer read both ways; reading the next frees the last.
class TReadLayer {
public:
    bool Read(const bench::TSessionLayer& layer) {
        if (layer.Path == path) return image != nullptr;
        Forget();
        path = layer.Path;
        if (!Control()) return false;
        Control()->Reset();
        Control()->SetLogging(false);
        Control()->CreateDocument();
        char name[4096] = {};
        std::snprintf(name, sizeof name, "%s", layer.Path.c_str());
        if (DllApi::FileLoad(name, 1) <= 0) return false;
        // As gerbv opens a file: through a project, which owns the image.
        project = gerbv_create_project();
        gerbv_open_layer_from_filename(project, layer.Path.c_str());
        image = project->last_loaded >= 0 && project->file[0] ? project->file[0]->image : nullptr;
        return image != nullptr;
    }
    gerbv_image_t* image = nullptr;

private:
    gerbv_project_t* project = nullptr;
    std::string path;
    static camvyro::ITestControl* Control() {
        static camvyro::ITestControl* control = [] {
            setenv("VYRO_WINDOWS_DIR", bench::ScratchFolder().c_str(), 0);
            return bench::LoadStandIn();
        }();
        return control;
    }
    void Forget() {
        if (project) gerbv_destroy_project(project);
        project = nullptr, image = nullptr;
        if (Control()) Control()->Reset();
    }
};

// Never freed: at exit the engine stand-in's own objects may be gone already.
TReadLayer& ReadLayer() {
    static TReadLayer* read = new TReadLayer();
    return *read;
}

double SecondsOf(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void WriterAgainstExporter(benchmark::State& state, const bench::TSessionLayer& layer) {
    if (!ReadLayer().Read(layer)) return state.SkipWithError("the layer did not read");
    const std::string ours = bench::ScratchFolder() + "/writer.gbr";
    const std::string theirs = bench::ScratchFolder() + "/exporter.gbr";
    double writer = 0, exporter = 0;
    for (auto _ : state) {
        writer = SecondsOf([&] {
            TNoWindow progress;
            dialogs::TGerberExportLogic(1, ours, 0, 0, 1).Run(progress);
        });
        exporter = SecondsOf(
            [&] { gerbv_export_rs274x_file_from_image(theirs.c_str(), ReadLayer().image, nullptr); });
        state.SetIterationTime(writer);
    }
    state.counters["exporter_s"] = exporter;
    state.counters["writer_ratio"] = writer / exporter;
    state.counters["input_MB"] = layer.Megabytes;
}

[[maybe_unused]] const bool registered = bench::RegisterForEveryLayer("WriterAlone", WriterAgainstExporter);

} // namespace

BENCHMARK_MAIN();
