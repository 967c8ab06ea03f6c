#include "host/ClassLibraryAdjustments.h"

#include "host/ServerDialog.h"
#include "platform/ui/MessageDialog.h"

namespace host {
namespace {

// Whether this module's hook is the one installed. Both libraries carry this code and may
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

} // namespace

void InstallClassLibraryAdjustments() {
    if (InstalledHere()) return;
    ui::TMessageDialogHook previous = ui::SetMessageDialogHook(CenterMessageBox);
    if (previous) {
        // Another module's hook is in place: leave it there.
        ui::SetMessageDialogHook(std::move(previous));
        return;
    }
    InstalledHere() = true;
}

void RemoveClassLibraryAdjustments() {
    if (!InstalledHere()) return;
    ui::SetMessageDialogHook(nullptr);
    InstalledHere() = false;
}

} // namespace host
