#include "host/ClassLibraryAdjustments.h"

#include "host/ActiveMonitor.h"
#include "host/ServerDialog.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageDialog.h"
#include "platform/win/Window.h"
#include "platform/win/WindowStyles.h"

#include <optional>

namespace host {
namespace {

constexpr int32_t kFileDialogVerticalDivisor = 3;

// Whether this module's hooks are the ones installed. Both libraries carry this code and may
// unload in any order, so a module never keeps another module's hook (its code may be gone by
// the time it would be put back): the first module installs, and only it removes.
bool& InstalledHere() {
    static bool installed = false;
    return installed;
}

void CenterMessageBox(ui::TMessageForm& box) {
    CenterFormOnActiveMonitor(box);
    // Shown where it now is, without the class library placing it again.
    box.SetPosition(ui::poDesigned);
}

// The monitor the user worked on when the file dialog started, before its window existed.
std::optional<win::TRect>& FileDialogMonitor() {
    static std::optional<win::TRect> monitor;
    return monitor;
}

void RememberFileDialogMonitor(ui::TOpenDialog&) {
    FileDialogMonitor() = ActiveMonitorRect();
}

void PlaceFileDialog(ui::TOpenDialog&, win::HWND window) {
    win::TRect bounds{};
    if (!FileDialogMonitor() || !win::GetWindowRect(window, &bounds)) return;
    win::TPoint place =
        PlaceOnMonitor(*FileDialogMonitor(), bounds.Width(), bounds.Height(), kFileDialogVerticalDivisor);
    win::SetWindowPos(window, 0, place.X, place.Y, 0, 0,
                      win::SWP_NOSIZE | win::SWP_NOZORDER | win::SWP_NOACTIVATE);
}

} // namespace

void InstallClassLibraryAdjustments() {
    if (InstalledHere()) return;
    ui::TMessageDialogHook previous = ui::SetMessageDialogHook(CenterMessageBox);
    if (previous) {
        // Another module's hooks are in place: leave them there.
        ui::SetMessageDialogHook(std::move(previous));
        return;
    }
    ui::SetFileDialogHook({RememberFileDialogMonitor, PlaceFileDialog});
    InstalledHere() = true;
}

void RemoveClassLibraryAdjustments() {
    if (!InstalledHere()) return;
    ui::SetMessageDialogHook(nullptr);
    ui::SetFileDialogHook({});
    InstalledHere() = false;
}

} // namespace host
