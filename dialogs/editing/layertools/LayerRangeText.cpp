/*
 * Judges a layer range text character by character, without parsing its numbers.
 */
#include "dialogs/editing/layertools/LayerRangeText.h"

namespace dialogs {
namespace {

bool IsMark(char c) {
    return c == ',' || c == '-' || c == '!';
}

bool IsAllowed(char c) {
    return (c >= '0' && c <= '9') || IsMark(c);
}

} // namespace

bool LayerRangeTextValid(std::string_view Text) {
    if (Text.empty()) return true;
    if (IsMark(Text.front())) return false;
    for (size_t i = 0; i < Text.size(); ++i) {
        if (!IsAllowed(Text[i])) return false;
        // Only equal neighbours are refused: "5--7" fails, while "1,!10" passes.
        if (i > 0 && IsMark(Text[i]) && Text[i] == Text[i - 1]) return false;
    }
    return true;
}

} // namespace dialogs
