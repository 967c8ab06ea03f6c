/*
 * Watches the messages sent to other controls and repaints the transparent edits they may have
 * drawn over. Registering the first edit sets the hook and unregistering the last takes it off; in
 * between, the hook finds the control behind a watched message and compares its window with those
 * of the listed edits. The list holds plain pointers, so an edit must unregister before it is
 * destroyed.
 */
#include "dialogs/core/controls/XPEditRegistry.h"

#include "dialogs/core/controls/CustomXPEdit.h"
#include "platform/win/Hooks.h"
#include "platform/win/Messages.h"
#include "platform/win/Window.h"

#include <algorithm>
#include <vector>

namespace dialogs {
namespace {

// Both bounds are exclusive: 48628 is 0xBDF4, so 0xBDF3 is the last value that passes.
constexpr win::UINT kFirstNotificationAfter = 0xBC00;
constexpr win::UINT kNotificationsBefore = 48628;

struct TXPEditList {
    std::vector<TCustomXPEdit*> Edits;
    win::HHOOK Hook = 0;
};

TXPEditList& Registry() {
    static TXPEditList list;
    return list;
}

bool Watched(win::UINT message) {
    return message == win::WM_PAINT || message == win::WM_SIZE ||
           (message > kFirstNotificationAfter && message < kNotificationsBefore);
}

// Edges that merely touch do not count: spans 0 to 10 and 10 to 20 are apart.
bool Overlap(win::HWND a, win::HWND b) {
    win::TRect ra{}, rb{};
    if (!win::GetWindowRect(a, &ra) || !win::GetWindowRect(b, &rb)) return false;
    return ra.Left < rb.Right && rb.Left < ra.Right && ra.Top < rb.Bottom && rb.Top < ra.Bottom;
}

void InvalidateEditsUnder(ui::TWinControl& sender) {
    // An edit shares its own owner and overlaps itself, so without this test painting a
    // transparent edit would invalidate it again and again.
    if (dynamic_cast<TCustomXPEdit*>(&sender)) return;
    // A copy: invalidating may create or free nothing, but stay safe against re-entry.
    const std::vector<TCustomXPEdit*> edits = Registry().Edits;
    for (TCustomXPEdit* edit : edits) {
        if (!edit->Transparent() || !edit->HandleAllocated()) continue;
        const bool related = sender.Owner() == edit->Owner() || &sender == edit->Owner();
        if (related && sender.HandleAllocated() && Overlap(sender.Handle(), edit->Handle()))
            edit->Invalidate();
    }
}

win::LRESULT WatchSentMessages(int32_t code, win::WPARAM wParam, win::LPARAM lParam) {
    const auto* sent = reinterpret_cast<const win::TCwpStruct*>(lParam);
    if (code == win::HC_ACTION && sent && Watched(sent->message))
        if (ui::TWinControl* sender = ui::TWinControl::FindControl(sent->hwnd)) InvalidateEditsUnder(*sender);
    return win::CallNextHookEx(Registry().Hook, code, wParam, lParam);
}

} // namespace

void RegisterXPEdit(TCustomXPEdit& edit) {
    TXPEditList& list = Registry();
    if (list.Edits.empty()) list.Hook = win::SetWindowsHookEx(win::WH_CALLWNDPROC, WatchSentMessages);
    list.Edits.push_back(&edit);
}

void UnregisterXPEdit(TCustomXPEdit& edit) {
    TXPEditList& list = Registry();
    std::erase(list.Edits, &edit);
    if (list.Edits.empty() && list.Hook != 0) {
        win::UnhookWindowsHookEx(list.Hook);
        list.Hook = 0;
    }
}

} // namespace dialogs
