#pragma once
// The CAM editor as a view of its document ("Plotwise"): it owns the editor form, answers the
// engine's three handles and turns the platform's panels transparent around the engine window
// when the document asks for it.
#include "host/ServerDocumentView.h"
#include "server/PlotwiseEditorForm.h"
#include "server/PlotwiseInterfaces.h"

namespace plotwise {

inline constexpr const char* kEditorViewName = "Plotwise";

class TPlotwiseEditorView : public win::TImplementing<host::TServerDocumentView, IPlotwiseEditorView> {
public:
    explicit TPlotwiseEditorView(host::IServerDocument* document);

    int32_t EngineWindowHandle() override { return EditorForm().EngineWindowHandle(); }
    int32_t EngineDocumentHandle() override { return EditorForm().EngineDocumentHandle(); }
    int32_t EngineViewHandle() override { return EditorForm().EngineViewHandle(); }

    // Code 0 makes the platform's panels transparent around the form, code 1 ends it; every
    // other notification is ignored.
    void ReceiveNotification(host::INotification* notification) override;

private:
    TPlotwiseEditorForm& EditorForm() { return static_cast<TPlotwiseEditorForm&>(*Form()); }
};

} // namespace plotwise
