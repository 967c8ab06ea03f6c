#pragma once
// The messages the queue makes on demand (WM_PAINT, WM_TIMER): each finder looks for one that
// passes the window filter and, with remove set, takes it.
#include "platform/win/Messages.h"

namespace win::detail {

bool FindPaintMessage(HWND filter, TMsg& msg);
bool FindTimerMessage(HWND filter, bool remove, TMsg& msg);

} // namespace win::detail
