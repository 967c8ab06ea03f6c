/*
 * Supplies the base server module with its document factory, its command launcher and its command
 * registration.
 */
#include "server/PlotwiseServerModule.h"

#include "platform/win/AsciiCase.h"
#include "server/CAMCommandLauncher.h"
#include "server/CommandTable.h"
#include "server/PlotwiseDocument.h"

namespace plotwise {

TPLOTWISEServerModule::TPLOTWISEServerModule(host::IClient* client)
    : TServerModule(client, kPlotwiseServerName) {}

win::TInterfacePtr<host::IServerDocument> TPLOTWISEServerModule::NewDocument(const std::string& kind,
                                                                             const std::string& fileName) {
    if (!win::EqualsNoCase(kind, kPlotwiseServerName)) return {};
    // The kind is passed on in the caller's spelling, so "plotwise" is accepted and reaches the
    // document as written.
    auto document = win::CreateInterfaced<TPlotwiseDocument>(AsServerModule(), kind, fileName);
    return win::TInterfacePtr<host::IServerDocument>(document->AsDocument());
}

void TPLOTWISEServerModule::RegisterCommands() {
    // The launcher is dereferenced untested, so it must exist before registration runs.
    RegisterPlotwiseCommands(*CommandLauncher());
}

std::unique_ptr<host::TCommandLauncher> TPLOTWISEServerModule::CreateCommandLauncher() {
    return std::make_unique<TCAMCommandLauncher>();
}

} // namespace plotwise
