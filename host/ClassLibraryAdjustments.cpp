#include "host/ClassLibraryAdjustments.h"

#include "host/ServerDialog.h"
#include "platform/ui/MessageDialog.h"

namespace host {
namespace {

bool& MessageHookInstalled() {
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
    if (MessageHookInstalled()) return;
    ui::TMessageDialogHook previous = ui::SetMessageDialogHook(CenterMessageBox);
    // Both libraries carry this code; the hook of the one that came first stays, so no hook
    // ever points into a library that has been unloaded.
    if (previous) {
        ui::SetMessageDialogHook(std::move(previous));
        return;
    }
    MessageHookInstalled() = true;
}

void RemoveClassLibraryAdjustments() {
    if (!MessageHookInstalled()) return;
    ui::SetMessageDialogHook({});
    MessageHookInstalled() = false;
}

} // namespace host
