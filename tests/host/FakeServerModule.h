/*
 * Provides a server module with no documents, views or client behind it. Its out parameters are
 * set to null and its counts are 0, so the calling code gets defined values and has nothing to
 * release.
 */
#pragma once
// A server module for tests that only needs to answer its name.
#include "platform/win/InterfacedObject.h"
#include "sdk/ServerInterfaces.h"

#include <string>

namespace host::testing {

class TFakeServerModule : public win::TImplementing<win::TInterfacedObject, IServerModule> {
public:
    explicit TFakeServerModule(std::string name) : Name(std::move(name)) {}
    std::string Name;

    void ApplicationIdle() override {}
    void ReceiveNotification(INotification*) override {}
    // Null is written rather than leaving the parameter alone, so a caller that passes an
    // uninitialised pointer does not go on to use garbage.
    void CreateDocument(const char*, const char*, IServerDocument** document) override {
        *document = nullptr;
    }
    void DestroyDocument(IServerDocument*) override {}
    void GetClient(IClient** client) override { *client = nullptr; }
    void GetCommandLauncher(ICommandLauncher** launcher) override { *launcher = nullptr; }
    int32_t GetDocumentCount() override { return 0; }
    void GetDocument(int32_t, IServerDocument** document) override { *document = nullptr; }
    win::HMODULE GetModuleHandle() override { return 0; }
    // The pointer belongs to Name: it lasts while the module lives and Name is not changed.
    const char* GetModuleName() override { return Name.c_str(); }
    void GetProcessControl(IProcessControl** control) override { *control = nullptr; }
    int32_t GetModuleViewCount() override { return 0; }
    void GetModuleView(int32_t, win::IUnknown** view) override { *view = nullptr; }
    win::BOOL GetCapabilityFlag() override { return win::False; }
};

} // namespace host::testing
