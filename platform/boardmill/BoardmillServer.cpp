/*
 * Puts the host's document interfaces over boards of the one TEditor. A document makes a board in
 * its constructor, keeps the handle, and looks the board up again for each load, save or rename;
 * its destructor destroys the board. The module holds a reference to each document it made, and
 * its getters answer through HandOut, which gives the caller a reference of its own. ServerFactory
 * is the way in: it makes the module for a client.
 */
#include "platform/boardmill/BoardmillServer.h"

#include "sdk/ClientInterfaces.h"

#include "platform/boardmill/BoardFile.h"
#include "platform/boardmill/Editor.h"
#include "platform/win/AsciiCase.h"
#include "platform/win/Export.h"

#include <utility>

namespace boardmill {
namespace {
// The reference is added before the pointer is stored, so the caller owns what it gets and must
// release it. A null object still writes null to the caller's variable.
template <class I> void HandOut(I* object, I** out) {
    if (out == nullptr) return;
    if (object) object->AddRef();
    *out = object;
}
} // namespace

TBoardDocument::TBoardDocument(TBoardmillModule& module, std::string_view fileName)
    : Module_(module), FileName_(fileName), Board_(TEditor::Instance().CreateBoard(fileName)) {}

TBoardDocument::~TBoardDocument() {
    TEditor::Instance().DestroyBoard(Board_);
}

// The handle is looked up each time because TEditor::Reset can remove the board while the document
// lives. A failed load leaves Modified_ as it was.
win::BOOL TBoardDocument::DoFileLoad() {
    TBoard* board = TEditor::Instance().Board(Board_);
    if (!board || !LoadBoardFile(FileName_, *board)) return win::False;
    Modified_ = win::False;
    return win::True;
}

win::BOOL TBoardDocument::DoFileSave(int32_t) {
    const TBoard* board = TEditor::Instance().Board(Board_);
    if (!board || !SaveBoardFile(*board, FileName_)) return win::False;
    Modified_ = win::False;
    return win::True;
}

// The old name moves to PreviousFileName_ so that the returned pointer outlives the change; it
// holds until the next SetFileName. The board's name follows, or BoardByFileName would still find
// it under the old one. No file is renamed.
const char* TBoardDocument::SetFileName(const char* newName) {
    PreviousFileName_ = std::exchange(FileName_, newName ? newName : "");
    if (TBoard* board = TEditor::Instance().Board(Board_)) board->FileName = FileName_;
    return PreviousFileName_.c_str();
}

void TBoardDocument::GetServerModule(host::IServerModule** module) {
    HandOut<host::IServerModule>(&Module_, module);
}

void TBoardDocument::GetView(int32_t, host::IServerDocumentView** view) {
    HandOut<host::IServerDocumentView>(nullptr, view);
}

void TBoardDocument::FindView(const char*, host::IServerDocumentView** view) {
    HandOut<host::IServerDocumentView>(nullptr, view);
}

void TBoardmillModule::CreateDocument(const char* kind, const char* fileName,
                                      host::IServerDocument** document) {
    if (!kind || !win::EqualsNoCase(kind, kDocumentKind)) {
        HandOut<host::IServerDocument>(nullptr, document);
        return;
    }
    // The vector's reference keeps the document after the caller releases its own, until
    // DestroyDocument.
    Documents_.push_back(win::CreateInterfaced<TBoardDocument>(*this, fileName ? fileName : ""));
    HandOut<host::IServerDocument>(Documents_.back().get(), document);
}

// Drops the module's reference; a caller that still holds one keeps the document and its board
// alive.
void TBoardmillModule::DestroyDocument(host::IServerDocument* document) {
    std::erase_if(Documents_, [&](const auto& held) { return held.get() == document; });
}

void TBoardmillModule::GetClient(host::IClient** client) {
    HandOut(Client_, client);
}

void TBoardmillModule::GetCommandLauncher(host::ICommandLauncher** launcher) {
    HandOut<host::ICommandLauncher>(nullptr, launcher);
}

void TBoardmillModule::GetDocument(int32_t index, host::IServerDocument** document) {
    const bool valid = index >= 0 && size_t(index) < Documents_.size();
    HandOut<host::IServerDocument>(valid ? Documents_[size_t(index)].get() : nullptr, document);
}

void TBoardmillModule::GetProcessControl(host::IProcessControl** control) {
    HandOut<host::IProcessControl>(nullptr, control);
}

void TBoardmillModule::GetModuleView(int32_t, win::IUnknown** view) {
    HandOut<win::IUnknown>(nullptr, view);
}

} // namespace boardmill

MODULE_EXPORT void ServerFactory(host::IServerModule** module, host::IClient* client) {
    if (module == nullptr || client == nullptr) return;
    // The old module is released after the new one is stored, so *module must hold null or an
    // owned reference on entry.
    host::IServerModule* previous = *module;
    *module =
        win::TInterfacePtr<host::IServerModule>(win::CreateInterfaced<boardmill::TBoardmillModule>(client))
            .Detach();
    if (previous) previous->Release();
}
