#include "dialogs/editing/layers/LayerTypes.h"

#include <algorithm>
#include <cctype>

namespace dialogs {

bool IsSignalOrPlaneType(std::string_view Type) {
    return Type == "Top" || Type == "Bottom" || Type == "Internal" || Type == "Neg Plane";
}

bool IsSignalOrPlaneChange(std::string_view OldType, std::string_view NewType) {
    return OldType != NewType && (IsSignalOrPlaneType(OldType) || IsSignalOrPlaneType(NewType));
}

bool IsClearImageType(std::string_view Type) {
    constexpr std::string_view kClearImage = "Clear Image";
    return std::equal(Type.begin(), Type.end(), kClearImage.begin(), kClearImage.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

} // namespace dialogs
