/*
 * Exchanges named layer sets with the engine, one call per set, addressed by index. A read
 * rebuilds the list from the engine's count; a write checks the whole list, deletes the engine's
 * sets and then sends its own.
 */
#include "camdata/LayersSets.h"

#include "binding/CAMApi.h"

#include <algorithm>

namespace dialogs {

TLayersSet::TLayersSet(int32_t Index) : Index(Index) {
    CAMApi::CAMAPI_GetCurrentDocHandle(Document);
}

bool TLayersSet::Complete() const {
    return Name[0] != '\0' && DrillLayer[0] != '\0' && Layers[0] != '\0';
}

bool TLayersSet::Transfer(int32_t Direction) {
    if (Direction != kEngineFills && !Complete()) return false;
    CAMApi::CAMAPI_QueryDocumentData_LayersSet(Document, Direction, Index, Name.data(), DrillLayer.data(),
                                               Layers.data());
    Name.back() = DrillLayer.back() = Layers.back() = '\0';
    return true;
}

TLayersSets::TLayersSets() {
    CAMApi::CAMAPI_GetCurrentDocHandle(Document);
}

bool TLayersSets::Transfer(int32_t Direction) {
    if (Direction == kEngineFills) {
        Sets.clear();
        const int32_t count = CAMApi::CAMAPI_QueryDocumentData_GetLayersSetsSize(Document);
        // Each new set takes the engine's current document while the count came from Document, so
        // a read relies on both being the same.
        for (int32_t index = 0; index < count; ++index) Sets.push_back(std::make_unique<TLayersSet>(index));
    } else {
        // all_of is true for an empty list, so writing one deletes the engine's sets and sends
        // none.
        const bool complete =
            std::all_of(Sets.begin(), Sets.end(), [](const auto& set) { return set->Complete(); });
        if (!complete) return false;
        CAMApi::CAMAPI_QueryDocumentData_DeleteLayersSets(Document);
    }
    for (const auto& set : Sets) set->Transfer(Direction);
    return true;
}

} // namespace dialogs
