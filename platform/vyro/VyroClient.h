/*
 * Declares the object a server holds as its way back to the host. TVyroHost creates it with its
 * own address and hands it over when a server starts, so a server's call arrives here and goes on
 * to the session through one pointer. The object is reference-counted and can outlive the host,
 * which is why the host calls EndSession while it is being destroyed.
 */
#pragma once
// The client interface the host hands to its servers, with its process launcher. The
// positions the servers call serve the session; the others answer 0. Once its session has
// ended the client answers every call as if nothing were there.
#include "platform/win/InterfacedObject.h"
#include "sdk/ClientInterfaces.h"

#include <string>

namespace vyro {

class TVyroHost;

class TVyroClient : public win::TImplementing<win::TInterfacedObject, host::IClient, host::IProcessLauncher> {
public:
    explicit TVyroClient(TVyroHost& host) : Host_(&host) {}
    // Called by the host's destructor after the documents are closed and the servers stopped; the
    // pointer would otherwise dangle in a client that a server still holds.
    void EndSession() { Host_ = nullptr; }

    void BroadcastNotification(host::INotification* notification) override;
    void CloseDocument(host::IServerDocument* document) override;
    win::HWND GetApplicationHandle() override;
    void GetCurrentView(host::IServerDocumentView** view) override;
    win::HWND GetMainWindowHandle() override;
    void GetClientGUI(host::IClientGUI** gui) override;
    void GetServerModuleByName(const char* serverName, host::IServerModule** module) override;
    void OpenDocument(const char* kind, const char* fileName, host::IServerDocument** document) override;
    win::BOOL StartServer(const char* serverName) override;
    void ShowDocument(host::IServerDocument* document) override;
    const char* GetProcessServerFileName(const char* processName) override;

    int32_t LaunchProcess(const char* processName, char* parameters, int32_t parametersSize,
                          host::IServerDocumentView* view) override;

    // The positions no server of this system calls.
    int32_t Reserved_3() override { return 0; }
    int32_t Reserved_6() override { return 0; }
    int32_t Reserved_7() override { return 0; }
    int32_t Reserved_8() override { return 0; }
    int32_t Reserved_10() override { return 0; }
    int32_t Reserved_11() override { return 0; }
    int32_t Reserved_12() override { return 0; }
    int32_t Reserved_14() override { return 0; }
    int32_t Reserved_16() override { return 0; }
    int32_t Reserved_18() override { return 0; }
    int32_t Reserved_20() override { return 0; }
    int32_t Reserved_21() override { return 0; }
    int32_t Reserved_22() override { return 0; }
    int32_t Reserved_23() override { return 0; }
    int32_t Reserved_26() override { return 0; }
    int32_t Reserved_27() override { return 0; }
    int32_t Reserved_28() override { return 0; }
    int32_t Reserved_29() override { return 0; }
    int32_t Reserved_30() override { return 0; }
    int32_t Reserved_32() override { return 0; }
    int32_t Reserved_33() override { return 0; }
    int32_t Reserved_34() override { return 0; }
    int32_t Reserved_35() override { return 0; }
    int32_t Reserved_36() override { return 0; }
    int32_t Reserved_37() override { return 0; }
    int32_t Reserved_38() override { return 0; }
    int32_t Reserved_40() override { return 0; }
    int32_t Reserved_41() override { return 0; }

private:
    // Not owned. Null after EndSession, so a method has to test it before each use of the session.
    TVyroHost* Host_;
    // A member and not a local, since the caller gets a bare const char* that must outlive the
    // call. The next answer replaces the text, so a caller that needs it longer has to copy it.
    std::string ServerFileName_; // the text GetProcessServerFileName answered last
};

} // namespace vyro
