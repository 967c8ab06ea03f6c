#include "dialogs/editing/layertools/NamedLayers.h"

#include "binding/CAMApi.h"
#include "platform/win/Buffer.h"

namespace dialogs {
namespace {
constexpr int32_t kLastLayer = 500;
constexpr int32_t kBareName = 0;
} // namespace

std::vector<TNamedLayer> NamedLayers() {
    std::vector<TNamedLayer> layers;
    for (int32_t layer = 1; layer <= kLastLayer; ++layer) {
        char name[256] = {};
        CAMApi::CAMAPI_QueryLayerName(layer, kBareName, name);
        // An empty name is a layer not in use (and all an unbound engine answers).
        if (name[0] != '\0') layers.push_back({layer, std::string(win::BufferText(name, sizeof name))});
    }
    return layers;
}

} // namespace dialogs
