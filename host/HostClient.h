#pragma once
// The one client and the one server module of this module, and helpers on the client. Both
// slots hold no reference: the platform keeps the client alive, and the server module
// empties its slot when it goes.
#include "platform/win/InterfacePtr.h"
#include "sdk/ClientInterfaces.h"

namespace host {

// Each answers a reference of its own, empty when the slot is.
win::TInterfacePtr<IClient> GetClient();
void SetClient(IClient* client);
win::TInterfacePtr<IServerModule> GetServerModule();
void SetServerModule(IServerModule* module);
// Empties the server-module slot only while it holds that module.
void ClearServerModuleSlot(IServerModule* module);

// The view the platform works in; empty without a client or a view.
win::TInterfacePtr<IServerDocumentView> GetCurrentView();
// Launches "SERVER:Process" through the client's process launcher; false without a client,
// without a launcher, or when the launcher refuses.
bool RunProcess(const char* processName, char* parameters, int32_t parametersSize, IServerDocumentView* view);
// 0 without a client.
win::HWND GetMainWindowHandle();

} // namespace host
