/*
 * Keeps two module-wide raw pointers and hands them out wrapped in interface pointers, through
 * which the helpers reach the platform. SetClient has to run before the helpers can do anything;
 * until then they return empty, false or 0.
 */
#include "host/HostClient.h"

namespace host {
namespace {

IClient* ClientSlot = nullptr;
IServerModule* ServerModuleSlot = nullptr;

} // namespace

win::TInterfacePtr<IClient> GetClient() {
    return win::TInterfacePtr<IClient>(ClientSlot);
}

void SetClient(IClient* client) {
    ClientSlot = client;
}

win::TInterfacePtr<IServerModule> GetServerModule() {
    return win::TInterfacePtr<IServerModule>(ServerModuleSlot);
}

void SetServerModule(IServerModule* module) {
    ServerModuleSlot = module;
}

void ClearServerModuleSlot(IServerModule* module) {
    // If another module has since been registered, the departing one must not wipe that entry.
    if (ServerModuleSlot == module) ServerModuleSlot = nullptr;
}

win::TInterfacePtr<IServerDocumentView> GetCurrentView() {
    win::TInterfacePtr<IServerDocumentView> view;
    if (auto client = GetClient()) client->GetCurrentView(view.OutParam());
    return view;
}

bool RunProcess(const char* processName, char* parameters, int32_t parametersSize,
                IServerDocumentView* view) {
    auto launcher = GetClient().Query<IProcessLauncher>();
    return launcher && launcher->LaunchProcess(processName, parameters, parametersSize, view) != 0;
}

win::HWND GetMainWindowHandle() {
    auto client = GetClient();
    return client ? client->GetMainWindowHandle() : 0;
}

} // namespace host
