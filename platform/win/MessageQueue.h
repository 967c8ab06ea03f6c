#pragma once
// The one message queue of the process: posted messages, WM_QUIT, and the WM_PAINT and
// WM_TIMER messages that are made only when the queue is asked for a message.
//
// What PeekMessage and GetMessage take, in this order of priority:
//   1. posted messages, first posted first, that pass the filter;
//   2. WM_QUIT once PostQuitMessage was called (only with no window filter), WPARAM the exit
//      code; taking it clears the request;
//   3. WM_PAINT for a visible window with something to repaint (see UpdateRegion.h), the
//      window found first in stacking order; WM_PAINT is never posted, so it remains until
//      the window validates itself;
//   4. WM_TIMER of a due timer (see Timers.h).
// Filter: a window (0: every window and messages posted to no window) and a range of message
// numbers (0, 0: every message). Messages of a destroyed window are dropped from the queue.
//
// GetMessage never waits: with nothing to take it answers 0 and leaves WM_NULL in the record,
// so a message loop in a test ends instead of hanging. It answers 0 with WM_QUIT in the record
// for WM_QUIT, as the platform does; a loop tells the two apart by msg.message.
#include "platform/win/Messages.h"

namespace win {

inline constexpr UINT PM_NOREMOVE = 0x0000;
inline constexpr UINT PM_REMOVE = 0x0001;

// Posting to a handle that is not a window fails; posting to 0 queues a message for no window.
BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int32_t exitCode);

BOOL PeekMessage(TMsg* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags);
BOOL GetMessage(TMsg* msg, HWND hwnd, UINT filterMin, UINT filterMax);

// Calls the procedure of the message's window and answers its result; 0 for no window.
LRESULT DispatchMessage(const TMsg* msg);

// WM_KEYDOWN / WM_SYSKEYDOWN of a key that types a character posts WM_CHAR / WM_SYSCHAR with
// that character, after every message already in the queue, and answers True. Characters
// follow the US layout with Shift (and Caps Lock for letters) read from the key state
// (Input.h): letters, digits, space, the punctuation keys of VirtualKeys.h, the number pad,
// Backspace (8), Tab (9), Enter (13) and Escape (27). With Ctrl a letter types its control
// character (Ctrl+A is 1), Ctrl+Enter 10 and Ctrl+Backspace 127; other keys type nothing with
// Ctrl. Any other message, or a key that types nothing, answers False.
BOOL TranslateMessage(const TMsg* msg);

// The number of posted messages waiting (paint, timer and quit not counted).
int32_t GetQueuedMessageCount();
// Drops every posted message and a pending quit: a test starts with an empty queue.
void ClearMessageQueue();

} // namespace win
