// The platform's entry into the plug-in: it binds the engine's commands, makes the server
// module, hands it to the platform and starts the engine.
#include "binding/DllApi.h"
#include "platform/ui/Application.h"
#include "platform/win/Export.h"
#include "server/ErrorReport.h"
#include "server/PlotwiseServerModule.h"

namespace plotwise {

MODULE_EXPORT void ServerFactory(host::IServerModule** module, host::IClient* client) {
    // Without a client (or a place for the module) nothing is bound and no module is made.
    if (module == nullptr || client == nullptr) return;
    try {
        DllApi::BindDllApi();
        auto created = win::CreateInterfaced<TPLOTWISEServerModule>(client);
        host::IServerModule* previous = *module;
        *module = win::TInterfacePtr<host::IServerModule>(created->AsServerModule()).Detach();
        if (previous) previous->Release();
        // From here on the plug-in's forms and dialogs belong to the platform's application window.
        ui::ApplicationInstance().SetHandle(client->GetApplicationHandle());
        DllApi::InitServer();
    } catch (...) {
        ReportCaughtException();
    }
}

} // namespace plotwise
