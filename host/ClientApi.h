#pragma once
// The plug-in's binding of the functions the host executable exports. Each pointer is null
// while its name is not exported, and then its wrapper does nothing and answers a fixed
// result, so a module loads and runs in a process without them.
#include "platform/win/InterfacePtr.h"
#include "sdk/ClientFunctions.h"

#include <string>
#include <string_view>

namespace host {

// Looks each client function up in the module (the process's executable); binding again
// repeats the same lookups.
void BindClientApi(win::HMODULE module);
// The same for the virtual-file-system functions; a module of 0 binds nothing.
void BindVFSAPI(win::HMODULE module);
void UnbindVFSAPI();

// Unbound: the client stays as it was.
void ClientAPI_GetClientInterface(win::TInterfacePtr<IClient>& client);
// Unbound: false.
bool ClientAPI_ExistSpecific(const std::string& fileName);
// The text is emptied first; unbound it stays empty.
void ClientAPI_ExtractFileDirFromPath(const std::string& path, std::string& text);
void ClientAPI_ExtractFileExtFromPath(const std::string& path, std::string& text);
void ClientAPI_ExtractFileNameFromPath(const std::string& path, std::string& text);
// Unbound: -1.
int32_t VFSAPI_VFS_FindFirst(const std::string& path, int32_t attributeMask, TVfsSearchRec& record);

// The module's start-up step: binds both tables in the process's executable and fetches the
// client into the client slot. The finishing step clears the virtual-file-system table.
void StartClientBinding();
void FinishClientBinding();

} // namespace host
