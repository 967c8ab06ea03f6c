/*
 * Builds the layer pick list from two fixed items and the layers the engine names, and turns a
 * chosen item's text back into a layer number. The list is queried anew on each call, so it
 * follows the engine's current layers.
 */
#include "dialogs/core/LayerPickList.h"

#include "binding/CAMApi.h"
#include "camdata/QuillonUtils.h"
#include "platform/win/Buffer.h"

namespace dialogs {
namespace {

constexpr int32_t kLastLayer = 500;
constexpr int32_t kPickListText = 1;

} // namespace

std::vector<std::string> EngineLayerItems() {
    std::vector<std::string> items;
    for (int32_t layer = 1; layer <= kLastLayer; ++layer) {
        char text[256] = {};
        // An engine that cannot answer leaves the text empty: that is no layer to offer.
        if (CAMApi::CAMAPI_QueryLayerName(layer, kPickListText, text) != 0 || text[0] == '\0') continue;
        items.emplace_back(win::BufferText(text, sizeof text));
    }
    return items;
}

std::vector<std::string> LayerPickList(bool WithSameLayer) {
    std::vector<std::string> items;
    if (WithSameLayer) items.push_back(kSameLayerItem);
    items.push_back(kNewLayerItem);
    for (std::string& item : EngineLayerItems()) items.push_back(std::move(item));
    return items;
}

int32_t LayerFromPickItem(std::string_view Item) {
    if (Item == kSameLayerItem) return 0;
    if (Item == kNewLayerItem) return -1;
    // In "L12: Top" the "L" is at 0 and the colon at 3, so the two characters between them, "12",
    // are converted. A colon before the "L" would give a negative length, hence the test.
    const size_t letter = Item.find('L');
    const size_t colon = Item.find(':');
    if (letter == std::string_view::npos || colon == std::string_view::npos || colon < letter) return 0;
    return IntegerFromText(Item.substr(letter + 1, colon - letter - 1));
}

} // namespace dialogs
