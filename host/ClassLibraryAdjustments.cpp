#include "host/ClassLibraryAdjustments.h"

#include "host/ServerDialog.h"
#include "platform/ui/MessageDialog.h"

#include <optional>

namespace host {
namespace {

std::optional<ui::TMessageDialogHook>& PreviousMessageHook() {
    static std::optional<ui::TMessageDialogHook> previous;
    return previous;
}

void CenterMessageBox(ui::TMessageForm& box) {
    CenterFormOnActiveMonitor(box);
    // Shown where it now is, without the class library placing it again.
    box.SetPosition(ui::poDesigned);
}

} // namespace

void InstallClassLibraryAdjustments() {
    if (PreviousMessageHook()) return;
    PreviousMessageHook() = ui::SetMessageDialogHook(CenterMessageBox);
}

void RemoveClassLibraryAdjustments() {
    if (!PreviousMessageHook()) return;
    ui::SetMessageDialogHook(std::move(*PreviousMessageHook()));
    PreviousMessageHook().reset();
}

} // namespace host
