// Creation, destruction, relations, text, window longs and message sending.
#include "platform/win/Window.h"

#include "platform/win/Buffer.h"
#include "platform/win/Messages.h"
#include "platform/win/UpdateRegion.h"
#include "platform/win/detail/HookChains.h"
#include "platform/win/detail/WindowNotices.h"
#include "platform/win/detail/WindowTable.h"

#include <algorithm>
#include <type_traits>

namespace win {
using detail::FindWindowEntry;
using detail::TWindowEntry;

namespace {

// 0 passes because it means top level or no owner. A window marked Destroying is refused so that
// it can't gain new children or owned windows while its tree is being taken down.
bool CanBeRelative(HWND hwnd) {
    TWindowEntry* e = FindWindowEntry(hwnd);
    return hwnd == 0 || (e && !e->Destroying);
}

// WM_SIZE and WM_MOVE with the window's current client area.
void SendSizeAndMove(HWND hwnd) {
    TWindowEntry* e = FindWindowEntry(hwnd);
    if (!e) return;
    TRect client = e->ClientInWindow;
    SendMessage(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
    // The procedure may have destroyed the window during WM_SIZE, so the earlier pointer can't be
    // used again.
    if (!(e = FindWindowEntry(hwnd))) return;
    SendMessage(hwnd, WM_MOVE, 0,
                MAKELPARAM(e->Bounds.Left + e->ClientInWindow.Left, e->Bounds.Top + e->ClientInWindow.Top));
}

// The first child not yet being destroyed.
HWND NextChildToDestroy(HWND hwnd) {
    // The search starts from the front on each call instead of keeping a position, because
    // destroying one child runs procedures that may change the list.
    TWindowEntry* e = FindWindowEntry(hwnd);
    if (!e) return 0;
    for (HWND child : e->Children) {
        TWindowEntry* c = FindWindowEntry(child);
        if (c && !c->Destroying) return child;
    }
    return 0;
}

// The first window owned by hwnd that is not yet being destroyed.
HWND NextOwnedToDestroy(HWND hwnd) {
    for (HWND top : detail::SiblingsOf(0)) {
        TWindowEntry* t = FindWindowEntry(top);
        if (t && t->Owner == hwnd && !t->Destroying) return top;
    }
    return 0;
}

void DestroyTree(HWND hwnd) {
    TWindowEntry* e = FindWindowEntry(hwnd);
    if (!e || e->Destroying) return;
    // Set before any message goes out: a nested DestroyWindow on this window then answers False,
    // and the searches above pass over it, which lets the loops below end.
    e->Destroying = true;
    SendMessage(hwnd, WM_DESTROY, 0, 0);
    while (HWND child = NextChildToDestroy(hwnd)) DestroyTree(child);
    while (HWND owned = NextOwnedToDestroy(hwnd)) DestroyTree(owned);
    // The procedures of children and owned windows have run since the first lookup, so the entry
    // is checked again.
    if (!FindWindowEntry(hwnd)) return;
    // This must come before the entry is removed, since SendMessage reaches no procedure for a
    // handle that is gone.
    SendMessage(hwnd, WM_NCDESTROY, 0, 0);
    detail::ForgetWindow(hwnd);
    detail::RemoveWindowEntry(hwnd);
}

// Ends a creation that the window refused in WM_NCCREATE.
HWND RefuseCreation(HWND hwnd) {
    if (TWindowEntry* e = FindWindowEntry(hwnd)) {
        // Marking the entry first keeps a DestroyWindow call made from WM_NCDESTROY from starting
        // a second destruction. No WM_DESTROY is sent, as the window never got WM_CREATE.
        e->Destroying = true;
        SendMessage(hwnd, WM_NCDESTROY, 0, 0);
        detail::ForgetWindow(hwnd);
        detail::RemoveWindowEntry(hwnd);
    }
    return 0;
}

} // namespace

HWND CreateWindowEx(const TCreateParams& params) {
    if (!CanBeRelative(params.Parent) || !CanBeRelative(params.Owner)) return 0;
    HWND hwnd = detail::AddWindowEntry(params).Handle;
    // The procedure receives a pointer to the caller's own structure, so it should copy whatever
    // it needs after the creation.
    LPARAM createParams = reinterpret_cast<LPARAM>(&params);
    if (!SendMessage(hwnd, WM_NCCREATE, 0, createParams)) return RefuseCreation(hwnd);
    if (!detail::RecalcClientArea(hwnd)) return 0;
    // Only -1 stops the creation here; any other answer, 0 included, goes on.
    if (SendMessage(hwnd, WM_CREATE, 0, createParams) == -1) {
        DestroyWindow(hwnd);
        return 0;
    }
    SendSizeAndMove(hwnd);
    // Any message so far may have led the procedure to destroy the window, hence this check and
    // the one after ShowWindow: a dead handle is never answered.
    if (!IsWindow(hwnd)) return 0;
    if (params.Style & WS_VISIBLE) ShowWindow(hwnd, SW_SHOW);
    return IsWindow(hwnd) ? hwnd : 0;
}

BOOL DestroyWindow(HWND hwnd) {
    TWindowEntry* e = FindWindowEntry(hwnd);
    if (!e || e->Destroying) return False;
    // Focus, capture and caret are taken away while the whole tree still exists. The entry pointer
    // isn't used after this point, and DestroyTree looks the window up afresh.
    detail::TakeFocusFromTree(hwnd);
    detail::TakeCaptureFromTree(hwnd, false);
    detail::TakeCaretFromTree(hwnd);
    DestroyTree(hwnd);
    return True;
}

BOOL IsWindow(HWND hwnd) {
    return ToBool(FindWindowEntry(hwnd) != nullptr);
}

HWND GetParent(HWND hwnd) {
    TWindowEntry* e = FindWindowEntry(hwnd);
    return e ? e->Parent : 0;
}

HWND SetParent(HWND hwnd, HWND newParent) {
    TWindowEntry* e = FindWindowEntry(hwnd);
    // Moving a window under itself or a descendant would close a loop of parents that no longer
    // hangs from the top level.
    if (!e || !CanBeRelative(newParent) || detail::IsInTree(hwnd, newParent)) return 0;
    HWND old = e->Parent;
    // Returning before Unlink keeps the window's place in the stacking order; going on would send
    // it to the bottom.
    if (old == newParent) return old;
    detail::Unlink(hwnd, old);
    e->Parent = newParent;
    detail::SiblingsOf(newParent).push_back(hwnd);
    return old;
}

HWND GetWindow(HWND hwnd, UINT relation) {
    TWindowEntry* e = FindWindowEntry(hwnd);
    if (!e) return 0;
    if (relation == GW_OWNER) return e->Owner;
    if (relation == GW_CHILD) return e->Children.empty() ? 0 : e->Children.front();
    // The list holds the window itself, so it isn't empty, and an only child is its own first and
    // last. In a list of 5, 7, 9, the next of 7 is 9, the previous is 5, and the next of 9 is 0.
    const std::vector<HWND>& siblings = detail::SiblingsOf(e->Parent);
    auto at = std::find(siblings.begin(), siblings.end(), hwnd);
    switch (relation) {
    case GW_HWNDFIRST:
        return siblings.front();
    case GW_HWNDLAST:
        return siblings.back();
    case GW_HWNDNEXT:
        return at + 1 < siblings.end() ? *(at + 1) : 0;
    case GW_HWNDPREV:
        return at > siblings.begin() ? *(at - 1) : 0;
    default:
        return 0;
    }
}

std::vector<HWND> GetChildWindows(HWND parent) {
    if (parent != 0 && !FindWindowEntry(parent)) return {};
    // The caller gets a copy, so it may create or destroy windows while going through it.
    return detail::SiblingsOf(parent);
}

BOOL IsChild(HWND parent, HWND hwnd) {
    return ToBool(hwnd != parent && detail::IsInTree(parent, hwnd));
}

int32_t GetClassName(HWND hwnd, char* buffer, int32_t size) {
    TWindowEntry* e = FindWindowEntry(hwnd);
    // A size of 0 or less must stop here, because a negative one would turn into a huge size_t
    // below.
    if (!e || size <= 0) return 0;
    return int32_t(CopyToBuffer(buffer, size_t(size), e->ClassName));
}

std::string GetWindowClassName(HWND hwnd) {
    TWindowEntry* e = FindWindowEntry(hwnd);
    return e ? e->ClassName : std::string();
}

BOOL SetWindowText(HWND hwnd, std::string_view text) {
    if (!IsWindow(hwnd)) return False;
    // A string_view need not end in a zero byte, but WM_SETTEXT carries only a pointer. The copy
    // lives just until SendMessage returns, so a procedure must copy the text to keep it.
    std::string terminated(text);
    return ToBool(SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(terminated.c_str())) != 0);
}

int32_t GetWindowText(HWND hwnd, char* buffer, int32_t size) {
    if (!IsWindow(hwnd) || buffer == nullptr || size <= 0) return 0;
    // Gives the caller an empty string even when the procedure writes nothing.
    buffer[0] = '\0';
    LRESULT copied = SendMessage(hwnd, WM_GETTEXT, WPARAM(size), reinterpret_cast<LPARAM>(buffer));
    // A procedure answering its own text may claim more than the buffer holds.
    return int32_t(std::clamp<LRESULT>(copied, 0, size - 1));
}

int32_t GetWindowTextLength(HWND hwnd) {
    if (!IsWindow(hwnd)) return 0;
    return int32_t(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0));
}

