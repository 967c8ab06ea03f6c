#pragma once
// The host's servers by name. A server is a module in the executable's folder (never
// anywhere else) whose export ServerFactory hands back its IServerModule. Servers are known
// by name from the start ("PLOTWISE", "PCB") or registered later; each is loaded and started
// on demand, once, and stays running until the table stops them all. Names are compared
// without regard to case.
#include "platform/vyro/SessionLog.h"
#include "platform/win/AsciiCase.h"
#include "platform/win/InterfacePtr.h"
#include "sdk/ClientInterfaces.h"

#include <map>
#include <string>
#include <string_view>

namespace vyro {

// The server module's entry point: stores its module in the caller's variable (releasing
// what was there) for the given client.
using TServerFactory = void (*)(host::IServerModule** module, host::IClient* client);
inline constexpr const char* kServerFactoryName = "ServerFactory";

class TServerTable {
public:
    explicit TServerTable(TSessionLog& log);
    ~TServerTable();
    TServerTable(const TServerTable&) = delete;
    TServerTable& operator=(const TServerTable&) = delete;

    // Makes a server known by the file name of its module ("Plotwise.dll"), a name without a
    // folder; false when the name has one.
    bool Register(std::string_view serverName, std::string_view moduleFile);
    // Loads and starts the server unless it runs; true when it runs afterwards.
    bool Start(std::string_view serverName, host::IClient* client);
    // The running server's module (no reference added), or nullptr.
    host::IServerModule* Find(std::string_view serverName) const;
    // The module file of a running server as it is on disk; empty otherwise.
    std::string ModuleFileName(std::string_view serverName) const;
    // Sends the notification to every running server.
    void Broadcast(host::INotification* notification);
    void Idle();
    // Releases every server module, then its library.
    void StopAll();

private:
    struct TServer {
        std::string ModuleFile;
        win::HMODULE Library = 0;
        win::TInterfacePtr<host::IServerModule> Module;
    };
    bool Load(TServer& server, host::IClient* client);

    TSessionLog& Log_;
    std::map<std::string, TServer, win::LessNoCase> Servers_;
};

} // namespace vyro
