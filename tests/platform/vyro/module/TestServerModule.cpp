/*
 * Creates and hands out reference-counted interfaces: the exported factory builds the module, the
 * module builds documents and keeps a reference to each, and launch requests go on to
 * RunTestProcess. Getters that return an object add a reference for the caller, who must release
 * it. A null output pointer makes them do nothing.
 */
#include "TestServerModule.h"

#include "TestDocument.h"
#include "TestProcesses.h"
#include "platform/win/AsciiCase.h"
#include "platform/win/Export.h"

#include <algorithm>

namespace vyrotest {

void TTestServerModule::CreateDocument(const char* kind, const char* fileName,
                                       host::IServerDocument** document) {
    if (!document) return;
    *document = nullptr;
    if (!kind || !win::EqualsNoCase(kind, "VYROTEST")) return;
    auto created = win::CreateInterfaced<TTestDocument>(this, fileName ? fileName : "");
    // The list takes a reference of its own, while Detach below passes the other one to the
    // caller, so the document lives until both have let go.
    Documents_.emplace_back(created);
    *document = created.Detach();
}

void TTestServerModule::DestroyDocument(host::IServerDocument* document) {
    // Drops just the module's reference; a pointer that is not in the list changes nothing.
    std::erase_if(Documents_, [&](const auto& held) { return held.get() == document; });
}

void TTestServerModule::GetClient(host::IClient** client) {
    if (!client) return;
    if (Client_) Client_->AddRef();
    *client = Client_;
}

void TTestServerModule::GetCommandLauncher(host::ICommandLauncher** launcher) {
    if (!launcher) return;
    AddRef();
    *launcher = this;
}

void TTestServerModule::GetDocument(int32_t index, host::IServerDocument** document) {
    if (!document) return;
    bool valid = index >= 0 && size_t(index) < Documents_.size();
    *document = valid ? Documents_[size_t(index)].get() : nullptr;
    if (*document) (*document)->AddRef();
}

void TTestServerModule::GetProcessControl(host::IProcessControl** control) {
    if (control) *control = nullptr;
}

void TTestServerModule::GetModuleView(int32_t, win::IUnknown** view) {
    if (view) *view = nullptr;
}

int32_t TTestServerModule::LaunchCommand(const char* processName, char* parameters, int32_t,
                                         win::IUnknown* context) {
    return RunTestProcess(*this, processName ? processName : "", parameters, context);
}

} // namespace vyrotest

MODULE_EXPORT void ServerFactory(host::IServerModule** module, host::IClient* client) {
    if (!module) return;
    auto created = win::CreateInterfaced<vyrotest::TTestServerModule>(client);
    // On entry the caller's variable must hold null or a counted interface, because an old value
    // is released before it is replaced.
    if (*module) (*module)->Release();
    *module = created.Detach();
}