std::string GetWindowTextString(HWND hwnd) {
    int32_t length = GetWindowTextLength(hwnd);
    if (length <= 0) return {};
    // The extra byte is for the terminator: a length of 3 needs a buffer of 4. Length and text
    // come from two separate messages that may disagree, so the string is then cut to what was
    // really copied.
    std::string text(size_t(length) + 1, '\0');
    int32_t copied = GetWindowText(hwnd, text.data(), length + 1);
    text.resize(size_t(std::clamp(copied, 0, length)));
    return text;
}

intptr_t GetWindowLongPtr(HWND hwnd, int32_t index) {
    TWindowEntry* e = FindWindowEntry(hwnd);
    if (!e) return 0;
    switch (index) {
    case GWLP_WNDPROC:
        return e->Proc;
    case GWLP_USERDATA:
        return e->UserData;
    case GWLP_ID:
        return e->Id;
    case GWL_STYLE:
        return intptr_t(e->Style);
    case GWL_EXSTYLE:
        return intptr_t(e->ExStyle);
    case GWLP_HWNDPARENT:
        return e->Owner;
    default:
        return 0;
    }
}

namespace {

intptr_t SetStyle(HWND hwnd, int32_t index, DWORD value) {
    // Used without a null check, so the caller must have found the window first, as
    // SetWindowLongPtr does.
    TWindowEntry* e = FindWindowEntry(hwnd);
    DWORD old = index == GWL_STYLE ? e->Style : e->ExStyle;
    SendMessage(hwnd, WM_STYLECHANGING, WPARAM(index), 0);
    // WM_STYLECHANGING may have destroyed the window. The old style was read before that message,
    // so a change made by the procedure meanwhile is overwritten and not reported.
    if (!(e = FindWindowEntry(hwnd))) return 0;
    (index == GWL_STYLE ? e->Style : e->ExStyle) = value;
    SendMessage(hwnd, WM_STYLECHANGED, WPARAM(index), 0);
    return intptr_t(old);
}

} // namespace

