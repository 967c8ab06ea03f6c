/*
 * Shows a text in the host's message box with fixed caption, icon and button.
 */
#include "dialogs/core/library/InformationMessage.h"

#include "host/HostMessageForm.h"

namespace dialogs {

void ShowInformationMessage(const std::string& Text) {
    host::HostMessageDlg(Text, kInformationCaption, ui::mtInformation, ui::TMsgDlgButtons{ui::mbOK});
}

} // namespace dialogs
