#pragma once
// The window table: every window is an entry with a 32-bit handle, a parent, ordered
// children, a class name, a text, bounds, styles, a window procedure and user data.
//
// Handles
// - Handles start at 1 and are never reused, so a stale handle finds nothing: every function
//   given a handle that is not (or no longer) a window does nothing and answers 0 / False.
// - Handle 1 is also the platform's HWND_BOTTOM; SetWindowPos reads an insert-after of 1 as
//   HWND_BOTTOM, as the platform does.
//
// Parents, owners and order
// - A window with a parent is a child: its bounds are relative to the parent's client area.
//   A window without a parent is top-level: its bounds are screen coordinates. The owner
//   (GW_OWNER) is kept apart from the parent and has no effect on geometry. GetParent answers
//   the parent only (0 for a top-level window, also when it has an owner).
// - Siblings are kept in stacking order from top to bottom; a new window or one given a new
//   parent goes to the bottom, so the order of creation is the order of GW_CHILD, GW_HWNDNEXT
//   and GetChildWindows, as the platform's dialogs have it. SetWindowPos moves a window to the
//   top (HWND_TOP), the bottom (HWND_BOTTOM) or below a sibling.
//
// Creation, in this order: the entry is made (text, styles and bounds set, handle valid),
// WM_NCCREATE (False answered: the window gets WM_NCDESTROY and CreateWindowEx answers 0),
// WM_NCCALCSIZE, WM_CREATE (-1 answered: the window is destroyed as by DestroyWindow and
// CreateWindowEx answers 0), WM_SIZE, WM_MOVE; then, with WS_VISIBLE, the window becomes
// visible (as on the platform, WS_VISIBLE is clear until then, so a window is never visible
// during its WM_CREATE) and gets WM_SHOWWINDOW (True). The LPARAM of WM_NCCREATE and WM_CREATE
// points to the TCreateParams used. A parent or owner that is not a window, or is being
// destroyed, fails the creation.
//
// Destruction (DestroyWindow): a window already being destroyed is left alone (False). The
// focus, the capture and the caret leave a window of the tree being destroyed (WM_KILLFOCUS
// with 0, WM_CAPTURECHANGED with 0), its timers are killed and its posted messages dropped.
// Then WM_DESTROY goes to the window, then each child is destroyed the same way (children in
// order, each with its own WM_DESTROY, children and WM_NCDESTROY), then WM_NCDESTROY goes to
// the window and its handle dies. During WM_DESTROY every child still exists; after a child's
// WM_NCDESTROY its handle is gone. Destroying a parent's window never leaves a child behind.
// Windows the destroyed window owns (GW_OWNER) are destroyed after its children.
//
// Client area: WM_NCCALCSIZE (LPARAM: a TRect* holding the window rectangle in the parent's
// coordinates; the procedure shrinks it to the client rectangle) is sent at creation, on every
// size change and when SetWindowPos has SWP_FRAMECHANGED. DefWindowProc takes the frame from
// the styles: WS_THICKFRAME 4 pixels a side, else WS_DLGFRAME 3, else WS_BORDER 1; WS_CAPTION
// adds the caption height (19, 15 with WS_EX_TOOLWINDOW) at the top; WS_EX_CLIENTEDGE adds 2 a
// side and WS_EX_STATICEDGE 1; WS_VSCROLL takes 16 at the right, WS_HSCROLL 16 at the bottom.
// The client area never has a negative size.
//
// Visible and enabled
// - WS_VISIBLE and WS_DISABLED in the style are the window's own state. IsWindowVisible answers
//   true only when the window and all its parents are visible, as the platform does.
//   IsWindowEnabled answers the window's own state, as the platform does;
//   IsWindowEnabledWithParents answers true only when it and all its parents are enabled.
// - ShowWindow sends WM_SHOWWINDOW and EnableWindow sends WM_ENABLE, only when the state
//   changes. Hiding or disabling a window takes the focus from its tree (WM_KILLFOCUS with 0,
//   focus then 0) and the capture (WM_CANCELMODE, then the capture is released).
//
// Text: SetWindowText sends WM_SETTEXT, GetWindowText WM_GETTEXT (WPARAM the buffer size,
// LPARAM the buffer), GetWindowTextLength WM_GETTEXTLENGTH; DefWindowProc keeps the text, so a
// procedure can answer its own. Copies into a buffer never pass its size.
//
// Moving: MoveWindow and SetWindowPos send WM_WINDOWPOSCHANGED (LPARAM a TWindowPos*), then
// WM_MOVE (LPARAM the client
// origin in the parent's client coordinates) when the position changed and WM_SIZE (LPARAM the
// client width and height) when the size changed. A window never gets a negative width or
// height: it is cut to 0. SWP_SHOWWINDOW and SWP_HIDEWINDOW act as ShowWindow. A window that
// moves or changes size, unless SWP_NOREDRAW, has its client area invalidated.
//
// Messages: SendMessage calls the window's procedure at once and answers its result; it is
// re-entrant (a procedure may send, create, destroy or replace procedures, its own included).
// DefWindowProc answers: WM_NCCREATE True; WM_NCCALCSIZE as above; WM_SETTEXT, WM_GETTEXT and
// WM_GETTEXTLENGTH from the stored text; WM_CLOSE destroys the window; WM_MOUSEWHEEL goes to
// the parent; WM_PAINT validates the whole window (so a window whose procedure does not paint
// stops getting WM_PAINT); WM_ERASEBKGND and everything else 0.
//
// All window, message, focus and timer functions run on the user-interface thread, as the
// platform's code does.
#include "platform/win/WindowProcedure.h"
#include "platform/win/WindowStyles.h"

