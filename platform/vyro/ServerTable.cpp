/*
 * Keeps the servers by name and controls how long their modules stay loaded. Register only records
 * a module's file name; Start loads it on demand through Load, which asks the library's factory
 * for the module. Find, Broadcast and Idle then work on the running modules until StopAll, also
 * called by the destructor, releases them.
 */
#include "platform/vyro/ServerTable.h"

#include "platform/win/Modules.h"

namespace vyro {

TServerTable::TServerTable(TSessionLog& log) : Log_(log) {
    Register("PLOTWISE", "Plotwise.dll");
    Register("PCB", "Boardmill.dll");
}

TServerTable::~TServerTable() {
    StopAll();
}

bool TServerTable::Register(std::string_view serverName, std::string_view moduleFile) {
    if (serverName.empty() || moduleFile.empty() || moduleFile.find_first_of("\\/") != std::string_view::npos)
        return false;
    TServer& server = Servers_[std::string(serverName)];
    // The file name can be replaced only while the server is not loaded. For a running server the
    // call still returns true, but changes nothing.
    if (server.Library == 0) server.ModuleFile = std::string(moduleFile);
    return true;
}

bool TServerTable::Start(std::string_view serverName, host::IClient* client) {
    auto it = Servers_.find(serverName);
    // A server that already runs returns here without a new log line or a second call to its
    // factory.
    if (it != Servers_.end() && it->second.Module) return true;
    bool started = it != Servers_.end() && Load(it->second, client);
    Log_.Add("StartServer " + Quoted(serverName) + " -> " + (started ? "started" : "failed"));
    return started;
}

bool TServerTable::Load(TServer& server, host::IClient* client) {
    // A bare name is looked for in the executable's folder only.
    win::HMODULE library = win::LoadLibrary(server.ModuleFile);
    if (library == 0) return false;
    auto factory = reinterpret_cast<TServerFactory>(win::GetProcAddress(library, kServerFactoryName));
    win::TInterfacePtr<host::IServerModule> module;
    if (factory) factory(module.OutParam(), client);
    // This one test covers both a missing export and a factory that stored nothing. Library and
    // Module are set together only after it, so a server with a nonzero Library has a module, and
    // a failed start can be tried again.
    if (!module) {
        win::FreeLibrary(library);
        return false;
    }
    server.Library = library;
    server.Module = std::move(module);
    return true;
}

host::IServerModule* TServerTable::Find(std::string_view serverName) const {
    auto it = Servers_.find(serverName);
    return it == Servers_.end() ? nullptr : it->second.Module.get();
}

std::string TServerTable::ModuleFileName(std::string_view serverName) const {
    auto it = Servers_.find(serverName);
    return it == Servers_.end() || it->second.Library == 0 ? std::string()
                                                           : win::GetModuleFileName(it->second.Library);
}

void TServerTable::Broadcast(host::INotification* notification) {
    for (auto& [name, server] : Servers_)
        if (server.Module) server.Module->ReceiveNotification(notification);
}

void TServerTable::Idle() {
    for (auto& [name, server] : Servers_)
        if (server.Module) server.Module->ApplicationIdle();
}

void TServerTable::StopAll() {
    for (auto& [name, server] : Servers_) {
        if (server.Library == 0) continue;
        // The module's code must still be there while its last reference goes.
        server.Module.Reset();
        win::FreeLibrary(server.Library);
        // The zero marks the server as stopped, so a second StopAll skips it. The entry stays in
        // the table and can be started again.
        server.Library = 0;
        Log_.Add("StopServer " + Quoted(name));
    }
}

} // namespace vyro
