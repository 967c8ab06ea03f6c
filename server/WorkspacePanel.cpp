/*
 * Stores one panel maker for MakeWorkspacePanel to call; a later registration replaces it, and
 * null clears it.
 */
#include "server/WorkspacePanel.h"

namespace plotwise {

namespace {

TWorkspacePanelMaker RegisteredMaker = nullptr;

} // namespace

void RegisterWorkspacePanel(TWorkspacePanelMaker maker) {
    RegisteredMaker = maker;
}

TWorkspacePanelForm MakeWorkspacePanel() {
    return RegisteredMaker ? RegisteredMaker() : TWorkspacePanelForm{};
}

} // namespace plotwise
