#pragma once
// The characters of a layer range text ("1,3,5-12,!10"): digits, ",", "-" and "!", no
// separator doubled, and none of them first. Only the characters are judged; what the
// numbers and ranges mean is the engine's. An empty text (all layers) is valid.
#include <string_view>

namespace dialogs {

bool LayerRangeTextValid(std::string_view Text);

} // namespace dialogs
