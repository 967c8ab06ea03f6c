#pragma once
// The physical layer order of a document: each layer's place in the board stack.
#include "camdata/TransferDirection.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace dialogs {

inline constexpr size_t kLayerOrderTextSize = 513;

struct TLayerOrder {
    TLayerOrder();
    // Takes one item of the engine's order text ("L3:Inner 1$5"); an item without "L" leaves
    // the entry as it is.
    void Parse(std::string_view Item);

    std::array<char, 256> Name{};
    int32_t LogicalNumber = 0;
    int32_t PhysicalNumber = 0;
    int32_t Document = 0;
};

class TLayersOrder {
public:
    TLayersOrder();
    // A read appends the entries the engine announces and parses its order text into them;
    // a write sends each entry's name and place. An entry the read found no item for keeps
    // its empty name and is not sent, so no layer is written back as empty.
    void Transfer(int32_t Direction);

    int32_t Document = 0;
    std::vector<std::unique_ptr<TLayerOrder>> Entries;

private:
    void Read();
    void Write();
};

} // namespace dialogs
