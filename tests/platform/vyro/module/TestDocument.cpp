/*
 * Implements the test server's document and its single view. The document makes the view in
 * AfterConstruction and holds a counted reference to it; the view points back uncounted, and the
 * document's destructor cuts that link. The window is made at the first attach to a holder and
 * then moved between parents, until the view's destructor destroys it.
 */
#include "TestDocument.h"

#include "platform/win/FileSystem.h"
#include "platform/win/Window.h"

#include <cstring>
#include <utility>

namespace vyrotest {

TTestView::~TTestView() {
    win::DestroyWindow(Window_);
}

// The window outlives a detach, so a later attach only changes its parent. Without a holder
// nothing happens.
void TTestView::AttachToHolder() {
    if (!Holder_) return;
    if (Window_ == 0) {
        win::TCreateParams params;
        params.ClassName = "TTestViewForm";
        params.Style = win::WS_CHILD;
        params.Parent = Holder_->GetParentWindowHandle();
        Window_ = win::CreateWindowEx(params);
    } else {
        win::SetParent(Window_, Holder_->GetParentWindowHandle());
    }
}

void TTestView::DetachFromHolder() {
    win::SetParent(Window_, 0);
}

void TTestView::GetBounds(int32_t& left, int32_t& top, int32_t& width, int32_t& height) {
    win::TRect r{};
    win::GetWindowBounds(Window_, &r);
    left = r.Left, top = r.Top, width = r.Width(), height = r.Height();
}

void TTestView::Hide() {
    win::ShowWindow(Window_, win::SW_HIDE);
}

void TTestView::Show() {
    win::ShowWindow(Window_, win::SW_SHOW);
}

void TTestView::GetOwnerDocument(host::IServerDocument** document) {
    if (!document) return;
    // The caller receives a counted reference of its own; after Orphan the answer is null.
    if (Document_) Document_->AddRef();
    *document = Document_;
}

TTestDocument::TTestDocument(host::IServerModule* module, std::string fileName)
    : Module_(module), FileName_(std::move(fileName)) {}

TTestDocument::~TTestDocument() {
    // The host may still hold the view.
    View_->Orphan();
}

void TTestDocument::AfterConstruction() {
    View_ = win::CreateInterfaced<TTestView>(*this);
}

// A file named "*.bad" is one this server cannot load.
win::BOOL TTestDocument::DoFileLoad() {
    return win::ToBool(win::FileExists(FileName_) && !FileName_.ends_with(".bad"));
}

// The old name is kept in a member so that the returned pointer stays valid until the next call.
// Null becomes an empty name.
const char* TTestDocument::SetFileName(const char* newName) {
    PreviousFileName_ = std::exchange(FileName_, newName ? newName : "");
    return PreviousFileName_.c_str();
}

void TTestDocument::GetServerModule(host::IServerModule** module) {
    if (!module) return;
    Module_->AddRef();
    *module = Module_;
}

void TTestDocument::GetView(int32_t index, host::IServerDocumentView** view) {
    if (!view) return;
    *view = index == 0 ? View_.get() : nullptr;
    if (*view) (*view)->AddRef();
}

void TTestDocument::FindView(const char* viewName, host::IServerDocumentView** view) {
    // A name other than the view's own, or null, becomes index -1, for which GetView writes null.
    GetView(viewName && std::strcmp(viewName, View_->GetViewName()) == 0 ? 0 : -1, view);
}

} // namespace vyrotest
