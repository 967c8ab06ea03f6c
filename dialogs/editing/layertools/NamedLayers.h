#pragma once
// The layers the engine names: numbers 1 to 500 in ascending order, with their names, for
// dialogs that list every layer in use.
#include <cstdint>
#include <string>
#include <vector>

namespace dialogs {

struct TNamedLayer {
    int32_t Layer;
    std::string Name;
};

std::vector<TNamedLayer> NamedLayers();

} // namespace dialogs
