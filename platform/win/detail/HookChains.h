#pragma once
// Runs a hook chain from its head (the newest hook); answers 0 when the chain is empty.
#include "platform/win/Hooks.h"

namespace win::detail {

LRESULT CallHookChain(int32_t idHook, int32_t code, WPARAM wParam, LPARAM lParam);

} // namespace win::detail
