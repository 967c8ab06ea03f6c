#pragma once
// Small text helpers of the plug-in: blanks to underscores and the text between two markers
// for step names, the index of a text justification, and colour values to and from the names
// the layer-colour steps record. Names compare exactly (same case, same length).
#include <cstdint>
#include <string>
#include <string_view>

namespace plotwise {

std::string BlanksToUnderscores(std::string_view text);
// The text after the first opening marker up to the first closing one; an absent opening
// marker reads from the start, an absent closing one gives an empty text.
std::string TextBetween(std::string_view text, std::string_view opening, std::string_view closing);
// 0 to 8 for "Top-Left" ... "Bottom-Right", -1 for any other name.
int32_t JustifyIndex(std::string_view name);
// "Red" for a colour that has no name.
std::string ColorToColorName(int32_t colour);
// 255 (red) for a name that is not one of the colours.
int32_t ColorNameToColor(std::string_view name);

} // namespace plotwise
