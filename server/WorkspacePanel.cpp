#include "server/WorkspacePanel.h"

namespace {

TWorkspacePanelMaker RegisteredMaker = nullptr;

} // namespace

void RegisterWorkspacePanel(TWorkspacePanelMaker maker) {
    RegisteredMaker = maker;
}

TWorkspacePanelForm MakeWorkspacePanel() {
    return RegisteredMaker ? RegisteredMaker() : TWorkspacePanelForm{};
}
