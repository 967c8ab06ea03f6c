/*
 * Tracks what each window must repaint as a single rectangle and an erase flag in its table entry.
 * InvalidateRect grows the rectangle, ValidateRect shrinks or clears it, and painting is asked for
 * either at once by UpdateWindow or through FindPaintMessage, which searches the window tree.
 * Since one rectangle can't describe every shape, both operations err towards repainting too much.
 */
#include "platform/win/UpdateRegion.h"

#include "platform/win/Messages.h"
#include "platform/win/Window.h"
#include "platform/win/detail/PendingMessages.h"
#include "platform/win/detail/WindowTable.h"

#include <algorithm>

namespace win {
using detail::FindWindowEntry;
using detail::TWindowEntry;

namespace {

// Rectangles that don't meet would give crossed edges; they become the all-zero rectangle instead.
TRect Intersection(TRect a, TRect b) {
    TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
            std::min(a.Bottom, b.Bottom)};
    return r.IsEmpty() ? TRect{} : r;
}

// An empty side is skipped because its coordinates would still stretch the result: joining the
// default rectangle with (50, 50, 60, 60) would otherwise start at (0, 0).
TRect Union(TRect a, TRect b) {
    if (a.IsEmpty()) return b;
    if (b.IsEmpty()) return a;
    return TRect{std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
                 std::max(a.Bottom, b.Bottom)};
}

bool Covers(TRect outer, TRect inner) {
    return outer.Left <= inner.Left && outer.Top <= inner.Top && outer.Right >= inner.Right &&
           outer.Bottom >= inner.Bottom;
}

// What is left of `area` outside `taken`, as a bounding rectangle.
TRect Subtract(TRect area, TRect taken) {
    // With an area of (0, 0, 100, 100), taking (0, 0, 40, 100) leaves (40, 0, 100, 100). Taking
    // the corner (0, 0, 40, 40) or the middle strip (30, 0, 60, 100) leaves the area whole, as the
    // rest still reaches all four sides.
    TRect overlap = Intersection(area, taken);
    if (overlap.IsEmpty()) return area;
    if (Covers(taken, area)) return {};
    // Only a cut across a whole side shrinks a single rectangle.
    if (overlap.Top == area.Top && overlap.Bottom == area.Bottom) {
        if (overlap.Left == area.Left) return Rect(overlap.Right, area.Top, area.Right, area.Bottom);
        if (overlap.Right == area.Right) return Rect(area.Left, area.Top, overlap.Left, area.Bottom);
    }
    if (overlap.Left == area.Left && overlap.Right == area.Right) {
        if (overlap.Top == area.Top) return Rect(area.Left, overlap.Bottom, area.Right, area.Bottom);
        if (overlap.Bottom == area.Bottom) return Rect(area.Left, area.Top, area.Right, overlap.Top);
    }
    return area;
}

// Only the size of ClientInWindow is used, because update areas count from the client origin and
// not from the window's corner.
TRect ClientArea(const TWindowEntry& e) {
    return Rect(0, 0, e.ClientInWindow.Width(), e.ClientInWindow.Height());
}

} // namespace

BOOL InvalidateRect(HWND hwnd, const TRect* rect, BOOL erase) {
    TWindowEntry* e = FindWindowEntry(hwnd);
    if (!e) return False;
    TRect area = Intersection(rect ? *rect : ClientArea(*e), ClientArea(*e));
    // Leaving here also keeps the erase flag as it was, so a request that adds no area can't set
    // it.
    if (area.IsEmpty()) return True;
    e->Update = Union(e->Update, area);
    e->UpdateErase = e->UpdateErase || erase;
    return True;
}

BOOL ValidateRect(HWND hwnd, const TRect* rect) {
    TWindowEntry* e = FindWindowEntry(hwnd);
    if (!e) return False;
    e->Update = rect ? Subtract(e->Update, *rect) : TRect{};
    // Once the area is gone the flag must go too, or the next invalidation without erase would
    // inherit it.
    if (e->Update.IsEmpty()) e->UpdateErase = false;
    return True;
}

BOOL GetUpdateRect(HWND hwnd, TRect* rect) {
    TWindowEntry* e = FindWindowEntry(hwnd);
    TRect update = e ? e->Update : TRect{};
    if (rect) *rect = update;
    return ToBool(!update.IsEmpty());
}

BOOL GetUpdateErase(HWND hwnd) {
    TWindowEntry* e = FindWindowEntry(hwnd);
    return ToBool(e && !e->Update.IsEmpty() && e->UpdateErase);
}

BOOL UpdateWindow(HWND hwnd) {
    TWindowEntry* e = FindWindowEntry(hwnd);
    if (!e) return False;
    if (!e->Update.IsEmpty()) SendMessage(hwnd, WM_PAINT, 0, 0);
    return True;
}

namespace detail {
namespace {

// The first window of the tree, parents before children in stacking order, that is visible
// and has something to repaint.
HWND FindWindowToPaint(const std::vector<HWND>& level, HWND filter) {
    for (HWND hwnd : level) {
        TWindowEntry* e = FindWindowEntry(hwnd);
        // Skipping a hidden window skips its whole subtree, so a visible child of a hidden parent
        // is not found.
        if (!e || !(e->Style & WS_VISIBLE)) continue;
        // The filter matches that one window and not its children, yet the search still goes down
        // through windows that don't match in order to reach it.
        if (!e->Update.IsEmpty() && (filter == 0 || filter == hwnd)) return hwnd;
        if (HWND child = FindWindowToPaint(e->Children, filter)) return child;
    }
    return 0;
}

} // namespace

bool FindPaintMessage(HWND filter, TMsg& msg) {
    // Finding a window changes nothing in its entry, so the same one is found again until its area
    // is validated.
    HWND hwnd = FindWindowToPaint(SiblingsOf(0), filter);
    if (hwnd == 0) return false;
    msg = TMsg{hwnd, WM_PAINT, 0, 0, 0, {}};
    return true;
}

} // namespace detail
} // namespace win
