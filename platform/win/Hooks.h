#pragma once
// Hooks of the user-interface thread: WH_CALLWNDPROC sees every sent message before its window
// does, WH_MOUSE every mouse message the queue hands out.
// - A new hook goes to the head of its chain, so the newest runs first; a hook passes the
//   message on with CallNextHookEx, whose answer it normally returns. A hook removed while its
//   chain runs is not called any more; CallNextHookEx from a removed hook answers 0.
// - WH_CALLWNDPROC: SendMessage calls the chain with HC_ACTION, WPARAM True (sent by this
//   thread) and LPARAM a TCwpStruct*, then the window procedure; the hooks' answer is ignored.
//   Posted messages given to DispatchMessage do not pass it, as on the platform.
// - WH_MOUSE: PeekMessage and GetMessage call the chain for a posted mouse message
//   (WM_MOUSEFIRST to WM_MOUSELAST) they are about to answer, with HC_ACTION when it is being
//   removed (HC_NOREMOVE when only peeked), WPARAM the message and LPARAM a TMouseHookStruct*
//   (the cursor position on screen at the time of posting). A non-zero answer to HC_ACTION
//   drops the message and the queue looks for the next one.
#include "platform/win/WinTypes.h"

#include <functional>

namespace win {

inline constexpr int32_t WH_CALLWNDPROC = 4;
inline constexpr int32_t WH_MOUSE = 7;
inline constexpr int32_t HC_ACTION = 0;
inline constexpr int32_t HC_NOREMOVE = 3;
inline constexpr UINT HTCLIENT = 1;

using HHOOK = intptr_t;
using HookProcedure = std::function<LRESULT(int32_t code, WPARAM wParam, LPARAM lParam)>;

// The platform's CWPSTRUCT, fields in its order.
struct TCwpStruct {
    LPARAM lParam = 0;
    WPARAM wParam = 0;
    UINT message = 0;
    HWND hwnd = 0;
};

// The platform's MOUSEHOOKSTRUCT.
struct TMouseHookStruct {
    TPoint pt{};
    HWND hwnd = 0;
    UINT wHitTestCode = HTCLIENT;
    uintptr_t dwExtraInfo = 0;
};

// Answers 0 for another hook kind or an empty procedure.
HHOOK SetWindowsHookEx(int32_t idHook, HookProcedure procedure);
BOOL UnhookWindowsHookEx(HHOOK hook);
LRESULT CallNextHookEx(HHOOK current, int32_t code, WPARAM wParam, LPARAM lParam);

} // namespace win
