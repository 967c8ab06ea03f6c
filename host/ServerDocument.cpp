/*
 * Keeps a document's name, state and views, and hands out interface pointers through out
 * parameters. AfterConstruction is a second building step that fills the view list; lookups and
 * notices walk that list in the order of adding. Renaming tells the client's listeners, while
 * destruction tells the views that implement the link.
 */
#include "host/ServerDocument.h"

#include "host/HostClient.h"
#include "platform/win/AsciiCase.h"
#include "sdk/Notifications.h"

namespace host {
namespace {

// Names with this extension are the platform's temporary files: renames to or from them
// are not announced.
constexpr std::string_view kTemporaryExtension = ".$$$";

std::string_view Extension(std::string_view fileName) {
    // A separator found last means that the dot belongs to a folder: "a.b\c" has no extension,
    // "a.b\c.$$$" has ".$$$".
    size_t dot = fileName.find_last_of(".\\/");
    return dot == std::string_view::npos || fileName[dot] != '.' ? std::string_view() : fileName.substr(dot);
}

bool IsTemporaryName(std::string_view fileName) {
    return win::EqualsNoCase(Extension(fileName), kTemporaryExtension);
}

// The copy takes a reference and Detach passes it to the caller, who must release it.
template <class I> void Hand(const win::TInterfacePtr<I>& from, I** to) {
    *to = win::TInterfacePtr<I>(from).Detach();
}

} // namespace

TServerDocument::TServerDocument(IServerModule* serverModule, std::string kind, std::string fileName)
    : ServerModule_(serverModule), Kind_(std::move(kind)), FileName_(std::move(fileName)) {}

TServerDocument::~TServerDocument() {
    // Runs while the views are still held; their references go afterwards, with the member list.
    for (const auto& view : Views_)
        if (auto* link = dynamic_cast<TOwnerDocumentLink*>(view.get()))
            link->OwnerDocumentDestroyed(AsDocument());
}

void TServerDocument::AfterConstruction() {
    // CreateViews is pure virtual here, and the constructor could not reach a derived version.
    CreateViews();
}

void TServerDocument::AddView(IServerDocumentView* view) {
    Views_.emplace_back(view);
}

void TServerDocument::SetModified(win::BOOL value) {
    // Compares truth, not value: a nonzero number over an earlier nonzero one leaves the stored
    // one.
    if ((value != 0) != (Modified_ != 0)) Modified_ = value;
}

const char* TServerDocument::SetFileName(const char* newName) {
    // The old name stays in a member because the returned pointer refers to it, until the next
    // rename. The new name is in place before the broadcast, so listeners that ask get it.
    PreviousFileName_ = std::move(FileName_);
    FileName_ = newName ? newName : "";
    if (!IsTemporaryName(PreviousFileName_) && !IsTemporaryName(FileName_)) {
        if (auto client = GetClient()) {
            auto notice = win::CreateInterfaced<TDocumentNotification>(kDocumentNotificationRenamed,
                                                                       AsDocument(), PreviousFileName_);
            client->BroadcastNotification(notice.get());
        }
    }
    return PreviousFileName_.c_str();
}

void TServerDocument::GetServerModule(IServerModule** module) {
    Hand(ServerModule_, module);
}

void TServerDocument::GetView(int32_t index, IServerDocumentView** view) {
    *view = nullptr;
    if (index >= 0 && index < GetViewCount()) Hand(Views_[index], view);
}

void TServerDocument::FindView(const char* viewName, IServerDocumentView** view) {
    *view = nullptr;
    std::string_view name = viewName ? viewName : "";
    for (const auto& candidate : Views_) {
        const char* candidateName = candidate->GetViewName();
        if (win::EqualsNoCase(candidateName ? candidateName : "", name)) return Hand(candidate, view);
    }
}

void TServerDocument::NotifyViews(INotification* notification) {
    for (const auto& view : Views_) view->ReceiveNotification(notification);
}

} // namespace host
