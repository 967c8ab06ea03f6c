#pragma once
// The docked workspace panel as a CAM document sees it. The panel implements this and registers
// how one is made when the module loads, so the server stands on none of the panel's code;
// while no panel is registered, a document makes none.
#include "platform/ui/Form.h"

#include <memory>

namespace plotwise {

class IPlotwiseDocumentInterface;

inline constexpr const char* kPanelViewName = "PlotwisePanel";

class IWorkspacePanel {
public:
    // True when info differs from the one held; the document owns the panel, so no reference
    // is kept.
    virtual bool SetDocumentInfo(IPlotwiseDocumentInterface* info) = 0;
    virtual IPlotwiseDocumentInterface* GetDocumentInfo() const = 0;
    virtual void RebuildLayerTree() = 0;
    virtual bool IsMacroRecording() const = 0;

protected:
    ~IWorkspacePanel() = default;
};

// A new panel: the form its view holds, and the panel that form is.
struct TWorkspacePanelForm {
    std::unique_ptr<ui::TCustomForm> Form;
    IWorkspacePanel* Panel = nullptr;
};

using TWorkspacePanelMaker = TWorkspacePanelForm (*)();

void RegisterWorkspacePanel(TWorkspacePanelMaker maker);
// An empty form while no panel is registered.
TWorkspacePanelForm MakeWorkspacePanel();

} // namespace plotwise
