/*
 * Holds the clipboard in one optional, so an empty text that was set still counts as present until
 * EmptyClipboard.
 */
#include "platform/win/Clipboard.h"

#include <optional>

namespace win {
namespace {

std::optional<std::string> Text;

} // namespace

void SetClipboardText(std::string_view text) {
    Text = std::string(text);
}

std::string GetClipboardText() {
    return Text.value_or(std::string());
}

bool HasClipboardText() {
    return Text.has_value();
}

void EmptyClipboard() {
    Text.reset();
}

} // namespace win
