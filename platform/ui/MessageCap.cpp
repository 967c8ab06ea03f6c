/*
 * Names the window and message behind a full queue and aborts, but just when the environment
 * variable asks for it; otherwise it returns and the caller carries on.
 */
#include "platform/ui/MessageCap.h"

#include "platform/ui/WinControl.h"
#include "platform/win/Messages.h"
#include "platform/win/Window.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace ui {
namespace {

// The messages the queue makes by itself are the ones that can storm; others go by number.
std::string MessageName(win::UINT message) {
    switch (message) {
    case win::WM_PAINT:
        return "WM_PAINT";
    case win::WM_TIMER:
        return "WM_TIMER";
    case win::WM_NULL:
        return "WM_NULL";
    default:
        break;
    }
    char number[16];
    // Four digits is a minimum; even eight fit the buffer with prefix and terminator.
    std::snprintf(number, sizeof number, "0x%04X", unsigned(message));
    return number;
}

std::string WindowName(win::HWND hwnd) {
    std::string name =
        "window " + std::to_string(uintptr_t(hwnd)) + " (class " + win::GetWindowClassName(hwnd);
    // A window that belongs to no control is named by handle and class alone.
    if (TWinControl* control = TWinControl::FindControl(hwnd))
        name += ", control " + control->ClassName() + " \"" + control->Name() + "\"";
    return name + ")";
}

} // namespace

void MessageCapReached(const win::TMsg& last) {
    const char* fail = std::getenv("VYRO_FAIL_ON_MESSAGE_CAP");
    if (!fail || !*fail) return;
    std::fprintf(stderr, "ProcessMessages: message cap reached; %s keeps sending %s\n",
                 WindowName(last.hwnd).c_str(), MessageName(last.message).c_str());
    // Abort doesn't flush streams, so the report relies on stderr being unbuffered.
    std::abort();
}

} // namespace ui
