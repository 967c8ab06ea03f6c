#pragma once
// The base of a server module: the documents it made (holding a reference on each), its
// command launcher and process-depth counter, and the process-wide recent filter
// expressions. Build with win::CreateInterfaced: the start-up that calls the virtual
// CreateCommandLauncher and RegisterCommands runs once the module is complete.
#include "host/CommandLauncher.h"
#include "host/ProcessControl.h"
#include "host/RecentExpressionList.h"
#include "platform/win/InterfacedObject.h"
#include "sdk/ClientInterfaces.h"

#include <memory>
#include <string>
#include <vector>

namespace host {

class TServerModule : public win::TImplementing<win::TInterfacedObject, IServerModule> {
public:
    TServerModule(IClient* client, std::string moduleName);
    ~TServerModule() override;
    void AfterConstruction() override;

    IServerModule* AsServerModule() { return this; }
    TCommandLauncher* CommandLauncher() const { return CommandLauncher_.get(); }

    // Posts WM_USER to the application window while messages wait, then runs one idle step
    // of the application.
    void ApplicationIdle() override;
    void ReceiveNotification(INotification*) override {}
    // NewDocument's document, listed; nil and nothing listed for a kind the module does not make.
    void CreateDocument(const char* kind, const char* fileName, IServerDocument** document) override;
    void DestroyDocument(IServerDocument* document) override;
    void GetClient(IClient** client) override;
    void GetCommandLauncher(ICommandLauncher** launcher) override;
    int32_t GetDocumentCount() override { return static_cast<int32_t>(Documents_.size()); }
    // Nil for an index outside the list.
    void GetDocument(int32_t index, IServerDocument** document) override;
    win::HMODULE GetModuleHandle() override;
    const char* GetModuleName() override { return ModuleName_.c_str(); }
    void GetProcessControl(IProcessControl** control) override;
    int32_t GetModuleViewCount() override { return static_cast<int32_t>(ModuleViews_.size()); }
    void GetModuleView(int32_t index, win::IUnknown** view) override;
    win::BOOL GetCapabilityFlag() override { return win::False; }

protected:
    // The document of that kind, or none.
    virtual win::TInterfacePtr<IServerDocument> NewDocument(const std::string& kind,
                                                            const std::string& fileName) = 0;
    virtual void RegisterCommands() {}
    virtual std::unique_ptr<TCommandLauncher> CreateCommandLauncher();

private:
    IClient* Client_; // no reference: the platform keeps it
    std::string ModuleName_;
    std::vector<win::TInterfacePtr<IServerDocument>> Documents_;
    std::vector<win::TInterfacePtr<win::IUnknown>> ModuleViews_;
    std::unique_ptr<TCommandLauncher> CommandLauncher_;
    std::unique_ptr<TProcessControl> ProcessControl_;
    std::unique_ptr<TRecentExpressionList> RecentExpressions_;
};

// The recent filter expressions of the module of this library; null while there is none.
TRecentExpressionList* GetRecentExpressionList();

} // namespace host
