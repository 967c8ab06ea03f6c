/*
 * Gives the benchmarks their input files, each made once per process. The first call of
 * SessionLayers runs MakeLayers, which writes the grid layers into ScratchFolder, and later calls
 * return the same list. The folder is named after the process id, so runs going on at the same
 * time do not share one, and it is removed at normal exit.
 */
#include "bench/e2e/SessionLayers.h"

#include "bench/e2e/ChildProcess.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace bench {
namespace {

constexpr const char* kLargeLayer = PROJECT_GERBER_FIXTURES "/large/front.gbr";
constexpr int kGridCopies[] = {10, 50};

// file_size throws on a missing file, so callers check first that the file is there; 2,500,000
// bytes gives 2.5.
TSessionLayer LayerAt(std::string name, const std::string& path) {
    return {std::move(name), path, double(std::filesystem::file_size(path)) / 1e6};
}

std::vector<TSessionLayer> MakeLayers() {
    std::vector<TSessionLayer> layers;
    if (!std::filesystem::exists(kLargeLayer)) {
        std::cerr << "no fixture " << kLargeLayer << ": nothing to measure\n";
        return layers;
    }
    layers.push_back(LayerAt("front", kLargeLayer));
    for (int copies : kGridCopies) {
        const std::string name = "front-x" + std::to_string(copies);
        const std::string path = ScratchFolder() + "/" + name + ".gbr";
        const TChildRun made =
            RunChild({PROJECT_BIN_DIR "/gerber_grid", std::to_string(copies), kLargeLayer, path});
        if (made.ExitCode != 0) {
            std::cerr << "gerber_grid failed for " << name << "\n";
            // A grid that fails is left out and the other layers are still measured.
            continue;
        }
        layers.push_back(LayerAt(name, path));
    }
    return layers;
}

} // namespace

const std::string& ScratchFolder() {
    // Never freed, so that the exit handler that removes it still finds its name.
    static const std::string* folder = [] {
        auto* made = new std::string(
            (std::filesystem::temp_directory_path() / ("bench-session-" + std::to_string(getpid())))
                .string());
        std::filesystem::create_directories(*made);
        // atexit takes a plain function, so the lambda captures nothing and asks ScratchFolder
        // again for the name.
        std::atexit([] { std::filesystem::remove_all(ScratchFolder()); });
        return made;
    }();
    return *folder;
}

const std::vector<TSessionLayer>& SessionLayers() {
    static const std::vector<TSessionLayer> layers = MakeLayers();
    return layers;
}

} // namespace bench
