/*
 * Keeps the list of open documents and moves each through being added, shown and closed. The first
 * Show creates the frame and attaches the views; later ones only renew ShownAt, from which
 * CurrentView finds the document in use. Close undoes this in reverse, taking the entry off the
 * list before it calls the server. The log is held by reference and the destructor still writes to
 * it through CloseAll, so it must outlive the workspace.
 */
#include "platform/vyro/DocumentWorkspace.h"

#include "platform/vyro/FormHolder.h"
#include "platform/win/AsciiCase.h"
#include "platform/win/Window.h"

#include <algorithm>

namespace vyro {
namespace {

win::HWND CreateFrame(win::HWND mainWindow, std::string_view caption) {
    win::TCreateParams params;
    params.ClassName = "TVyroDocumentFrame";
    params.Text = std::string(caption);
    params.Style = win::WS_CHILD | win::WS_VISIBLE;
    params.Parent = mainWindow;
    // A client rectangle starts at 0, 0, so it serves directly as the bounds of a child that fills
    // the main window.
    win::GetClientRect(mainWindow, &params.Bounds);
    return win::CreateWindowEx(params);
}

// The count is read once before the loop, and an index that yields no view is skipped.
template <class Visit> void ForEachView(host::IServerDocument* document, Visit visit) {
    for (int32_t i = 0, count = document->GetViewCount(); i < count; ++i) {
        win::TInterfacePtr<host::IServerDocumentView> view;
        document->GetView(i, view.OutParam());
        if (view) visit(view.get());
    }
}

} // namespace

std::string DocumentTitle(host::IServerDocument* document) {
    return Quoted(document->GetKind()) + " " + Quoted(document->GetFileName());
}

TDocumentWorkspace::TDocumentWorkspace(TSessionLog& log, win::HWND mainWindow, win::HWND panelDock)
    : Log_(log), MainWindow_(mainWindow), PanelDock_(panelDock) {}

TDocumentWorkspace::~TDocumentWorkspace() {
    CloseAll();
}

void TDocumentWorkspace::Add(host::IServerDocument* document) {
    // A document already in the list is not entered twice, so Add can be repeated.
    if (document && Find(document) == Open_.end()) Open_.push_back({win::TInterfacePtr(document)});
}

bool TDocumentWorkspace::Show(host::IServerDocument* document) {
    if (document == nullptr) return false;
    // A server may make a document of another server itself and hand it over to be shown.
    Add(document);
    auto it = Find(document);
    // A frame of 0 marks a document not shown before; testing it keeps the views from being
    // attached a second time.
    if (it->Frame == 0) {
        it->Frame = CreateFrame(MainWindow_, document->GetFileName());
        AttachViews(*it);
    }
    // Counting starts at 1, which leaves 0 for "not shown". If A, B and A again are shown, A has 3
    // and B has 2, so A is in use.
    it->ShownAt = ++ShowCount_;
    Log_.Add("ShowDocument " + DocumentTitle(document) + " views " +
             std::to_string(document->GetViewCount()));
    return true;
}

bool TDocumentWorkspace::Close(host::IServerDocument* document) {
    if (document == nullptr) return false;
    // Held here until its server has let it go, whether or not it was open here.
    win::TInterfacePtr<host::IServerDocument> held(document);
    Log_.Add("CloseDocument " + DocumentTitle(document));
    if (auto it = Find(document); it != Open_.end()) {
        // Out of the list first, so nothing the server does while closing sees it open.
        TOpenDocument open = std::move(*it);
        Open_.erase(it);
        // The views have to leave their holders while the frame, the parent window of their forms,
        // still exists.
        DetachViews(open);
        win::DestroyWindow(open.Frame);
    }
    win::TInterfacePtr<host::IServerModule> module;
    document->GetServerModule(module.OutParam());
    if (module) module->DestroyDocument(document);
    return true;
}

// Closes the newest document first. Each Close removes its entry from the list, which is what ends
// the loop.
void TDocumentWorkspace::CloseAll() {
    while (!Open_.empty()) Close(Open_.back().Document.get());
}

// Searches from the back, where the newest entries are. The case of the kind does not matter, and
// showing a document does not change its place.
host::IServerDocument* TDocumentWorkspace::FindByKind(std::string_view kind) const {
    for (auto it = Open_.rbegin(); it != Open_.rend(); ++it)
        if (win::EqualsNoCase(it->Document->GetKind(), kind)) return it->Document.get();
    return nullptr;
}

host::IServerDocumentView* TDocumentWorkspace::CurrentView() const {
    auto latest = std::max_element(Open_.begin(), Open_.end(),
                                   [](const auto& a, const auto& b) { return a.ShownAt < b.ShownAt; });
    // The maximum is 0 when documents are open but none has been shown.
    if (latest == Open_.end() || latest->ShownAt == 0) return nullptr;
    host::IServerDocumentView* current = nullptr;
    ForEachView(latest->Document.get(), [&](host::IServerDocumentView* view) {
        // Only the latest document is searched: if it has nothing but panels, the result is null
        // and no earlier document steps in.
        if (current == nullptr && !view->GetIsPanel()) current = view;
    });
    // The view stays alive while its document holds it.
    return current;
}

std::vector<TDocumentWorkspace::TOpenDocument>::iterator
TDocumentWorkspace::Find(host::IServerDocument* document) {
    return std::find_if(Open_.begin(), Open_.end(),
                        [&](const auto& open) { return open.Document.get() == document; });
}

void TDocumentWorkspace::AttachViews(TOpenDocument& open) {
    // Panels first: the form shown last is the active one, and that must be the view in use,
    // so the user works in the document's own view.
    for (const bool panels : {true, false})
        ForEachView(open.Document.get(), [&](host::IServerDocumentView* view) {
            // Each of the two passes skips the views of the other sort, so every view is attached
            // once.
            if ((view->GetIsPanel() != 0) != panels) return;
            auto holder = win::CreateInterfaced<TFormHolder>(panels ? PanelDock_ : open.Frame);
            view->SetHolder(holder.get());
            view->AttachToHolder();
            view->Show();
            Log_.Add("AttachView " + Quoted(view->GetKind()) + " " + Quoted(view->GetViewName()));
        });
}

void TDocumentWorkspace::DetachViews(TOpenDocument& open) {
    // Without a frame the views were never attached, so there is nothing to undo.
    if (open.Frame == 0) return;
    ForEachView(open.Document.get(), [&](host::IServerDocumentView* view) {
        view->Hide();
        view->DetachFromHolder();
        view->SetHolder(nullptr);
    });
}

} // namespace vyro
