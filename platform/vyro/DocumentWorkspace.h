#pragma once
// The documents open in the session, in the order they were opened. Showing a document gives
// it a frame window inside the main window and attaches its views there (panels go to the
// panel dock); the view in use is the first view, not a panel, of the document shown last.
// Closing detaches the views and hands the document back to its server module (a "TEXT" document has none).
#include "platform/vyro/SessionLog.h"
#include "platform/win/InterfacePtr.h"
#include "sdk/ClientInterfaces.h"

#include <string_view>
#include <vector>

namespace vyro {

class TDocumentWorkspace {
public:
    TDocumentWorkspace(TSessionLog& log, win::HWND mainWindow, win::HWND panelDock);
    ~TDocumentWorkspace();
    TDocumentWorkspace(const TDocumentWorkspace&) = delete;
    TDocumentWorkspace& operator=(const TDocumentWorkspace&) = delete;

    void Add(host::IServerDocument* document);
    // A document not open here yet is taken in first. False for no document.
    bool Show(host::IServerDocument* document);
    // Also a document never open here goes back to its server. False for no document.
    bool Close(host::IServerDocument* document);
    void CloseAll();

    // The document of that kind opened last, or nullptr.
    host::IServerDocument* FindByKind(std::string_view kind) const;
    // The view in use (no reference added), or nullptr.
    host::IServerDocumentView* CurrentView() const;

private:
    struct TOpenDocument {
        win::TInterfacePtr<host::IServerDocument> Document;
        win::HWND Frame = 0;
        uint64_t ShownAt = 0; // 0 while not shown
    };
    std::vector<TOpenDocument>::iterator Find(host::IServerDocument* document);
    void AttachViews(TOpenDocument& open);
    void DetachViews(TOpenDocument& open);

    TSessionLog& Log_;
    win::HWND MainWindow_;
    win::HWND PanelDock_;
    std::vector<TOpenDocument> Open_;
    uint64_t ShowCount_ = 0;
};

// "KIND" "file name" of a document, as the session log names it.
std::string DocumentTitle(host::IServerDocument* document);

} // namespace vyro
