/*
 * Runs the life of a server module: AfterConstruction publishes it in process-wide slots and
 * builds its helpers, and the destructor takes both down again. In between, the platform asks it
 * for documents, views and helpers by pointer or index. Objects handed out carry a reference for
 * the caller, while the module's own lists and members keep theirs.
 */
#include "host/ServerModule.h"

#include "host/HostClient.h"
#include "platform/ui/Application.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Messages.h"
#include "platform/win/Modules.h"

#include <algorithm>

namespace host {
namespace {

TRecentExpressionList* RecentExpressionSlot = nullptr;

// The temporary pointer takes a reference and Detach passes it to the caller without releasing it,
// so the source keeps its own.
template <class I> void Hand(I* from, I** to) {
    *to = win::TInterfacePtr<I>(from).Detach();
}

} // namespace

TRecentExpressionList* GetRecentExpressionList() {
    return RecentExpressionSlot;
}

TServerModule::TServerModule(IClient* client, std::string moduleName)
    : Client_(client), ModuleName_(std::move(moduleName)) {}

// The client and module slots are filled before the virtual calls, so an override can already use
// them. RegisterCommands also finds the launcher and the process control in place, but the recent
// list is made after it.
void TServerModule::AfterConstruction() {
    SetClient(Client_);
    SetServerModule(AsServerModule());
    CommandLauncher_ = CreateCommandLauncher();
    ProcessControl_ = std::make_unique<TProcessControl>();
    RegisterCommands();
    RecentExpressions_ = std::make_unique<TRecentExpressionList>();
    RecentExpressionSlot = RecentExpressions_.get();
}

TServerModule::~TServerModule() {
    // A newer module (a second ServerFactory call) may own the slots by now: empty them only
    // while they still hold this module's values, so the newer one keeps working.
    if (RecentExpressionSlot == RecentExpressions_.get()) RecentExpressionSlot = nullptr;
    // Its slot no longer points here, so GetRecentExpressionList cannot return a freed list. The
    // module's own slot is cleared last, after the views and documents have been released.
    RecentExpressions_.reset();
    ModuleViews_.clear();
    CommandLauncher_.reset();
    Documents_.clear();
    ProcessControl_.reset();
    ClearServerModuleSlot(AsServerModule());
}

std::unique_ptr<TCommandLauncher> TServerModule::CreateCommandLauncher() {
    return std::make_unique<TCommandLauncher>();
}

void TServerModule::CreateDocument(const char* kind, const char* fileName, IServerDocument** document) {
    // Null strings become empty ones, because building a std::string from null is undefined.
    win::TInterfacePtr<IServerDocument> made = NewDocument(kind ? kind : "", fileName ? fileName : "");
    // The list takes a second reference; the one in made goes to the caller below.
    if (made) Documents_.push_back(made);
    *document = made.Detach();
}

void TServerModule::DestroyDocument(IServerDocument* document) {
    auto found = std::find_if(Documents_.begin(), Documents_.end(),
                              [document](const auto& listed) { return listed.get() == document; });
    // Only the list's reference is dropped, so a document held elsewhere lives on. Later documents
    // move down one index, and an unlisted pointer changes nothing.
    if (found != Documents_.end()) Documents_.erase(found);
}

void TServerModule::GetClient(IClient** client) {
    Hand(Client_, client);
}

void TServerModule::GetCommandLauncher(ICommandLauncher** launcher) {
    Hand<ICommandLauncher>(CommandLauncher_.get(), launcher);
}

void TServerModule::GetDocument(int32_t index, IServerDocument** document) {
    *document = nullptr;
    if (index >= 0 && index < GetDocumentCount()) Hand(Documents_[index].get(), document);
}

win::HMODULE TServerModule::GetModuleHandle() {
    // This code is linked into the plug-in, so its address names the plug-in's module.
    return win::ModuleFromAddress(reinterpret_cast<const void*>(&GetRecentExpressionList));
}

void TServerModule::GetProcessControl(IProcessControl** control) {
    Hand<IProcessControl>(ProcessControl_.get(), control);
}

void TServerModule::GetModuleView(int32_t index, win::IUnknown** view) {
    *view = nullptr;
    if (index >= 0 && index < GetModuleViewCount()) Hand(ModuleViews_[index].get(), view);
}

void TServerModule::ApplicationIdle() {
    win::TMsg waiting;
    if (win::PeekMessage(&waiting, 0, 0, 0, win::PM_NOREMOVE))
        win::PostMessage(ui::Application->Handle(), win::WM_USER, 0, 0);
    ui::Application->Idle();
}

} // namespace host
