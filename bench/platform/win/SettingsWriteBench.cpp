// The layer-colour preferences' store: 1000 keys of [PrefGeneral] written key by key (one
// locked read-modify-write and atomic replacement each) against one edit session (one read,
// all edits, one replacement), on a settings file that already holds them.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/win/PrivateProfile.h"
#include "platform/win/ProfileEditSession.h"

namespace {

constexpr int kLayers = 500;

class ScratchSettingsFile {
public:
    ScratchSettingsFile() {
        std::string folder = (std::filesystem::temp_directory_path() / "bench-settings-XXXXXX").string();
        if (mkdtemp(folder.data()) == nullptr) std::abort();
        folder_ = folder;
        path_ = folder + "/CAMVyro.INI";
    }
    ~ScratchSettingsFile() { std::filesystem::remove_all(folder_); }
    const std::string& Path() const { return path_; }

private:
    std::string folder_;
    std::string path_;
};

// Every write changes its key, as a user's new colours do.
void WriteLayerColours(const std::string& path, int round) {
    for (int layer = 1; layer <= kLayers; ++layer)
        for (const char* kind : {"Color", "Flash"})
            win::WriteProfileString(path, "PrefGeneral", kind + std::to_string(layer),
                                    std::to_string(layer * 1000 + round));
}

void BM_LayerColoursKeyByKey(benchmark::State& state) {
    ScratchSettingsFile file;
    int round = 0;
    WriteLayerColours(file.Path(), round++);
    for (auto _ : state) WriteLayerColours(file.Path(), round++);
    state.SetItemsProcessed(state.iterations() * 2 * kLayers);
}
BENCHMARK(BM_LayerColoursKeyByKey)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LayerColoursInOneSession(benchmark::State& state) {
    ScratchSettingsFile file;
    int round = 0;
    WriteLayerColours(file.Path(), round++);
    for (auto _ : state) {
        win::ProfileEditSession session(file.Path());
        WriteLayerColours(file.Path(), round++);
        if (!session.Commit()) state.SkipWithError("the settings file was not written");
    }
    state.SetItemsProcessed(state.iterations() * 2 * kLayers);
}
BENCHMARK(BM_LayerColoursInOneSession)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