intptr_t SetWindowLongPtr(HWND hwnd, int32_t index, intptr_t value) {
    TWindowEntry* e = FindWindowEntry(hwnd);
    if (!e) return 0;
    // Works for fields of different widths: the old value is widened to intptr_t and the new one
    // is cast to the field's own type.
    auto swap = [value](auto& field) {
        intptr_t old = intptr_t(field);
        field = static_cast<std::remove_reference_t<decltype(field)>>(value);
        return old;
    };
    switch (index) {
    case GWLP_WNDPROC:
        return swap(e->Proc);
    case GWLP_USERDATA:
        return swap(e->UserData);
    case GWLP_ID:
        return swap(e->Id);
    case GWLP_HWNDPARENT:
        // A refused owner answers 0, the same as a window that had no owner before.
        return CanBeRelative(HWND(value)) ? swap(e->Owner) : 0;
    case GWL_STYLE:
    case GWL_EXSTYLE:
        return SetStyle(hwnd, index, DWORD(value));
    default:
        return 0;
    }
}

LONG GetWindowLong(HWND hwnd, int32_t index) {
    // Keeps only the low 32 bits, so a pointer stored as user data has to be read with
    // GetWindowLongPtr.
    return LONG(GetWindowLongPtr(hwnd, index));
}

LONG SetWindowLong(HWND hwnd, int32_t index, LONG value) {
    // Styles are 32-bit patterns: keep them unsigned on the way to the pointer-sized value.
    bool isStyle = index == GWL_STYLE || index == GWL_EXSTYLE;
    intptr_t wide = isStyle ? intptr_t(uint32_t(value)) : intptr_t(value);
    return LONG(SetWindowLongPtr(hwnd, index, wide));
}

