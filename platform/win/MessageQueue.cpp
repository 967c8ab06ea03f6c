/*
 * Queues posted messages and hands them out in a fixed order of preference: posted messages, then
 * quit, then painting, then timers. PeekMessage makes that choice and GetMessage is built on it; a
 * caller then passes the message to TranslateMessage, which may post a character message, and to
 * DispatchMessage, which calls the window procedure. Quit is a flag beside the queue, not an entry
 * in it, so it waits until no posted message matches the filter.
 */
#include "platform/win/MessageQueue.h"

#include "platform/win/Clock.h"
#include "platform/win/Hooks.h"
#include "platform/win/Input.h"
#include "platform/win/VirtualKeys.h"
#include "platform/win/Window.h"
#include "platform/win/detail/HookChains.h"
#include "platform/win/detail/KeyCharacters.h"
#include "platform/win/detail/PendingMessages.h"
#include "platform/win/detail/WindowNotices.h"
#include "platform/win/detail/WindowTable.h"

#include <algorithm>
#include <deque>

namespace win {
namespace {

struct TQueue {
    std::deque<TMsg> Posted;
    bool QuitPending = false;
    int32_t ExitCode = 0;
};

TQueue& Queue() {
    static TQueue* queue = new TQueue; // never freed: windows destroyed at exit still drop theirs
    return *queue;
}

struct TFilter {
    HWND Window;
    UINT Min;
    UINT Max;
    // Min and Max both 0 mean no range at all, so every message passes.
    bool Takes(UINT message) const { return (Min == 0 && Max == 0) || (message >= Min && message <= Max); }
    bool Takes(const TMsg& msg) const { return (Window == 0 || msg.hwnd == Window) && Takes(msg.message); }
};

bool IsMouseMessage(UINT message) {
    return message >= WM_MOUSEFIRST && message <= WM_MOUSELAST;
}

// Whether the mouse hooks drop the message (only when it is being removed).
bool MouseHooksDrop(const TMsg& msg, bool remove) {
    // The hooks get a pointer to this local, so it is valid only until the chain returns.
    TMouseHookStruct info{msg.pt, msg.hwnd, HTCLIENT, 0};
    LRESULT answer = detail::CallHookChain(WH_MOUSE, remove ? HC_ACTION : HC_NOREMOVE, WPARAM(msg.message),
                                           reinterpret_cast<LPARAM>(&info));
    return remove && answer != 0;
}

bool TakePosted(const TFilter& filter, bool remove, TMsg& msg) {
    TQueue& q = Queue();
    for (;;) {
        // A window that died after the message was posted takes nothing more.
        std::erase_if(q.Posted, [](const TMsg& m) { return m.hwnd != 0 && !IsWindow(m.hwnd); });
        auto it =
            std::find_if(q.Posted.begin(), q.Posted.end(), [&](const TMsg& m) { return filter.Takes(m); });
        if (it == q.Posted.end()) return false;
        // Copied and, if asked, erased before the mouse hooks run, because a hook may post or take
        // messages and so invalidate the iterator.
        msg = *it;
        if (remove) q.Posted.erase(it);
        // A message is dropped only when it has already been erased, so each further round has one
        // less to look at. The search starts over because the hooks may have changed the queue or
        // destroyed windows.
        if (!IsMouseMessage(msg.message) || !MouseHooksDrop(msg, remove)) return true;
    }
}

bool TakeQuit(const TFilter& filter, bool remove, TMsg& msg) {
    TQueue& q = Queue();
    // Quit belongs to no window, so a caller that filters by window does not get it and the flag
    // stays set for a later call.
    if (!q.QuitPending || filter.Window != 0 || !filter.Takes(WM_QUIT)) return false;
    msg = TMsg{0, WM_QUIT, WPARAM(q.ExitCode), 0, GetTickCount(), {}};
    if (remove) q.QuitPending = false;
    return true;
}

void Stamp(TMsg& msg) {
    msg.time = GetTickCount();
    GetCursorPos(&msg.pt);
}

} // namespace

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (hwnd != 0 && !IsWindow(hwnd)) return False;
    TMsg msg{hwnd, message, wParam, lParam, 0, {}};
    Stamp(msg);
    TQueue& q = Queue();
    q.Posted.push_back(msg);
    return True;
}

void PostQuitMessage(int32_t exitCode) {
    TQueue& q = Queue();
    q.QuitPending = true;
    q.ExitCode = exitCode;
}

BOOL PeekMessage(TMsg* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags) {
    if (!msg) return False;
    const TFilter filter{hwnd, filterMin, filterMax};
    const bool remove = (removeFlags & PM_REMOVE) != 0;
    // A local, because TakePosted also writes messages here that the hooks then drop; the caller's
    // *msg changes only when there is something to answer.
    TMsg found;
    // The || keeps TakeQuit from clearing the quit flag while a posted message is being answered.
    bool any = TakePosted(filter, remove, found) || TakeQuit(filter, remove, found);
    if (!any && filter.Takes(WM_PAINT) && detail::FindPaintMessage(hwnd, found)) {
        Stamp(found);
        any = true;
    }
    if (!any && filter.Takes(WM_TIMER)) any = detail::FindTimerMessage(hwnd, remove, found);
    if (any) *msg = found;
    return ToBool(any);
}

BOOL GetMessage(TMsg* msg, HWND hwnd, UINT filterMin, UINT filterMax) {
    if (!msg) return False;
    // This does not wait for a message. False therefore means either an empty queue, with *msg
    // blanked, or quit, with WM_QUIT still in *msg.
    if (!PeekMessage(msg, hwnd, filterMin, filterMax, PM_REMOVE)) {
        *msg = TMsg{};
        return False;
    }
    return ToBool(msg->message != WM_QUIT);
}

LRESULT DispatchMessage(const TMsg* msg) {
    if (!msg || msg->hwnd == 0) return 0;
    return detail::CallWindowProcOf(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

BOOL TranslateMessage(const TMsg* msg) {
    if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return False;
    // The key state is read now, not as it was when the key message was posted, so a test must
    // keep the modifiers down until this call.
    bool shift = GetKeyState(VK_SHIFT) < 0;
    bool capsLock = (GetKeyState(VK_CAPITAL) & 1) != 0;
    bool control = GetKeyState(VK_CONTROL) < 0;
    int32_t character = detail::KeyCharacter(int32_t(msg->wParam), shift, capsLock, control);
    if (character == 0) return False;
    UINT charMessage = msg->message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
    // The character goes to the end of the queue, behind messages already posted. The answer is
    // False if the window has died in the meantime.
    return PostMessage(msg->hwnd, charMessage, WPARAM(character), msg->lParam);
}

int32_t GetQueuedMessageCount() {
    TQueue& q = Queue();
    // Counts neither a pending quit nor painting or timers, but does include messages to dead
    // windows until the next PeekMessage or GetMessage sweeps them out.
    return int32_t(q.Posted.size());
}

void ClearMessageQueue() {
    TQueue& q = Queue();
    q.Posted.clear();
    // ExitCode can stay, as it is read only while QuitPending is set and PostQuitMessage writes
    // both.
    q.QuitPending = false;
}

namespace detail {

void DropPostedMessagesOf(HWND hwnd) {
    TQueue& q = Queue();
    std::erase_if(q.Posted, [hwnd](const TMsg& m) { return m.hwnd == hwnd; });
}

} // namespace detail
} // namespace win
