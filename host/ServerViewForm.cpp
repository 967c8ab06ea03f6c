/*
 * Turns key presses that reach a form's own window into platform shortcuts: the window claims all
 * keys, then passes each key-down on instead of handling it.
 */
#include "host/ServerViewForm.h"

#include "host/HostClient.h"
#include "host/HostUtilities.h"
#include "platform/win/Messages.h"

namespace host {

void OfferKeyToPlatform(uint16_t key) {
    auto client = GetClient();
    if (!client) return;
    win::TInterfacePtr<IClientGUI> gui;
    client->GetClientGUI(gui.OutParam());
    if (!gui) return;
    // The client collects strokes, and the shortcut is launched only when this one is accepted.
    if (gui->AddKeyStroke(key, win::ToBool(IsAltDown()), win::ToBool(IsShiftDown()),
                          win::ToBool(IsControlDown())))
        gui->LaunchCurrentHotkey();
}

void TServerViewForm::WndProc(ui::TMessage& message) {
    switch (message.Msg) {
    case win::WM_GETDLGCODE:
        // Without these flags, dialog navigation could take Tab and the arrows before they arrive
        // as key-downs.
        message.Result = win::DLGC_WANTARROWS | win::DLGC_WANTTAB | win::DLGC_WANTALLKEYS;
        return;
    case win::WM_KEYDOWN:
    case win::WM_SYSKEYDOWN:
        OfferKeyToPlatform(static_cast<uint16_t>(message.WParam));
        message.Result = 0;
        return;
    default:
        TFormWithHelp::WndProc(message);
    }
}

} // namespace host
