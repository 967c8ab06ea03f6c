/*
 * Holds a file's bytes in memory, with its name, modified flag and views. Load and DoFileSave move
 * the text between Text_ and the file named by FileName_, clearing the flag only on success. Views
 * are kept by reference and handed out by index or name.
 */
#include "platform/vyro/TextDocument.h"

#include "platform/vyro/HandOut.h"
#include "platform/win/AsciiCase.h"
#include "platform/win/AtomicFile.h"
#include "platform/win/Paths.h"

#include <fstream>
#include <utility>

namespace vyro {
TTextDocument::TTextDocument(std::string_view fileName) : FileName_(fileName) {}

void TTextDocument::AddView(host::IServerDocumentView* view) {
    if (view) Views_.emplace_back(view);
}

bool TTextDocument::Load(std::string& why) {
    std::ifstream in(win::ResolvePath(FileName_), std::ios::binary);
    if (!in) {
        why = "cannot be opened";
        return false;
    }
    std::string text;
    char chunk[65536];
    // The last, partial read fails but still delivers bytes, hence the gcount test: 70000 bytes
    // arrive as 65536 and then 4464.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        text.append(chunk, size_t(in.gcount()));
        // Checked after each chunk, so an oversized file is given up early; a file of exactly the
        // limit passes.
        if (text.size() > kTextDocumentLimit) {
            why =
                "larger than the " + std::to_string(kTextDocumentLimit >> 20) + " MiB a text document holds";
            return false;
        }
    }
    if (in.bad()) {
        why = "cannot be read";
        return false;
    }
    // Reached only after a complete read, so a failed load leaves the earlier text and modified
    // flag untouched.
    Text_ = std::move(text);
    Modified_ = win::False;
    return true;
}

win::BOOL TTextDocument::DoFileLoad() {
    std::string why;
    return win::ToBool(Load(why));
}

win::BOOL TTextDocument::DoFileSave(int32_t /*mode*/) {
    if (!win::WriteFileAtomically(win::ResolvePath(FileName_), Text_)) return win::False;
    Modified_ = win::False;
    return win::True;
}

const char* TTextDocument::SetFileName(const char* newName) {
    // The old name moves into a member so that the returned pointer stays valid until the next
    // SetFileName. A null name becomes an empty one.
    PreviousFileName_ = std::exchange(FileName_, newName ? newName : "");
    return PreviousFileName_.c_str();
}

void TTextDocument::GetServerModule(host::IServerModule** module) {
    HandOut<host::IServerModule>(nullptr, module);
}

void TTextDocument::GetView(int32_t index, host::IServerDocumentView** view) {
    // The sign is tested before the cast, which would turn a negative index into a huge one.
    bool valid = index >= 0 && size_t(index) < Views_.size();
    HandOut(valid ? Views_[size_t(index)].get() : nullptr, view);
}

void TTextDocument::FindView(const char* viewName, host::IServerDocumentView** view) {
    for (const auto& candidate : Views_) {
        // A null name matches no view, so the caller is handed nullptr.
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
