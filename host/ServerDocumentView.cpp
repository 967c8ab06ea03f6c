/*
 * Keeps a view's link to its document as a plain pointer that is cleared once that document goes,
 * so every answer also covers the ownerless case.
 */
#include "host/ServerDocumentView.h"

#include "host/FormWithHelp.h"

namespace host {

TServerDocumentView::TServerDocumentView(bool isPanel, std::string viewName, IServerDocument* ownerDocument,
                                         std::unique_ptr<ui::TCustomForm> form)
    : TAbstractServerViewOf(isPanel, std::move(viewName), std::move(form)), OwnerDocument_(ownerDocument) {
    if (auto* withHelp = dynamic_cast<TFormWithHelp*>(Form())) withHelp->SetHelpEnabled(isPanel);
}

const char* TServerDocumentView::GetKind() {
    return OwnerDocument_ ? OwnerDocument_->GetKind() : "";
}

// The caller gets a reference of its own to release, or null when there is no owner.
void TServerDocumentView::GetOwnerDocument(IServerDocument** document) {
    *document = win::TInterfacePtr<IServerDocument>(OwnerDocument_).Detach();
}

void TServerDocumentView::OwnerDocumentDestroyed(IServerDocument* document) {
    // A notice about some other document leaves the link as it is.
    if (OwnerDocument_ == document) OwnerDocument_ = nullptr;
}

} // namespace host
