#pragma once
// The plug-in's side of one open CAM file: the platform's server document of kind "PLOTWISE".
// It holds no board data (the engine keeps all of it): it loads and saves through the engine,
// keeps the modified flag, finds the engine's handles through its editor view, relays the
// engine's transparency requests to its views and carries one operation per command.
//
// Its document handle, the id the engine and the dialogs library are given for it, names it in
// the registry of live documents from its construction to its destruction.
#include "host/ServerDocument.h"
#include "server/PlotwiseDocumentOperations.h"
#include "server/PlotwiseInterfaces.h"

#include <string>

namespace plotwise {

class TPlotwiseDocument final : public win::TImplementing<host::TServerDocument, IPlotwiseDocumentInterface>,
                                public TPlotwiseDocumentOperations {
public:
    TPlotwiseDocument(host::IServerModule* serverModule, std::string kind, std::string fileName);
    ~TPlotwiseDocument() override;

    // The live document of that handle; nullptr for any other value.
    static TPlotwiseDocument* FromHandle(int32_t handle);

    win::HRESULT QueryInterface(const win::TGUID& iid, void** object) override {
        return TImplementing::QueryInterface(iid, object);
    }
    int32_t AddRef() override { return TImplementing::AddRef(); }
    int32_t Release() override { return TImplementing::Release(); }

    win::BOOL DoFileLoad() override;
    win::BOOL DoFileSave(int32_t mode) override;
    void SetModified(win::BOOL value) override { TServerDocument::SetModified(value); }

    const char* GetFileName() override { return TServerDocument::GetFileName(); }
    std::string DocumentFileName() override {
        const char* name = GetFileName();
        return name ? name : "";
    }
    bool InfoFlag() override { return false; }
    IWorkspacePanel* GetPanel() override { return Panel_; }
    int32_t EngineWindowHandle() override;
    int32_t EngineDocumentHandle() override;
    int32_t EngineViewHandle() override;

    void FocusEditorView() override;
    int32_t DocumentHandle() override { return Handle_; }
    int32_t ExchangeScreenCursor(int32_t cursor) override;
    win::TInterfacePtr<host::IServerDocumentView> FirstView() override;

    // Every view, in list order, is told to turn the platform's panels transparent or back.
    void SendGoTransparent();
    void SendStopTransparent();

protected:
    void CreateViews() override;
    void* GetInterface(const win::TGUID& iid) override;

private:
    win::TInterfacePtr<IPlotwiseEditorView> EditorView();
    void NotifyAllViews(int32_t code);

    int32_t Handle_ = 0;
    IWorkspacePanel* Panel_ = nullptr; // owned by the view that wraps it
};

} // namespace plotwise
