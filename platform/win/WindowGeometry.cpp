// Window rectangles, client areas, coordinate mapping, moving and stacking order.
#include "platform/win/Messages.h"
#include "platform/win/SystemMetrics.h"
#include "platform/win/UpdateRegion.h"
#include "platform/win/Window.h"
#include "platform/win/detail/WindowTable.h"

#include <algorithm>

namespace win {
using detail::FindWindowEntry;
using detail::TWindowEntry;

namespace detail {

namespace {

// The first matching style wins, so widths never add up. A captioned window without WS_THICKFRAME
// gets the dialog frame, because WS_CAPTION includes the WS_DLGFRAME bit.
int32_t FrameWidth(DWORD style) {
    if (style & WS_THICKFRAME) return GetSystemMetrics(SM_CXFRAME);
    if (style & WS_DLGFRAME) return GetSystemMetrics(SM_CXDLGFRAME);
    if (style & WS_BORDER) return GetSystemMetrics(SM_CXBORDER);
    return 0;
}

// Unlike the frame styles, the two edges add up when both are set.
int32_t EdgeWidth(DWORD exStyle) {
    int32_t edge = 0;
    if (exStyle & WS_EX_CLIENTEDGE) edge += GetSystemMetrics(SM_CXEDGE);
    if (exStyle & WS_EX_STATICEDGE) edge += GetSystemMetrics(SM_CXBORDER);
    return edge;
}

} // namespace

// Takes the frame and edges off all four sides, then the caption off the top and the scroll bars
// off the right and bottom. With an inset of 4 and a caption of 20, (0, 0, 100, 80) becomes (4,
// 24, 96, 76).
TRect DefaultClientArea(DWORD style, DWORD exStyle, TRect r) {
    int32_t inset = FrameWidth(style) + EdgeWidth(exStyle);
    r = Rect(r.Left + inset, r.Top + inset, r.Right - inset, r.Bottom - inset);
    // WS_CAPTION is two bits, so both must be present; a plain nonzero test would also accept
    // WS_BORDER alone.
    if ((style & WS_CAPTION) == WS_CAPTION)
        r.Top += GetSystemMetrics((exStyle & WS_EX_TOOLWINDOW) ? SM_CYSMCAPTION : SM_CYCAPTION);
    if (style & WS_VSCROLL) r.Right -= GetSystemMetrics(SM_CXVSCROLL);
    if (style & WS_HSCROLL) r.Bottom -= GetSystemMetrics(SM_CYHSCROLL);
    // A window smaller than its frame gets an empty client area instead of an inverted one: width
    // 6 with inset 4 gives left 4 and right 2, which is raised to 4.
    r.Right = std::max(r.Right, r.Left);
    r.Bottom = std::max(r.Bottom, r.Top);
    return r;
}

bool RecalcClientArea(HWND hwnd) {
    TWindowEntry* e = FindWindowEntry(hwnd);
    if (!e) return false;
    TRect bounds = e->Bounds;
    TRect client = bounds;
    SendMessage(hwnd, WM_NCCALCSIZE, 0, reinterpret_cast<LPARAM>(&client));
    // The window procedure may have destroyed the window while answering, so the old pointer
    // cannot be used.
    if (!(e = FindWindowEntry(hwnd))) return false;
    // The answer is kept inside the window and never of negative size.
    int32_t left = std::clamp(client.Left - bounds.Left, 0, bounds.Width());
    int32_t top = std::clamp(client.Top - bounds.Top, 0, bounds.Height());
    // Using left as the lower bound keeps the width from going negative, and left is already
    // within the window width, so the clamp range is valid. For bounds 10..110 and an answer of
    // 14..120, left is 4 and right is cut from 110 to 100.
    int32_t right = std::clamp(client.Right - bounds.Left, left, bounds.Width());
    int32_t bottom = std::clamp(client.Bottom - bounds.Top, top, bounds.Height());
    e->ClientInWindow = Rect(left, top, right, bottom);
    return true;
}

} // namespace detail

namespace {

// Steps back from the client corner to the window corner, reusing the walk through the parents.
TPoint WindowOriginOnScreen(const TWindowEntry& e) {
    TPoint client = detail::ClientOriginOnScreen(e);
    return TPoint{client.X - e.ClientInWindow.Left, client.Y - e.ClientInWindow.Top};
}

// Handle 0 stands for the screen, whose origin is zero; MapWindowPoints relies on this.
bool ClientOrigin(HWND hwnd, TPoint& origin) {
    if (hwnd == 0) {
        origin = TPoint{};
        return true;
    }
    TWindowEntry* e = FindWindowEntry(hwnd);
    if (!e) return false;
    origin = detail::ClientOriginOnScreen(*e);
    return true;
}

// The list runs from top to bottom, so the front is the top. HWND_TOPMOST and HWND_NOTOPMOST
// insert at the front just as HWND_TOP does.
void Restack(TWindowEntry& e, HWND insertAfter) {
    std::vector<HWND>& siblings = detail::SiblingsOf(e.Parent);
    // The window itself does not count as a sibling: it is erased before the second search, which
    // would then find nothing to insert after.
    bool isSibling =
        insertAfter != e.Handle && std::find(siblings.begin(), siblings.end(), insertAfter) != siblings.end();
    bool known = insertAfter == HWND_TOP || insertAfter == HWND_BOTTOM || insertAfter == HWND_TOPMOST ||
                 insertAfter == HWND_NOTOPMOST || isSibling;
    // Leaves before the erase, so an unknown insertAfter keeps the order unchanged.
    if (!known) return;
    siblings.erase(std::find(siblings.begin(), siblings.end(), e.Handle));
    if (insertAfter == HWND_BOTTOM)
        siblings.push_back(e.Handle);
    else if (isSibling)
        siblings.insert(std::find(siblings.begin(), siblings.end(), insertAfter) + 1, e.Handle);
    else
        siblings.insert(siblings.begin(), e.Handle);
}

} // namespace

// Only the size comes straight from the stored bounds; their position is relative to the parent's
// client area and has to be converted.
BOOL GetWindowRect(HWND hwnd, TRect* rect) {
    TWindowEntry* e = FindWindowEntry(hwnd);
    if (!e || !rect) return False;
    TPoint origin = WindowOriginOnScreen(*e);
    *rect = Bounds(origin.X, origin.Y, e->Bounds.Width(), e->Bounds.Height());
    return True;
}

BOOL GetClientRect(HWND hwnd, TRect* rect) {
    TWindowEntry* e = FindWindowEntry(hwnd);
    if (!e || !rect) return False;
    *rect = Rect(0, 0, e->ClientInWindow.Width(), e->ClientInWindow.Height());
    return True;
}

// Answers in the parent's client coordinates, which match GetWindowRect only for a top-level
// window.
BOOL GetWindowBounds(HWND hwnd, TRect* rect) {
    TWindowEntry* e = FindWindowEntry(hwnd);
    if (!e || !rect) return False;
    *rect = e->Bounds;
    return True;
}

BOOL ClientToScreen(HWND hwnd, TPoint* point) {
    TPoint origin;
    if (hwnd == 0 || !point || !ClientOrigin(hwnd, origin)) return False;
    point->X += origin.X;
    point->Y += origin.Y;
    return True;
}

BOOL ScreenToClient(HWND hwnd, TPoint* point) {
    TPoint origin;
    if (hwnd == 0 || !point || !ClientOrigin(hwnd, origin)) return False;
    point->X -= origin.X;
    point->Y -= origin.Y;
    return True;
}

// With client origins (100, 50) and (30, 20), the offset is (70, 30), so point (5, 5) becomes (75,
// 35). A result of 0 means either an unknown window or two equal origins.
int32_t MapWindowPoints(HWND from, HWND to, TPoint* points, uint32_t count) {
    TPoint fromOrigin, toOrigin;
    if (!ClientOrigin(from, fromOrigin) || !ClientOrigin(to, toOrigin)) return 0;
    int32_t dx = fromOrigin.X - toOrigin.X;
    int32_t dy = fromOrigin.Y - toOrigin.Y;
    // Null points skip the loop, but the offset is still returned.
    for (uint32_t i = 0; points && i < count; ++i) {
        points[i].X += dx;
        points[i].Y += dy;
    }
    return int32_t(MAKELPARAM(dx, dy));
}

BOOL MoveWindow(HWND hwnd, int32_t x, int32_t y, int32_t width, int32_t height, BOOL repaint) {
    UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW);
    return SetWindowPos(hwnd, 0, x, y, width, height, flags);
}

