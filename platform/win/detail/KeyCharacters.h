#pragma once
// The character a key types on the US layout, as TranslateMessage makes it.
#include "platform/win/WinTypes.h"

namespace win::detail {

// 0 when the key types nothing. shift and capsLock are the states at the moment; control
// turns a letter into its control character (Ctrl+A is 1) and keeps every other key silent
// except Backspace (127 with Ctrl), Tab, Enter (10 with Ctrl) and Escape, as the platform does.
int32_t KeyCharacter(int32_t virtualKey, bool shift, bool capsLock, bool control);

} // namespace win::detail
