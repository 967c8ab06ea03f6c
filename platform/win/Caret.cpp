/*
 * Keeps the single caret in one record, where an Owner of 0 means there is none. Creating
 * overwrites the whole record and destroying resets it to defaults, so no position or hide count
 * carries over. The calls that show, hide or move it check the owner first and fail without one.
 * The two detail functions drop it for a window tree or for one window.
 */
#include "platform/win/Caret.h"

#include "platform/win/Window.h"
#include "platform/win/detail/WindowNotices.h"
#include "platform/win/detail/WindowTable.h"

#include <algorithm>

namespace win {
namespace {

struct TCaret {
    HWND Owner = 0;
    TPoint Position{};
    TSize Size{};
    int32_t HideCount = 0;
};

TCaret Caret;

bool OwnsCaret(HWND hwnd) {
    return Caret.Owner != 0 && (hwnd == 0 || hwnd == Caret.Owner);
}

} // namespace

BOOL CreateCaret(HWND hwnd, int32_t width, int32_t height) {
    if (!IsWindow(hwnd)) return False;
    // Negative sizes become 0, so -3 by 16 is stored as 0 by 16. The last value is the hide count.
    Caret = TCaret{hwnd, TPoint{}, TSize{std::max(width, 0), std::max(height, 0)}, 1};
    return True;
}

BOOL DestroyCaret() {
    if (Caret.Owner == 0) return False;
    Caret = TCaret{};
    return True;
}

BOOL ShowCaret(HWND hwnd) {
    if (!OwnsCaret(hwnd)) return False;
    Caret.HideCount = std::max(Caret.HideCount - 1, 0);
    return True;
}

BOOL HideCaret(HWND hwnd) {
    if (!OwnsCaret(hwnd)) return False;
    ++Caret.HideCount;
    return True;
}

BOOL SetCaretPos(int32_t x, int32_t y) {
    if (Caret.Owner == 0) return False;
    Caret.Position = TPoint{x, y};
    return True;
}

BOOL GetCaretPos(TPoint* point) {
    if (Caret.Owner == 0 || !point) return False;
    *point = Caret.Position;
    return True;
}

TCaretInfo GetCaretInfo() {
    return TCaretInfo{Caret.Owner, Caret.Position, Caret.Size, Caret.Owner != 0 && Caret.HideCount == 0};
}

namespace detail {

void TakeCaretFromTree(HWND root) {
    if (Caret.Owner != 0 && IsInTree(root, Caret.Owner)) Caret = TCaret{};
}

void ForgetCaretOf(HWND hwnd) {
    if (Caret.Owner == hwnd) Caret = TCaret{};
}

} // namespace detail
} // namespace win