namespace {

TRect NewBounds(TRect old, int32_t x, int32_t y, int32_t cx, int32_t cy, UINT flags) {
    TPoint at = (flags & SWP_NOMOVE) ? TPoint{old.Left, old.Top} : TPoint{x, y};
    int32_t width = (flags & SWP_NOSIZE) ? old.Width() : std::max(cx, 0);
    int32_t height = (flags & SWP_NOSIZE) ? old.Height() : std::max(cy, 0);
    return Bounds(at.X, at.Y, width, height);
}

// This changes when the window moves and also when a new frame shifts the client area, so
// SetWindowPos can detect both.
TPoint ClientOriginInParent(const TWindowEntry& e) {
    return TPoint{e.Bounds.Left + e.ClientInWindow.Left, e.Bounds.Top + e.ClientInWindow.Top};
}

} // namespace

// State is updated first and messages follow, so handlers see the new geometry. Any handler may
// destroy the window, hence the repeated lookups and IsWindow checks.
BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int32_t x, int32_t y, int32_t cx, int32_t cy, UINT flags) {
    TWindowEntry* e = FindWindowEntry(hwnd);
    if (!e) return False;
    const TRect oldBounds = e->Bounds;
    const TRect oldClient = e->ClientInWindow;
    const TPoint oldOrigin = ClientOriginInParent(*e);
    if (!(flags & SWP_NOZORDER)) Restack(*e, insertAfter);
    e->Bounds = NewBounds(oldBounds, x, y, cx, cy, flags);
    bool sized = e->Bounds.Width() != oldBounds.Width() || e->Bounds.Height() != oldBounds.Height();
    // The client area is stored relative to the window, so a pure move leaves it valid;
    // SWP_FRAMECHANGED forces the recalculation at an unchanged size.
    if ((sized || (flags & SWP_FRAMECHANGED)) && !detail::RecalcClientArea(hwnd)) return False;
    if (flags & SWP_SHOWWINDOW) ShowWindow(hwnd, SW_SHOW);
    if (flags & SWP_HIDEWINDOW) ShowWindow(hwnd, SW_HIDE);
    if (!(e = FindWindowEntry(hwnd))) return False;

    // Copied before sending, so WM_MOVE and WM_SIZE report this call's result even if a
    // WM_WINDOWPOSCHANGED handler moves the window again.
    const TRect bounds = e->Bounds;
    const TRect client = e->ClientInWindow;
    const TPoint origin = ClientOriginInParent(*e);
    // Carries the resulting bounds, not the arguments, which may have been ignored under
    // SWP_NOMOVE or SWP_NOSIZE.
    TWindowPos pos{hwnd, insertAfter, bounds.Left, bounds.Top, bounds.Width(), bounds.Height(), flags};
    SendMessage(hwnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
    bool moved = origin != oldOrigin;
    if (moved && IsWindow(hwnd)) SendMessage(hwnd, WM_MOVE, 0, PointToLParam(origin));
    if ((client.Width() != oldClient.Width() || client.Height() != oldClient.Height()) && IsWindow(hwnd))
        SendMessage(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
    if ((moved || sized) && !(flags & SWP_NOREDRAW)) InvalidateRect(hwnd, nullptr, True);
    return ToBool(IsWindow(hwnd));
}

namespace {

// Hidden and disabled windows let the point through to siblings beneath them or to the parent.
bool TakesPoint(HWND hwnd, TPoint screenPoint) {
    TWindowEntry* e = FindWindowEntry(hwnd);
    if (!e || !(e->Style & WS_VISIBLE) || (e->Style & WS_DISABLED)) return false;
    TRect r;
    GetWindowRect(hwnd, &r);
    return r.Contains(screenPoint);
}

} // namespace

// Goes down one level at a time, taking the topmost hit among the siblings, and answers the last
// window hit, or 0 when no top-level window takes the point.
HWND WindowFromPoint(TPoint screenPoint) {
    HWND found = 0;
    const std::vector<HWND>* level = &detail::SiblingsOf(0);
    for (;;) {
        auto hit =
            std::find_if(level->begin(), level->end(), [&](HWND h) { return TakesPoint(h, screenPoint); });
        if (hit == level->end()) return found;
        found = *hit;
        // The entry exists because TakesPoint has just found it, and no message is sent during the
        // walk that could invalidate the list.
        level = &FindWindowEntry(found)->Children;
    }
}

} // namespace win
