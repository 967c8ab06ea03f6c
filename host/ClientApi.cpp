/*
 * Looks up the host executable's exported functions by name, keeps the pointers in two module-wide
 * tables, and wraps each in a function that tests its pointer before calling. StartClientBinding
 * fills both tables first, because fetching the client already goes through one of them, and
 * installs the dialog adjustments last. The three path wrappers share one helper that turns a C
 * buffer into a string.
 */
#include "host/ClientApi.h"

#include "host/ClassLibraryAdjustments.h"
#include "host/HostClient.h"
#include "platform/win/Buffer.h"
#include "platform/win/Modules.h"

#include <vector>

namespace host {
namespace {

struct TClientFunctions {
    TClientAPI_GetClientInterface GetClientInterface = nullptr;
    TClientAPI_ExistSpecific ExistSpecific = nullptr;
    TClientAPI_ExtractFileDirFromPath ExtractFileDirFromPath = nullptr;
    TClientAPI_ExtractFileNameFromPath ExtractFileNameFromPath = nullptr;
    TClientAPI_ExtractFileExtFromPath ExtractFileExtFromPath = nullptr;
};

struct TVfsFunctions {
    TVFSAPI_VFS_FindFirst FindFirst = nullptr;
};

// This module's own tables: each module that carries the binding has its copy.
TClientFunctions ClientFunctions;
TVfsFunctions VfsFunctions;

// The cast gives the exported address whatever type the table field has, so that type must match
// the export's real signature; nothing here checks it. A name that is not found stores null over
// an earlier pointer.
template <class F> void Bind(F& pointer, win::HMODULE module, std::string_view name) {
    pointer = reinterpret_cast<F>(win::GetProcAddress(module, name));
}

template <class F> void ExtractPath(F function, const std::string& path, std::string& text) {
    text.clear();
    if (!function) return;
    // The function is told no buffer size, so it must keep within kClientPathBufferSize by itself.
    // The zero fill makes the text empty if it writes nothing.
    std::vector<char> buffer(kClientPathBufferSize, '\0');
    function(path.c_str(), buffer.data());
    text = win::BufferText(buffer.data(), buffer.size());
}

} // namespace

void BindClientApi(win::HMODULE module) {
    Bind(ClientFunctions.GetClientInterface, module, "ClientAPI_GetClientInterface");
    Bind(ClientFunctions.ExistSpecific, module, "ClientAPI_ExistSpecific");
    Bind(ClientFunctions.ExtractFileDirFromPath, module, "ClientAPI_ExtractFileDirFromPath");
    Bind(ClientFunctions.ExtractFileNameFromPath, module, "ClientAPI_ExtractFileNameFromPath");
    Bind(ClientFunctions.ExtractFileExtFromPath, module, "ClientAPI_ExtractFileExtFromPath");
}

void BindVFSAPI(win::HMODULE module) {
    if (module == 0) return;
    Bind(VfsFunctions.FindFirst, module, "VFSAPI_VFS_FindFirst");
}

// Assigning a fresh table nulls its pointer, so VFSAPI_VFS_FindFirst answers -1 until the next
// binding.
void UnbindVFSAPI() {
    VfsFunctions = TVfsFunctions{};
}

void ClientAPI_GetClientInterface(win::TInterfacePtr<IClient>& client) {
    if (ClientFunctions.GetClientInterface) ClientFunctions.GetClientInterface(client.OutParam());
}

bool ClientAPI_ExistSpecific(const std::string& fileName) {
    return ClientFunctions.ExistSpecific && ClientFunctions.ExistSpecific(fileName.c_str()) != 0;
}

void ClientAPI_ExtractFileDirFromPath(const std::string& path, std::string& text) {
    ExtractPath(ClientFunctions.ExtractFileDirFromPath, path, text);
}

void ClientAPI_ExtractFileExtFromPath(const std::string& path, std::string& text) {
    ExtractPath(ClientFunctions.ExtractFileExtFromPath, path, text);
}

void ClientAPI_ExtractFileNameFromPath(const std::string& path, std::string& text) {
    ExtractPath(ClientFunctions.ExtractFileNameFromPath, path, text);
}

int32_t VFSAPI_VFS_FindFirst(const std::string& path, int32_t attributeMask, TVfsSearchRec& record) {
    if (!VfsFunctions.FindFirst) return -1;
    return VfsFunctions.FindFirst(path.c_str(), attributeMask, &record);
}

void StartClientBinding() {
    win::HMODULE executable = win::GetModuleHandle("");
    BindClientApi(executable);
    BindVFSAPI(executable);
    // Starts out null, so without the export SetClient receives null.
    win::TInterfacePtr<IClient> client;
    ClientAPI_GetClientInterface(client);
    SetClient(client.get());
    InstallClassLibraryAdjustments();
}

void FinishClientBinding() {
    RemoveClassLibraryAdjustments();
    UnbindVFSAPI();
}

} // namespace host