#include <string>
#include <string_view>
#include <vector>

namespace win {

struct TCreateParams {
    std::string ClassName;
    std::string Text;
    DWORD Style = 0;
    DWORD ExStyle = 0;
    TRect Bounds{}; // relative to the parent's client area, or the screen for a top-level window
    HWND Parent = 0;
    HWND Owner = 0;
    intptr_t Id = 0;     // GWLP_ID; the control id of a child
    WNDPROC WndProc = 0; // 0: DefWindowProc
    LPARAM Param = 0;    // free for the creator (CREATESTRUCT's lpCreateParams)
};

// What WM_WINDOWPOSCHANGED carries: the new bounds (parent-relative) and the SWP_ flags used.
struct TWindowPos {
    HWND hwnd = 0;
    HWND hwndInsertAfter = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t cx = 0;
    int32_t cy = 0;
    UINT flags = 0;
};

HWND CreateWindowEx(const TCreateParams& params);
BOOL DestroyWindow(HWND hwnd);
BOOL IsWindow(HWND hwnd);

HWND GetParent(HWND hwnd);
// Moves the window under a new parent (0: top level), at the bottom of its new siblings, with
// the same parent-relative bounds. Refused (answers 0) when the new parent is the window
// itself or one of its descendants. Answers the previous parent, or 0.
HWND SetParent(HWND hwnd, HWND newParent);
HWND GetWindow(HWND hwnd, UINT relation);
// The children in stacking order (top first); 0 gives the top-level windows.
std::vector<HWND> GetChildWindows(HWND parent);
BOOL IsChild(HWND parent, HWND hwnd); // any depth

int32_t GetClassName(HWND hwnd, char* buffer, int32_t size);
std::string GetWindowClassName(HWND hwnd);

BOOL SetWindowText(HWND hwnd, std::string_view text);
int32_t GetWindowText(HWND hwnd, char* buffer, int32_t size);
int32_t GetWindowTextLength(HWND hwnd);
std::string GetWindowTextString(HWND hwnd);

// GWLP_WNDPROC, GWLP_USERDATA, GWLP_ID, GWL_STYLE, GWL_EXSTYLE, GWLP_HWNDPARENT (the owner).
// SetWindowLongPtr answers the previous value; GWL_STYLE and GWL_EXSTYLE send
// WM_STYLECHANGING and WM_STYLECHANGED (WPARAM the index). Changing WS_VISIBLE or WS_DISABLED
// there changes the state without the messages of ShowWindow and EnableWindow.
intptr_t GetWindowLongPtr(HWND hwnd, int32_t index);
intptr_t SetWindowLongPtr(HWND hwnd, int32_t index, intptr_t value);
LONG GetWindowLong(HWND hwnd, int32_t index);
LONG SetWindowLong(HWND hwnd, int32_t index, LONG value);
int32_t GetDlgCtrlID(HWND hwnd);

// Rectangles: window rectangle in screen coordinates; client rectangle from (0, 0); bounds
// relative to the parent's client area (the screen for a top-level window).
BOOL GetWindowRect(HWND hwnd, TRect* rect);
BOOL GetClientRect(HWND hwnd, TRect* rect);
BOOL GetWindowBounds(HWND hwnd, TRect* rect);
BOOL ClientToScreen(HWND hwnd, TPoint* point);
BOOL ScreenToClient(HWND hwnd, TPoint* point);
// Maps points from one window's client coordinates to another's (0 is the screen).
int32_t MapWindowPoints(HWND from, HWND to, TPoint* points, uint32_t count);
BOOL MoveWindow(HWND hwnd, int32_t x, int32_t y, int32_t width, int32_t height, BOOL repaint);
BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int32_t x, int32_t y, int32_t cx, int32_t cy, UINT flags);

// SW_HIDE hides; every other command shows (minimised and maximised states are not kept).
// Answers whether the window was visible (its own state) before.
BOOL ShowWindow(HWND hwnd, int32_t command);
BOOL IsWindowVisible(HWND hwnd);
// Answers True when the window was disabled before, as the platform does.
BOOL EnableWindow(HWND hwnd, BOOL enable);
BOOL IsWindowEnabled(HWND hwnd);
BOOL IsWindowEnabledWithParents(HWND hwnd);

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// The deepest visible and enabled window (children searched to any depth) under a screen
// point, top-level windows and siblings searched from the top of the stacking order; 0 when
// no window is there.
HWND WindowFromPoint(TPoint screenPoint);

} // namespace win
