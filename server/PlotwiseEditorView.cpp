/*
 * Turns the document's view notifications into calls on the platform's GUI, which is fetched
 * afresh for each one. Without a client or its GUI the request is dropped quietly.
 */
#include "server/PlotwiseEditorView.h"

#include "host/HostClient.h"
#include "platform/win/Window.h"
#include "sdk/Notifications.h"

namespace plotwise {

namespace {

win::TInterfacePtr<host::IClientGUI> ClientGUI() {
    win::TInterfacePtr<host::IClientGUI> gui;
    if (auto client = host::GetClient()) client->GetClientGUI(gui.OutParam());
    return gui;
}

// The rectangle is the form's whole window in screen coordinates, and it is set before
// transparency starts.
void GoTransparent(ui::TCustomForm& form) {
    auto gui = ClientGUI();
    if (!gui) return;
    win::TRect screenRect{};
    win::GetWindowRect(form.Handle(), &screenRect);
    gui->SetTransparencyRect(screenRect);
    gui->StartTransparency();
}

void StopTransparent() {
    if (auto gui = ClientGUI()) gui->StopTransparency();
}

} // namespace

// The form is made without an owner component; the unique_ptr hands its ownership to the base
// view.
TPlotwiseEditorView::TPlotwiseEditorView(host::IServerDocument* document)
    : TImplementing(false, kEditorViewName, document, std::make_unique<TPlotwiseEditorForm>(nullptr)) {}

void TPlotwiseEditorView::ReceiveNotification(host::INotification* notification) {
    auto notice =
        win::TInterfacePtr<host::INotification>(notification).Query<host::IViewNotification_NoParameter>();
    // A notification without the parameterless view interface is not for this view.
    if (!notice) return;
    switch (notice->GetCode()) {
    case host::kViewNotificationGoTransparent:
        GoTransparent(*Form());
        break;
    case host::kViewNotificationStopTransparent:
        StopTransparent();
        break;
    default:
        break;
    }
}

} // namespace plotwise
