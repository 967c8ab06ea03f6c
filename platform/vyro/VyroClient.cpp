/*
 * Passes the calls of server modules on to the host's documents, windows, servers and processes.
 * Each method tests Host_ first, so without a host the calls do nothing or return zero, an empty
 * text or no object. C texts are turned into string views on the way in, and interfaces go out
 * through the caller's variable.
 */
#include "platform/vyro/VyroClient.h"

#include "platform/vyro/HandOut.h"
#include "platform/vyro/VyroHost.h"

namespace vyro {
namespace {
// A string_view must not be built from a null pointer, so null becomes an empty text.
std::string_view TextOf(const char* text) {
    return text ? std::string_view(text) : std::string_view();
}
} // namespace

void TVyroClient::BroadcastNotification(host::INotification* notification) {
    if (Host_ && notification) Host_->BroadcastNotification(notification);
}

void TVyroClient::CloseDocument(host::IServerDocument* document) {
    if (Host_) Host_->Documents().Close(document);
}

win::HWND TVyroClient::GetApplicationHandle() {
    return Host_ ? Host_->Windows().Application() : 0;
}

void TVyroClient::GetCurrentView(host::IServerDocumentView** view) {
    HandOut(Host_ ? Host_->Documents().CurrentView() : nullptr, view);
}

win::HWND TVyroClient::GetMainWindowHandle() {
    return Host_ ? Host_->Windows().Main() : 0;
}

void TVyroClient::GetClientGUI(host::IClientGUI** gui) {
    HandOut(Host_ ? Host_->ClientGUI() : nullptr, gui);
}

void TVyroClient::GetServerModuleByName(const char* serverName, host::IServerModule** module) {
    HandOut(Host_ ? Host_->Servers().Find(TextOf(serverName)) : nullptr, module);
}

void TVyroClient::OpenDocument(const char* kind, const char* fileName, host::IServerDocument** document) {
    win::TInterfacePtr<host::IServerDocument> opened;
    if (Host_) opened = Host_->OpenDocument(TextOf(kind), TextOf(fileName));
    // Detach passes the reference on to the caller. If the caller gave no variable, opened still
    // holds it and releases it on return.
    if (document) *document = opened.Detach();
}

win::BOOL TVyroClient::StartServer(const char* serverName) {
    return win::ToBool(Host_ && Host_->StartServer(TextOf(serverName)));
}

void TVyroClient::ShowDocument(host::IServerDocument* document) {
    if (Host_) Host_->Documents().Show(document);
}

const char* TVyroClient::GetProcessServerFileName(const char* processName) {
    // Kept in a member because the caller gets a bare pointer; the next call replaces the text and
    // ends that pointer's validity.
    ServerFileName_ = Host_ ? Host_->ProcessServerFileName(TextOf(processName)) : std::string();
    return ServerFileName_.c_str();
}

int32_t TVyroClient::LaunchProcess(const char* processName, char* parameters, int32_t parametersSize,
                                   host::IServerDocumentView* view) {
    return Host_ && Host_->LaunchProcess(TextOf(processName), parameters, parametersSize, view) ? 1 : 0;
}

} // namespace vyro
