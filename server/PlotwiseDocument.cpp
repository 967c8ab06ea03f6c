/*
 * Connects the platform's document calls to the CAM engine: loading and saving pass a file name to
 * the engine, and its window, document and view handles are fetched through the editor view on
 * each call. Those handles are 0 while no editor view exists, so CreateViews adds the editor
 * before it gives the engine this document's handle. A registry shared by all documents maps that
 * handle back to the object.
 */
#include "server/PlotwiseDocument.h"

#include "binding/CAMApi.h"
#include "binding/DllApi.h"
#include "host/ClientApi.h"
#include "host/ServerDocumentView.h"
#include "platform/ui/Screen.h"
#include "platform/win/Buffer.h"
#include "sdk/Notifications.h"
#include "server/LiveDocumentRegistry.h"
#include "server/PlotwiseEditorView.h"
#include "server/WorkspacePanel.h"

#include <array>

namespace plotwise {

namespace {

// The engine's file-name buffers hold 260 characters.
constexpr size_t kEngineFileNameSize = 260;
constexpr int32_t kFileLoadMode = 1;
constexpr int32_t kFileSaveMode = 0;
// FileLoad's answer when it loaded the file and changed the data while loading.
constexpr int32_t kLoadedAndChanged = 2;

// Built on first use and shared by the constructor, the destructor and FromHandle.
TLiveDocumentRegistry<TPlotwiseDocument>& LiveDocuments() {
    static TLiveDocumentRegistry<TPlotwiseDocument> registry;
    return registry;
}

// The name in the engine's buffer; false when it does not fit, so the engine never works on a
// file other than the document's.
bool EngineFileName(const std::string& fileName, std::array<char, kEngineFileNameSize>& buffer) {
    // A name of 260 characters is refused because the terminating null needs a place; 259 still
    // fit.
    if (fileName.size() >= buffer.size()) return false;
    win::CopyToBuffer(buffer.data(), buffer.size(), fileName);
    return true;
}

} // namespace

TPlotwiseDocument::TPlotwiseDocument(host::IServerModule* serverModule, std::string kind,
                                     std::string fileName)
    : TImplementing(serverModule, std::move(kind), std::move(fileName)), Handle_(LiveDocuments().Add(this)) {}

// The registry hands back plain pointers, so without this removal FromHandle could return a
// destroyed document.
TPlotwiseDocument::~TPlotwiseDocument() {
    LiveDocuments().Remove(Handle_);
}

TPlotwiseDocument* TPlotwiseDocument::FromHandle(int32_t handle) {
    return LiveDocuments().Find(handle);
}

void* TPlotwiseDocument::GetInterface(const win::TGUID& iid) {
    // The cast matters because the result leaves as void*: it must point to the IPlotwiseCommands
    // part of the object, which need not lie at the address of this.
    if (iid == IPlotwiseCommands::IID) return static_cast<IPlotwiseCommands*>(this);
    return TImplementing::GetInterface(iid);
}

void TPlotwiseDocument::CreateViews() {
    auto editor = win::CreateInterfaced<TPlotwiseEditorView>(AsDocument());
    AddView(editor.get());
    // The panel is optional: without a form Panel_ stays null and GetPanel returns null. The panel
    // pointer is copied before the form is moved into its view, which then owns it.
    if (TWorkspacePanelForm panel = MakeWorkspacePanel(); panel.Form) {
        Panel_ = panel.Panel;
        auto panelView = win::CreateInterfaced<host::TServerDocumentView>(true, kPanelViewName, AsDocument(),
                                                                          std::move(panel.Form));
        AddView(panelView.get());
        Panel_->SetDocumentInfo(this);
    }
    // This has to follow the adding of the editor, since the engine's document is found by
    // searching the view list.
    if (const int32_t engineDocument = EngineDocumentHandle(); engineDocument != 0)
        CAMApi::CAMAPI_AssignDocumentHandle(engineDocument, Handle_);
}

// Fails for a missing file, a name too long for the engine or an answer of 0 or less. An answer of
// 2 also marks the document modified, because its data no longer matches the file.
win::BOOL TPlotwiseDocument::DoFileLoad() {
    const std::string fileName = TServerDocument::GetFileName();
    if (!host::ClientAPI_ExistSpecific(fileName)) return win::False;
    std::array<char, kEngineFileNameSize> buffer{};
    if (!EngineFileName(fileName, buffer)) return win::False;
    const int32_t loaded = DllApi::FileLoad(buffer.data(), kFileLoadMode);
    if (loaded <= 0) return win::False;
    if (loaded == kLoadedAndChanged) SetModified(win::True);
    return win::True;
}

// The platform's mode is ignored, and the engine is always given kFileSaveMode.
win::BOOL TPlotwiseDocument::DoFileSave(int32_t) {
    std::array<char, kEngineFileNameSize> buffer{};
    if (!EngineFileName(TServerDocument::GetFileName(), buffer)) return win::False;
    const bool saved = DllApi::FileSave(buffer.data(), kFileSaveMode, EngineWindowHandle()) != 0;
    // A failed save leaves the document as unsaved as it was.
    if (saved) SetModified(win::False);
    return win::ToBool(saved);
}

// Returns the first view, in list order, that answers for the editor interface, or an empty
// pointer when none does. Nothing is cached, so a change in the view list shows at the next call.
win::TInterfacePtr<IPlotwiseEditorView> TPlotwiseDocument::EditorView() {
    for (int32_t index = 0; index < GetViewCount(); ++index) {
        win::TInterfacePtr<host::IServerDocumentView> view;
        GetView(index, view.OutParam());
        if (auto editor = view.Query<IPlotwiseEditorView>()) return editor;
    }
    return {};
}

int32_t TPlotwiseDocument::EngineWindowHandle() {
    auto editor = EditorView();
    return editor ? editor->EngineWindowHandle() : 0;
}

int32_t TPlotwiseDocument::EngineDocumentHandle() {
    auto editor = EditorView();
    return editor ? editor->EngineDocumentHandle() : 0;
}

int32_t TPlotwiseDocument::EngineViewHandle() {
    auto editor = EditorView();
    return editor ? editor->EngineViewHandle() : 0;
}

void TPlotwiseDocument::FocusEditorView() {
    if (auto form = EditorView().Query<host::IExternalForm>()) form->SetFocus();
}

// Returns the cursor it replaced, so a caller can restore it by passing that value back.
int32_t TPlotwiseDocument::ExchangeScreenCursor(int32_t cursor) {
    const int32_t previous = ui::Screen->Cursor();
    ui::Screen->SetCursor(static_cast<ui::TCursor>(cursor));
    return previous;
}

// A single notification object carrying only the code goes to all the views.
void TPlotwiseDocument::NotifyAllViews(int32_t code) {
    auto notification = win::CreateInterfaced<host::TViewNotification_NoParameter>(code);
    NotifyViews(notification->AsNotification());
}

void TPlotwiseDocument::SendGoTransparent() {
    NotifyAllViews(host::kViewNotificationGoTransparent);
}

void TPlotwiseDocument::SendStopTransparent() {
    NotifyAllViews(host::kViewNotificationStopTransparent);
}

// Takes the view at index 0, which is the editor when CreateViews filled an empty list.
win::TInterfacePtr<host::IServerDocumentView> TPlotwiseDocument::FirstView() {
    win::TInterfacePtr<host::IServerDocumentView> view;
    GetView(0, view.OutParam());
    return view;
}

} // namespace plotwise
