#pragma once
// The clipboard, for text only (what the system exchanges through it). Setting text replaces
// what was there; reading an empty clipboard answers an empty text.
#include "platform/win/WinTypes.h"

#include <string>
#include <string_view>

namespace win {

void SetClipboardText(std::string_view text);
std::string GetClipboardText();
bool HasClipboardText();
void EmptyClipboard();

} // namespace win
