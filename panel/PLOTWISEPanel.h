#pragma once
// The CAM document's docked workspace panel, as much of it as the document needs: a form shown
// in the panel view, handed the document's information once the document has its views.
#include "host/ServerViewForm.h"

class IPlotwiseDocumentInterface;

inline constexpr const char* kPanelViewName = "PlotwisePanel";

class TPLOTWISEPanel : public host::TServerViewForm {
public:
    explicit TPLOTWISEPanel(ui::TComponent* owner) : TServerViewForm(owner) {}

    void SetDocumentInfo(IPlotwiseDocumentInterface* documentInfo) { DocumentInfo_ = documentInfo; }
    IPlotwiseDocumentInterface* DocumentInfo() const { return DocumentInfo_; }

private:
    IPlotwiseDocumentInterface* DocumentInfo_ = nullptr; // no reference: the document owns the panel
};
