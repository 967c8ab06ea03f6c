#include "platform/vyro/TextDocument.h"

#include "platform/vyro/HandOut.h"
#include "platform/win/AsciiCase.h"
#include "platform/win/AtomicFile.h"
#include "platform/win/Paths.h"

#include <fstream>
#include <sstream>
#include <utility>

namespace vyro {
TTextDocument::TTextDocument(std::string_view fileName) : FileName_(fileName) {}

void TTextDocument::AddView(host::IServerDocumentView* view) {
    if (view) Views_.emplace_back(view);
}

win::BOOL TTextDocument::DoFileLoad() {
    std::ifstream in(win::ResolvePath(FileName_), std::ios::binary);
    if (!in) return win::False;
    std::ostringstream text;
    text << in.rdbuf();
    Text_ = text.str();
    Modified_ = win::False;
    return win::True;
}

win::BOOL TTextDocument::DoFileSave(int32_t /*mode*/) {
    if (!win::WriteFileAtomically(win::ResolvePath(FileName_), Text_)) return win::False;
    Modified_ = win::False;
    return win::True;
}

const char* TTextDocument::SetFileName(const char* newName) {
    PreviousFileName_ = std::exchange(FileName_, newName ? newName : "");
    return PreviousFileName_.c_str();
}

void TTextDocument::GetServerModule(host::IServerModule** module) {
    HandOut<host::IServerModule>(nullptr, module);
}

void TTextDocument::GetView(int32_t index, host::IServerDocumentView** view) {
    bool valid = index >= 0 && size_t(index) < Views_.size();
    HandOut(valid ? Views_[size_t(index)].get() : nullptr, view);
}

void TTextDocument::FindView(const char* viewName, host::IServerDocumentView** view) {
    for (const auto& candidate : Views_) {
        if (viewName && win::EqualsNoCase(candidate->GetViewName(), viewName)) {
            HandOut(candidate.get(), view);
            return;
        }
    }
    HandOut<host::IServerDocumentView>(nullptr, view);
}

void TTextDocument::NotifyViews(host::INotification* notification) {
    for (const auto& view : Views_) view->ReceiveNotification(notification);
}

} // namespace vyro
