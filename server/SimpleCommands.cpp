// The Simple family of the command table: each hands its command to the engine's entry point as
// its row of SimpleCommands.def says.
#include "server/BusyCursor.h"
#include "server/NetListGuards.h"
#include "server/PlotwiseDocumentOperations.h"
#include "server/QuillonApi.h"

#include <string>

namespace plotwise {

namespace {

// These variants set the modified flag after the engine call whatever their row's SetsModified
// says.
bool ChangesNetList(TSimpleVariant variant) {
    return variant == TSimpleVariant::WhenNetListExtractable || variant == TSimpleVariant::WhenNetsRenamable;
}

} // namespace

// Decides whether a command may run at all. NoEffect is always refused, the three net variants ask
// their check about the engine's document, and the rest pass.
bool TPlotwiseDocumentOperations::SimpleGuardHolds(TSimpleVariant variant) {
    switch (variant) {
    case TSimpleVariant::NoEffect:
        return false;
    case TSimpleVariant::WhenNetsComparable:
        return NetsComparable(EngineDocumentHandle());
    case TSimpleVariant::WhenNetListExtractable:
        return NetListExtractable(EngineDocumentHandle());
    case TSimpleVariant::WhenNetsRenamable:
        return NetsRenamable(EngineDocumentHandle());
    default:
        return true;
    }
}

// Exactly one pointer of the entry is expected to be set. A row with a nullptr entry has neither,
// so it must be refused by SimpleGuardHolds before it gets here.
void TPlotwiseDocumentOperations::CallSimpleEntry(const TSimpleCommand& command, char* parameters) {
    const int32_t window = EngineWindowHandle();
    if (command.Entry.Plain) {
        command.Entry.Plain(window);
        return;
    }
    // The copy gives the engine a writable buffer and turns null parameters into an empty text. A
    // text entry of any variant but PassesParameters receives the fixed import path.
    std::string text = command.Variant == TSimpleVariant::PassesParameters
                           ? std::string(parameters ? parameters : "")
                           : SingleFileImportPath();
    command.Entry.WithText(window, text.data());
}

void TPlotwiseDocumentOperations::RunSimpleCommand(TSimpleId id, char* parameters) {
    const TSimpleCommand& command = SimpleCommand(id);
    // The guard comes first, so a refused command neither moves the focus nor marks the document
    // modified.
    if (!SimpleGuardHolds(command.Variant)) return;
    if (command.TakesFocus) FocusEditorView();
    if (ChangesNetList(command.Variant)) {
        // The cursor object stays in scope through the engine call and SetModified.
        TBusyCursor busy(*this);
        if (command.Variant == TSimpleVariant::WhenNetListExtractable)
            QuillonApi::QUILLON_AssignDocumentHandle(DocumentHandle());
        CallSimpleEntry(command, parameters);
        SetModified(win::True);
        return;
    }
    // The handle is assigned before the engine call because dialogs opened during that call report
    // to it.
    if (command.Variant == TSimpleVariant::AssignsDocument)
        QuillonApi::QUILLON_AssignDocumentHandle(DocumentHandle());
    CallSimpleEntry(command, parameters);
    if (command.SetsModified) SetModified(win::True);
}

// Each row becomes one member function, so a new row also needs its declaration in the class.
#define SIMPLE_COMMAND(process, entry, focus, modified, variant)                                             \
    void TPlotwiseDocumentOperations::process(win::IUnknown*, char* parameters) {                            \
        RunSimpleCommand(TSimpleId::process, parameters);                                                    \
    }
#include "server/SimpleCommands.def"
#undef SIMPLE_COMMAND

} // namespace plotwise
