/*
 * Holds the server's state: the client given at construction, the list of live documents and a
 * count of idle calls. CreateDocument and DestroyDocument change the list, which GetDocumentCount
 * and GetDocument read by position. Process control, module views, notifications and command
 * states have stub answers.
 */
#pragma once
// The test server: serves documents of kind "VYROTEST" and launches the processes of
// TestProcesses.h. It is its own command launcher.
#include "platform/win/InterfacedObject.h"
#include "sdk/ClientInterfaces.h"

#include <string>
#include <vector>

namespace vyrotest {

class TTestServerModule
    : public win::TImplementing<win::TInterfacedObject, host::IServerModule, host::ICommandLauncher> {
public:
    explicit TTestServerModule(host::IClient* client) : Client_(client) {}

    // Returns the pointer without adding a reference, unlike GetClient, so callers must not
    // release it.
    host::IClient* Client() const { return Client_; }

    int32_t IdleCount() const { return IdleCount_; }

    void ApplicationIdle() override { ++IdleCount_; }
    void ReceiveNotification(host::INotification*) override {}
    void CreateDocument(const char* kind, const char* fileName, host::IServerDocument** document) override;
    void DestroyDocument(host::IServerDocument* document) override;
    void GetClient(host::IClient** client) override;
    void GetCommandLauncher(host::ICommandLauncher** launcher) override;
    // Positions run from 0 to this count minus 1, and they shift down when an earlier document is
    // destroyed.
    int32_t GetDocumentCount() override { return int32_t(Documents_.size()); }
    void GetDocument(int32_t index, host::IServerDocument** document) override;
    win::HMODULE GetModuleHandle() override { return 0; }
    const char* GetModuleName() override { return "VYROTEST"; }
    void GetProcessControl(host::IProcessControl** control) override;
    int32_t GetModuleViewCount() override { return 0; }
    void GetModuleView(int32_t, win::IUnknown** view) override;
    win::BOOL GetCapabilityFlag() override { return win::True; }

    int32_t LaunchCommand(const char* processName, char* parameters, int32_t,
                          win::IUnknown* context) override;
    // Leaves the three flags and both texts as the caller set them.
    void GetCommandState(const char*, const char*, win::IUnknown*, win::BOOL&, win::BOOL&, win::BOOL&, char*,
                         char*) override {}

private:
    host::IClient* Client_; // the host keeps it alive, as the platform does
    // One reference per document, in order of creation, held until DestroyDocument or the end of
    // the module.
    std::vector<win::TInterfacePtr<host::IServerDocument>> Documents_;
    int32_t IdleCount_ = 0;
};

} // namespace vyrotest
