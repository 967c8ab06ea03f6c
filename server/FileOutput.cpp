/*
 * Opens a named file as a platform text document and shows it, but only when the caller asks for
 * it and the current view's owner document answers to IPlotwiseDocumentInterface.
 */
#include "server/FileOutput.h"

#include "host/HostClient.h"
#include "host/HostMessageForm.h"
#include "server/PlotwiseInterfaces.h"

namespace plotwise {

namespace {

constexpr const char* kTextDocumentKind = "TEXT";
constexpr const char* kCannotOpenFile = "Could not open file.";

// Whether the platform's current view belongs to one of this plug-in's CAM documents.
bool CurrentViewIsCamDocument() {
    auto view = host::GetCurrentView();
    if (!view) return false;
    win::TInterfacePtr<host::IServerDocument> document;
    view->GetOwnerDocument(document.OutParam());
    // The interface decides, not a document kind or name.
    return static_cast<bool>(document.Query<IPlotwiseDocumentInterface>());
}

void ShowTextFile(const std::string& fileName) {
    auto client = host::GetClient();
    if (!client) return;
    win::TInterfacePtr<host::IServerDocument> document;
    client->OpenDocument(kTextDocumentKind, fileName.c_str(), document.OutParam());
    // The out pointer is the only sign of success tested here; left empty, it leads to the error
    // message.
    if (document)
        client->ShowDocument(document.get());
    else
        host::ShowErrorMessage(kCannotOpenFile);
}

} // namespace

void LoadFileOutput(const std::string& fileName, bool show) {
    if (show && CurrentViewIsCamDocument()) ShowTextFile(fileName);
}

} // namespace plotwise
