/*
 * Has the platform open and show the file, then looks the board up by the same name buffer that
 * was used to open it.
 */
#include "server/OpenPCBBoard.h"

#include "host/HostClient.h"
#include "host/pcb/PcbProcs.h"
#include "platform/win/Buffer.h"

#include <string>

namespace plotwise {

namespace {
constexpr const char* kPcbDocumentKind = "PCB";
}

int32_t OpenPCBBoard(std::string_view fileName) {
    char name[win::kTextBufferSize];
    win::CopyToBuffer(name, sizeof name, fileName);
    win::TInterfacePtr<host::IClient> client = host::GetClient();
    if (!client) return 0;
    win::TInterfacePtr<host::IServerDocument> document;
    client->OpenDocument(kPcbDocumentKind, name, document.OutParam());
    if (!document) return 0;
    client->ShowDocument(document.get());
    // Has to precede the lookup below, which goes through the entries bound here.
    host::BindPcbApi();
    return host::PcbApi_GetBoardHandleFromFullFileName(name);
}

} // namespace plotwise
