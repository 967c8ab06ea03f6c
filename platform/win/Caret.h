#pragma once
// The caret, as the platform has it: one caret at a time, owned by the window that created it.
// - CreateCaret replaces any caret (of any window) by a new one, hidden, at (0, 0) in the new
//   owner's client coordinates, with the given size.
// - ShowCaret and HideCaret count, as the platform's do: a new caret has a hide count of 1;
//   HideCaret adds one, ShowCaret takes one off (never below 0) and the caret shows at 0. Both
//   fail for a window that does not own the caret (0: the owner, whoever it is).
// - SetCaretPos and GetCaretPos work on the caret whatever its owner; without a caret they fail.
// - DestroyCaret removes it; destroying the owner window removes it too.
#include "platform/win/WinTypes.h"

namespace win {

BOOL CreateCaret(HWND hwnd, int32_t width, int32_t height);
BOOL DestroyCaret();
BOOL ShowCaret(HWND hwnd);
BOOL HideCaret(HWND hwnd);
BOOL SetCaretPos(int32_t x, int32_t y);
BOOL GetCaretPos(TPoint* point);

// What tests read: the owner (0 without a caret), position, size and whether it shows.
struct TCaretInfo {
    HWND Owner = 0;
    TPoint Position{};
    TSize Size{};
    bool Visible = false;
};
TCaretInfo GetCaretInfo();

} // namespace win
