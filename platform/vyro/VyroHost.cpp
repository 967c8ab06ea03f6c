/*
 * Runs one session and connects the servers to its documents, messages and log. Opening a document
 * and launching a process both start the named server on demand and then look it up in the server
 * table, so the lookup must follow a successful start. Outcomes are logged under the name of the
 * call. The destructor takes the session down in a fixed order: documents, servers, client
 * interfaces, then the debug watcher.
 */
#include "platform/vyro/VyroHost.h"

#include "platform/vyro/TextDocument.h"
#include "platform/vyro/VyroClient.h"
#include "platform/vyro/VyroClientGUI.h"
#include "platform/win/AsciiCase.h"
#include "platform/win/Buffer.h"
#include "platform/win/DebugOutput.h"
#include "platform/win/FileSystem.h"
#include "platform/win/MessageQueue.h"

namespace vyro {
namespace {

// Set by the constructor; the destructor clears it only if it still points at that host.
TVyroHost* CurrentHost = nullptr;
// The limit for one RunIdle call. It is tested before PeekMessage, so a message beyond it stays
// queued for the next call.
constexpr int kMessagesPerIdle = 10000;

// The host's own processes ("CLIENT:...").
constexpr std::string_view kOwnProcesses[] = {"HelpAbout"};

// Both views point into the caller's text and are valid only as long as that text is.
struct TProcessName {
    std::string_view Server;
    std::string_view Process;
};

// Splits at the first colon: "PCB:Zoom:In" gives "PCB" and "Zoom:In". Without a colon the whole
// text is the server and the process is empty, which LaunchCommand answers with 0.
TProcessName SplitProcessName(std::string_view name) {
    size_t colon = name.find(':');
    if (colon == std::string_view::npos) return {name, {}};
    return {name.substr(0, colon), name.substr(colon + 1)};
}

// The interfaces are tried in this order, so an object that offers several is described by the
// first match.
std::string NotificationText(host::INotification* notification) {
    win::TInterfacePtr<host::INotification> held(notification);
    if (auto document = held.Query<host::IDocumentNotification>())
        return "document " + std::to_string(document->GetCode()) + " " + Quoted(document->GetFileName());
    if (auto view = held.Query<host::IViewNotification>()) return "view " + std::to_string(view->GetCode());
    if (auto plain = held.Query<host::IViewNotification_NoParameter>())
        return "view " + std::to_string(plain->GetCode());
    return "other";
}

} // namespace

// Members are built in the order the class declares them, not the order written here: Log_ must
// come before the members that take it, and Windows_ before Documents_, which takes its handles.
// The two client objects receive a host that is still being built, and their constructors only
// store its address.
TVyroHost::TVyroHost(std::ostream* progressOut)
    : StatusBar_(Log_, progressOut), Client_(win::CreateInterfaced<TVyroClient>(*this)),
      ClientGUI_(win::CreateInterfaced<TVyroClientGUI>(*this)), Servers_(Log_),
      Documents_(Log_, Windows_.Main(), Windows_.PanelDock()) {
    CurrentHost = this;
    // The host watches its modules' notes, as a debugger would, and keeps them in the log.
    PreviousWatcher_ = win::SetDebugOutputWatcher(
        [this](std::string_view text) { Log_.Add("DebugOutput " + Quoted(text)); });
}

TVyroHost::~TVyroHost() {
    Documents_.CloseAll();
    Servers_.StopAll();
    // A server may still hold the client: from now on it answers as if nothing were there.
    Client_->EndSession();
    ClientGUI_->EndSession();
    if (CurrentHost == this) CurrentHost = nullptr;
    // The watcher set by the constructor captures this, so it must be replaced before Log_ is
    // destroyed.
    win::SetDebugOutputWatcher(std::move(PreviousWatcher_));
}

TVyroHost* TVyroHost::Current() {
    return CurrentHost;
}

host::IClient* TVyroHost::Client() const {
    return Client_.get();
}

host::IClientGUI* TVyroHost::ClientGUI() const {
    return ClientGUI_.get();
}

bool TVyroHost::StartServer(std::string_view serverName) {
    return Servers_.Start(serverName, Client_.get());
}

// Logs one of three outcomes: "opened", "refused: " with the reason, or "none" when no reason is
// known, as when a server's document fails to load. Only an opened document joins the workspace.
win::TInterfacePtr<host::IServerDocument>
TVyroHost::OpenDocument(std::string_view kind, std::string_view fileName, std::string* why) {
    std::string reason;
    win::TInterfacePtr<host::IServerDocument> document = CreateDocument(kind, fileName, reason);
    Log_.Add("OpenDocument " + Quoted(kind) + " " + Quoted(fileName) + " -> " +
             (document         ? "opened"
              : reason.empty() ? "none"
                               : "refused: " + reason));
    // Overwritten on each call, so a reason from an earlier call does not linger.
    if (why) *why = reason;
    if (document) Documents_.Add(document.get());
    return document;
}

win::TInterfacePtr<host::IServerDocument>
TVyroHost::CreateDocument(std::string_view kind, std::string_view fileName, std::string& why) {
    if (std::optional<std::string> refusal = win::ReadRefusal(fileName)) {
        why = std::move(*refusal);
        return nullptr;
    }
    if (win::EqualsNoCase(kind, kTextDocumentKind)) {
        auto text = win::CreateInterfaced<TTextDocument>(fileName);
        return text->Load(why) ? win::TInterfacePtr<host::IServerDocument>(text) : nullptr;
    }
    // A server serves the documents of the kind that is its name.
    if (kind.empty() || !StartServer(kind)) return nullptr;
    host::IServerModule* module = Servers_.Find(kind);
    win::TInterfacePtr<host::IServerDocument> document;
    // A string_view need not end in a zero, so the names are copied into strings for the C-style
    // interface.
    module->CreateDocument(std::string(kind).c_str(), std::string(fileName).c_str(), document.OutParam());
    // A document that does not load goes back to the module that made it while the pointer still
    // holds it; only then is the pointer emptied.
    if (document && !document->DoFileLoad()) {
        module->DestroyDocument(document.get());
        document.Reset();
    }
    return document;
}

bool TVyroHost::LaunchProcess(std::string_view processName, char* parameters, int32_t parametersSize,
                              host::IServerDocumentView* view) {
    // Copied before the launch, because the process gets the same writable buffer and may change
    // it. The log thus shows what was passed in. A negative size counts as 0 and gives an empty
    // text.
    std::string given(win::BufferText(parameters, parametersSize > 0 ? size_t(parametersSize) : 0));
    TProcessName name = SplitProcessName(processName);
    int32_t result = win::EqualsNoCase(name.Server, kClientServerName)
                         ? LaunchOwnProcess(name.Process)
                         : LaunchCommand(name.Server, name.Process, parameters, view);
    // Added after the launch returns, so lines logged by the server during the call stand above
    // this one.
    Log_.Add("LaunchProcess " + Quoted(processName) + " " + Quoted(given) + " -> " + std::to_string(result));
    return result != 0;
}

int32_t TVyroHost::LaunchCommand(std::string_view server, std::string_view process, char* parameters,
                                 host::IServerDocumentView* view) {
    // The process is checked first, so a name such as "PCB:" does not start the server.
    if (process.empty() || !StartServer(server)) return 0;
    win::TInterfacePtr<host::ICommandLauncher> launcher;
    Servers_.Find(server)->GetCommandLauncher(launcher.OutParam());
    if (!launcher) return 0;
    // Gives the launcher a writable empty string in place of a null pointer.
    char empty[1] = {'\0'};
    return launcher->LaunchCommand(std::string(process).c_str(), parameters ? parameters : empty, 0, view);
}

// Only recognises the name and launches nothing: "CLIENT:helpabout" answers 1, an unknown name 0.
int32_t TVyroHost::LaunchOwnProcess(std::string_view process) {
    for (std::string_view own : kOwnProcesses)
        if (win::EqualsNoCase(own, process)) return 1;
    return 0;
}

void TVyroHost::BroadcastNotification(host::INotification* notification) {
    // Logged before the servers are told, so what they log in response follows it.
    Log_.Add("BroadcastNotification " + NotificationText(notification));
    Servers_.Broadcast(notification);
}

void TVyroHost::RunIdle() {
    win::TMsg message;
    // Bounded, so a window that keeps posting to itself cannot hold the session.
    for (int i = 0; i < kMessagesPerIdle && win::PeekMessage(&message, 0, 0, 0, win::PM_REMOVE); ++i) {
        win::TranslateMessage(&message);
        win::DispatchMessage(&message);
    }
    Servers_.Idle();
}

// Only the part before the colon counts, so "PCB:Zoom" and "PCB" give the same answer.
std::string TVyroHost::ProcessServerFileName(std::string_view processName) const {
    return Servers_.ModuleFileName(SplitProcessName(processName).Server);
}

} // namespace vyro