int32_t GetDlgCtrlID(HWND hwnd) {
    return int32_t(GetWindowLongPtr(hwnd, GWLP_ID));
}

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!IsWindow(hwnd)) return 0;
    TCwpStruct sent{lParam, wParam, message, hwnd};
    // Hooks run before the procedure and see a copy of the arguments: changes they make to it
    // don't reach the procedure. If a hook destroys the window, the lookup in CallWindowProcOf
    // fails and the answer is 0.
    detail::CallHookChain(WH_CALLWNDPROC, HC_ACTION, True, reinterpret_cast<LPARAM>(&sent));
    return detail::CallWindowProcOf(hwnd, message, wParam, lParam);
}

namespace detail {

LRESULT CallWindowProcOf(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    TWindowEntry* e = FindWindowEntry(hwnd);
    if (!e) return 0;
    // The procedure is read from the entry for each message, so one replaced during a message
    // takes effect with the next.
    return CallWindowProc(e->Proc, hwnd, message, wParam, lParam);
}

} // namespace detail

LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    TWindowEntry* e = FindWindowEntry(hwnd);
    if (!e) return 0;
    switch (message) {
    case WM_NCCREATE:
        return True;
    case WM_NCCALCSIZE: {
        auto* rect = reinterpret_cast<TRect*>(lParam);
        // The rectangle comes in as the window's and goes out as the client's, changed in place.
        if (rect) *rect = detail::DefaultClientArea(e->Style, e->ExStyle, *rect);
        return 0;
    }
    case WM_SETTEXT: {
        const char* text = reinterpret_cast<const char*>(lParam);
        e->Text = text ? text : "";
        return True;
    }
    case WM_GETTEXT:
        // WPARAM is signed, so a negative size is raised to 0 before the cast to size_t.
        return LRESULT(
            CopyToBuffer(reinterpret_cast<char*>(lParam), size_t(std::max<WPARAM>(wParam, 0)), e->Text));
    case WM_GETTEXTLENGTH:
        return LRESULT(e->Text.size());
    case WM_CLOSE:
        // The entry may be gone after this call, so it must not be touched again.
        DestroyWindow(hwnd);
        return 0;
    case WM_MOUSEWHEEL:
        // A parent that also leaves the message to DefWindowProc passes it on in turn, so it
        // climbs until a procedure handles it or a top-level window answers 0.
        return e->Parent ? SendMessage(e->Parent, message, wParam, lParam) : 0;
    case WM_PAINT:
        ValidateRect(hwnd, nullptr);
        return 0;
    default:
        return 0;
    }
}

} // namespace win
