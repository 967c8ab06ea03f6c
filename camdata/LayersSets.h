#pragma once
// Named layer sets of a document (a drill layer with the layers it connects).
#include "camdata/TransferDirection.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace dialogs {

inline constexpr size_t kLayerTextSize = 256;
using TLayerText = std::array<char, kLayerTextSize>;

class TLayersSet {
public:
    // The set at Index of the engine's list, of the current document.
    explicit TLayersSet(int32_t Index);
    // A set is written only when its three texts are all non-empty; answers whether it was
    // (a read answers true).
    bool Transfer(int32_t Direction);
    bool Complete() const;

    TLayerText Name{};
    TLayerText DrillLayer{};
    TLayerText Layers{}; // comma-separated
    int32_t Index;
    int32_t Document = 0;
};

class TLayersSets {
public:
    TLayersSets();
    // A read replaces the list by the engine's sets. A write replaces the engine's sets by the
    // list; it is refused (false) before anything is deleted when a set has an empty text,
    // since the engine would lose that set.
    bool Transfer(int32_t Direction);

    int32_t Document = 0;
    std::vector<std::unique_ptr<TLayersSet>> Sets;
};

} // namespace dialogs
