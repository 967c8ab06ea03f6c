/*
 * Classifies layer type names and reads layer numbers from row texts.
 */
#include "dialogs/editing/layers/LayerTypes.h"

#include "platform/ui/Component.h"

#include <cctype>

namespace dialogs {

bool IsSignalOrPlaneType(std::string_view Type) {
    return Type == "Top" || Type == "Bottom" || Type == "Internal" || Type == "Neg Plane";
}

// "Top" to "Drill Top" counts, "Silk Top" to "Mask Top" does not.
bool IsSignalOrPlaneChange(std::string_view OldType, std::string_view NewType) {
    return OldType != NewType && (IsSignalOrPlaneType(OldType) || IsSignalOrPlaneType(NewType));
}

bool IsClearImageType(std::string_view Type) {
    return ui::SameText(Type, "Clear Image");
}

int32_t PickTextLayer(std::string_view Text) {
    const size_t colon = Text.find(':');
    // The colon's position bounds the digits: in "L12: outline" it is 3 and gives 12, while
    // "L1234:" has it at 5 and gives 0.
    if (Text.empty() || Text[0] != 'L' || colon == std::string_view::npos || colon < 2 || colon > 4) return 0;
    int32_t layer = 0;
    for (size_t i = 1; i < colon; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(Text[i]))) return 0;
        layer = layer * 10 + (Text[i] - '0');
    }
    return layer;
}

} // namespace dialogs
