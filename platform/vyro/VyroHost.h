#pragma once
// One session of the host: its windows, status bar, shortcuts, servers and documents, and
// the client interfaces it hands to the servers. The session log records every call the
// servers make of the host. One session runs per process at a time.
#include "platform/vyro/DocumentWorkspace.h"
#include "platform/vyro/HostWindows.h"
#include "platform/vyro/HotKeys.h"
#include "platform/vyro/ServerTable.h"
#include "platform/vyro/SessionLog.h"
#include "platform/vyro/StatusBar.h"
#include "platform/win/DebugOutput.h"
#include "platform/win/InterfacePtr.h"
#include "sdk/ClientInterfaces.h"

#include <ostream>
#include <string>
#include <string_view>

namespace vyro {

class TVyroClient;
class TVyroClientGUI;

// The buffer size the host hands a process it launches itself.
inline constexpr int32_t kLaunchParametersSize = 255;
// The host's own server: its processes are served by the host.
inline constexpr const char* kClientServerName = "CLIENT";

class TVyroHost {
public:
    // progressOut: the terminal to draw progress on, or nullptr.
    explicit TVyroHost(std::ostream* progressOut = nullptr);
    ~TVyroHost();
    TVyroHost(const TVyroHost&) = delete;
    TVyroHost& operator=(const TVyroHost&) = delete;

    // The session of this process, for the functions the executable exports; nullptr when none.
    static TVyroHost* Current();

    TSessionLog& Log() { return Log_; }
    TStatusBar& StatusBar() { return StatusBar_; }
    THotKeys& HotKeys() { return HotKeys_; }
    const THostWindows& Windows() const { return Windows_; }
    TServerTable& Servers() { return Servers_; }
    TDocumentWorkspace& Documents() { return Documents_; }
    host::IClient* Client() const;
    host::IClientGUI* ClientGUI() const;

    bool StartServer(std::string_view serverName);
    // A "TEXT" document is the host's own; any other kind is created by the server of that
    // name and loaded. Empty when the document cannot be made or loaded; why then says why
    // when the host knows it. A file that is not there to be read whole (win::ReadRefusal)
    // is refused before any server sees it.
    win::TInterfacePtr<host::IServerDocument> OpenDocument(std::string_view kind, std::string_view fileName,
                                                           std::string* why = nullptr);
    // "SERVER:Process": the server is started when it does not run, and its launcher runs the
    // process. True when the launcher answers non-zero.
    bool LaunchProcess(std::string_view processName, char* parameters, int32_t parametersSize,
                       host::IServerDocumentView* view);
    void BroadcastNotification(host::INotification* notification);
    // What the platform does between a user's actions: the queued messages are handled, then
    // every running server idles.
    void RunIdle();
    // The module file of the process's server; empty when it does not run.
    std::string ProcessServerFileName(std::string_view processName) const;

private:
    win::TInterfacePtr<host::IServerDocument> CreateDocument(std::string_view kind, std::string_view fileName,
                                                             std::string& why);
    int32_t LaunchCommand(std::string_view server, std::string_view process, char* parameters,
                          host::IServerDocumentView* view);
    int32_t LaunchOwnProcess(std::string_view process);

    TSessionLog Log_;
    win::TDebugOutputWatcher PreviousWatcher_;
    TStatusBar StatusBar_;
    THotKeys HotKeys_;
    win::TInterfacePtr<TVyroClient> Client_;
    win::TInterfacePtr<TVyroClientGUI> ClientGUI_;
    THostWindows Windows_;
    TServerTable Servers_;
    TDocumentWorkspace Documents_;
};

} // namespace vyro
