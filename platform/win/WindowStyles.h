/*
 * Supplies the numbers that the window functions take and test. Styles and SWP flags are bit masks
 * to be combined with OR, while the GWL indices, SW commands and GW relations are single values to
 * be compared whole. Several names share one number, so a value alone does not tell which name was
 * meant.
 */
#pragma once
// Window styles, extended styles and the other numbered constants of the window functions,
// as Windows numbers them.
#include "platform/win/WinTypes.h"

namespace win {

// clang-format off
inline constexpr DWORD WS_OVERLAPPED   = 0x00000000;
inline constexpr DWORD WS_TABSTOP      = 0x00010000;
// The same bit as WS_TABSTOP: it means a maximize box on a window with a caption and system menu,
// and a tab stop on a control in a dialog. WS_GROUP and WS_MINIMIZEBOX share a bit in the same
// way.
inline constexpr DWORD WS_MAXIMIZEBOX  = 0x00010000;
inline constexpr DWORD WS_GROUP        = 0x00020000;
inline constexpr DWORD WS_MINIMIZEBOX  = 0x00020000;
inline constexpr DWORD WS_THICKFRAME   = 0x00040000;
inline constexpr DWORD WS_SIZEBOX      = 0x00040000;
inline constexpr DWORD WS_SYSMENU      = 0x00080000;
inline constexpr DWORD WS_HSCROLL      = 0x00100000;
inline constexpr DWORD WS_VSCROLL      = 0x00200000;
inline constexpr DWORD WS_DLGFRAME     = 0x00400000;
inline constexpr DWORD WS_BORDER       = 0x00800000;
// Test it by comparing the masked value with WS_CAPTION, since either half alone is nonzero.
inline constexpr DWORD WS_CAPTION      = 0x00C00000; // WS_BORDER | WS_DLGFRAME
inline constexpr DWORD WS_MAXIMIZE     = 0x01000000;
inline constexpr DWORD WS_CLIPCHILDREN = 0x02000000;
inline constexpr DWORD WS_CLIPSIBLINGS = 0x04000000;
inline constexpr DWORD WS_DISABLED     = 0x08000000;
inline constexpr DWORD WS_VISIBLE      = 0x10000000;
inline constexpr DWORD WS_MINIMIZE     = 0x20000000;
inline constexpr DWORD WS_CHILD        = 0x40000000;
// The top bit, so styles need an unsigned type; as a signed 32-bit number it would be negative.
inline constexpr DWORD WS_POPUP        = 0x80000000;
// Adds up to 0x00CF0000, which also contains the WS_GROUP and WS_TABSTOP bits.
inline constexpr DWORD WS_OVERLAPPEDWINDOW =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

inline constexpr DWORD WS_EX_DLGMODALFRAME = 0x00000001;
inline constexpr DWORD WS_EX_TOPMOST       = 0x00000008;
inline constexpr DWORD WS_EX_TRANSPARENT   = 0x00000020;
// Makes DefaultClientArea reserve the small caption height instead of the normal one.
inline constexpr DWORD WS_EX_TOOLWINDOW    = 0x00000080;
inline constexpr DWORD WS_EX_WINDOWEDGE    = 0x00000100;
inline constexpr DWORD WS_EX_CLIENTEDGE    = 0x00000200;
inline constexpr DWORD WS_EX_CONTEXTHELP   = 0x00000400;
inline constexpr DWORD WS_EX_CONTROLPARENT = 0x00010000;
inline constexpr DWORD WS_EX_STATICEDGE    = 0x00020000;
inline constexpr DWORD WS_EX_APPWINDOW     = 0x00040000;
inline constexpr DWORD WS_EX_LAYERED       = 0x00080000;

// GetWindowLong / SetWindowLong indices
inline constexpr int32_t GWL_WNDPROC     = -4;
// Equal to GWL_WNDPROC, so both names reach the same slot and cannot be separate cases of one
// switch.
inline constexpr int32_t GWLP_WNDPROC    = -4;
inline constexpr int32_t GWLP_HINSTANCE  = -6;
inline constexpr int32_t GWLP_HWNDPARENT = -8;
inline constexpr int32_t GWL_ID          = -12;
inline constexpr int32_t GWLP_ID         = -12;
inline constexpr int32_t GWL_STYLE       = -16;
inline constexpr int32_t GWL_EXSTYLE     = -20;
inline constexpr int32_t GWL_USERDATA    = -21;
inline constexpr int32_t GWLP_USERDATA   = -21;

// ShowWindow commands
inline constexpr int32_t SW_HIDE            = 0;
// ShowWindow compares the command only with SW_HIDE, so this and the commands below all just make
// the window visible.
inline constexpr int32_t SW_SHOWNORMAL      = 1;
inline constexpr int32_t SW_NORMAL          = 1;
inline constexpr int32_t SW_SHOWMINIMIZED   = 2;
inline constexpr int32_t SW_SHOWMAXIMIZED   = 3;
inline constexpr int32_t SW_MAXIMIZE        = 3;
inline constexpr int32_t SW_SHOWNOACTIVATE  = 4;
inline constexpr int32_t SW_SHOW            = 5;
inline constexpr int32_t SW_MINIMIZE        = 6;
inline constexpr int32_t SW_SHOWMINNOACTIVE = 7;
inline constexpr int32_t SW_SHOWNA          = 8;
inline constexpr int32_t SW_RESTORE         = 9;
inline constexpr int32_t SW_SHOWDEFAULT     = 10;

// GetWindow relations
inline constexpr UINT GW_HWNDFIRST = 0;
inline constexpr UINT GW_HWNDLAST  = 1;
inline constexpr UINT GW_HWNDNEXT  = 2;
inline constexpr UINT GW_HWNDPREV  = 3;
inline constexpr UINT GW_OWNER     = 4;
inline constexpr UINT GW_CHILD     = 5;

// SetWindowPos: where in the stacking order, and what not to change
inline constexpr HWND HWND_TOP       = 0;
inline constexpr HWND HWND_BOTTOM    = 1;
// Window handles count up from 1, so the negative values cannot be mistaken for a sibling.
inline constexpr HWND HWND_TOPMOST   = -1;
inline constexpr HWND HWND_NOTOPMOST = -2;
// The NO flags switch parts off, so flags of 0 move, size and restack at once. MoveWindow passes
// 0x0004 | 0x0010 = 0x0014, or 0x001C without repainting.
inline constexpr UINT SWP_NOSIZE       = 0x0001;
inline constexpr UINT SWP_NOMOVE       = 0x0002;
inline constexpr UINT SWP_NOZORDER     = 0x0004;
inline constexpr UINT SWP_NOREDRAW     = 0x0008;
inline constexpr UINT SWP_NOACTIVATE   = 0x0010;
inline constexpr UINT SWP_FRAMECHANGED = 0x0020;
inline constexpr UINT SWP_SHOWWINDOW   = 0x0040;
// Handled after SWP_SHOWWINDOW, so a window given both flags is shown and then hidden.
inline constexpr UINT SWP_HIDEWINDOW   = 0x0080;
inline constexpr UINT SWP_NOOWNERZORDER = 0x0200;
// clang-format on

} // namespace win
