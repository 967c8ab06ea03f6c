#pragma once
// The layers the user-path benchmarks run on: the large fixture layer and layers of 10 and 50
// copies of its body on a grid, made by gerber_grid beside the benchmark when it starts (in a
// scratch folder, never stored).
#include <string>
#include <vector>

namespace bench {

struct TSessionLayer {
    std::string Name; // "front", "front-x10", ...
    std::string Path;
    double Megabytes = 0; // the file's size in MB (10^6 bytes)
};

// The scratch folder of this run (made on first use).
const std::string& ScratchFolder();
// Every layer that could be made; empty when the fixture is absent.
const std::vector<TSessionLayer>& SessionLayers();

} // namespace bench
