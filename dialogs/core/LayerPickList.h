#pragma once
// The layer pick lists of the editing dialogs: "Same Layer" (0, the objects stay on their
// layer), "New Layer" (-1, the engine makes a new layer), then each layer the engine offers,
// with its text "L<number>: <name>".
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dialogs {

inline constexpr const char* kSameLayerItem = "Same Layer";
inline constexpr const char* kNewLayerItem = "New Layer";

// The layers the engine offers, each as "L<number>: <name>", in layer order.
std::vector<std::string> EngineLayerItems();
// WithSameLayer false leaves out the first item, for dialogs that do not offer it.
std::vector<std::string> LayerPickList(bool WithSameLayer = true);
// The layer an item stands for: 0 for "Same Layer", -1 for "New Layer", else the number
// between the "L" and the first ":" (0 when there is none).
int32_t LayerFromPickItem(std::string_view Item);

} // namespace dialogs
