#pragma once
// The plug-in's server module "PLOTWISE": it makes CAM documents, owns the plug-in's command
// launcher and registers the 274 processes with it. The rest is the base server module's.
#include "host/ServerModule.h"

namespace plotwise {

inline constexpr const char* kPlotwiseServerName = "PLOTWISE";

class TPLOTWISEServerModule final : public host::TServerModule {
public:
    explicit TPLOTWISEServerModule(host::IClient* client);

    win::BOOL GetCapabilityFlag() override { return win::True; }

protected:
    // A CAM document for the kind "PLOTWISE" in any case; none for any other kind.
    win::TInterfacePtr<host::IServerDocument> NewDocument(const std::string& kind,
                                                          const std::string& fileName) override;
    void RegisterCommands() override;
    std::unique_ptr<host::TCommandLauncher> CreateCommandLauncher() override;
};

} // namespace plotwise
