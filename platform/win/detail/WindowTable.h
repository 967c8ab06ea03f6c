#pragma once
// The entries behind window handles, shared by the window, focus, paint and queue code.
// Entry pointers are valid only until the next call that can run a window procedure: after
// any SendMessage, look the handle up again.
#include "platform/win/Window.h"

#include <memory>
#include <vector>

namespace win::detail {

struct TWindowEntry {
    HWND Handle = 0;
    std::string ClassName;
    std::string Text;
    DWORD Style = 0;
    DWORD ExStyle = 0;
    TRect Bounds{};         // window rectangle in the parent's client coordinates (screen: top level)
    TRect ClientInWindow{}; // client rectangle relative to the window's top-left corner
    HWND Parent = 0;
    HWND Owner = 0;
    std::vector<HWND> Children; // stacking order, top first
    intptr_t Id = 0;
    WNDPROC Proc = 0;
    intptr_t UserData = 0;
    bool Destroying = false;
    TRect Update{}; // client coordinates; empty: nothing to repaint
    bool UpdateErase = false;
};

TWindowEntry* FindWindowEntry(HWND hwnd);
// A new entry with the next handle, linked at the bottom of its parent's children (or of the
// top-level windows).
TWindowEntry& AddWindowEntry(const TCreateParams& params);
// Unlinks the entry from its parent and frees it.
void RemoveWindowEntry(HWND hwnd);

// The sibling list a window lives in (its parent's children or the top-level windows).
std::vector<HWND>& SiblingsOf(HWND parent);
void Unlink(HWND hwnd, HWND parent);

// The top-left corner of a window's client area in screen coordinates.
TPoint ClientOriginOnScreen(const TWindowEntry& entry);
// Whether hwnd is root or lies below it.
bool IsInTree(HWND root, HWND hwnd);

} // namespace win::detail

namespace win::detail {

// Calls the window's procedure, without the hooks that SendMessage runs first.
LRESULT CallWindowProcOf(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Asks the window for its client area (WM_NCCALCSIZE) and stores it. False when the window
// went away meanwhile.
bool RecalcClientArea(HWND hwnd);
// The client rectangle DefWindowProc answers for a window rectangle, from the styles.
TRect DefaultClientArea(DWORD style, DWORD exStyle, TRect windowRect);

} // namespace win::detail
