#pragma once
// A view of a server document: an external form with the view's name, its panel flag and
// the document it belongs to. The document owns the view, so the view holds no reference on
// it; when the document goes while the platform still holds the view, the view answers from
// then on as a view without a document (no owner, an empty kind).
#include "host/ExternalForm.h"
#include "host/ServerDocument.h"

namespace host {

class TServerDocumentView : public TAbstractServerViewOf<IServerDocumentView>, public TOwnerDocumentLink {
public:
    // A form with context help has it switched on for a panel and off for any other view.
    TServerDocumentView(bool isPanel, std::string viewName, IServerDocument* ownerDocument,
                        std::unique_ptr<ui::TCustomForm> form);

    // The owner document's kind; empty without one.
    const char* GetKind() override;
    void GetOwnerDocument(IServerDocument** document) override;
    void ReceiveViewEvent() override {}

    void OwnerDocumentDestroyed(IServerDocument* document) override;

private:
    IServerDocument* OwnerDocument_; // no reference: the document owns the view
};

} // namespace host
