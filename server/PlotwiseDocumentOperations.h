#pragma once
// The CAM document's side of every command: one operation per process and per state
// procedure. It asks its document for what the operations need (the focus of the editor view,
// the engine handles, the modified flag, the document handle and the screen cursor); the CAM
// document answers those and adds its files, views and interfaces.
#include "platform/win/InterfacePtr.h"
#include "sdk/ServerInterfaces.h"
#include "server/PlotwiseInterfaces.h"
#include "server/SimpleCommand.h"

#include <string>

namespace plotwise {

// The class library's hourglass cursor.
inline constexpr int32_t crHourGlass = -11;

class TPlotwiseDocumentOperations : public IPlotwiseCommands {
public:
#define PLOTWISE_COMMAND(row, process, family, state)                                                        \
    void process(win::IUnknown* context, char* parameters) override;
#define PLOTWISE_STATE(order, procedure)                                                                     \
    void procedure(win::IUnknown* context, const char* parameters, win::BOOL& enabled, win::BOOL& checked,   \
                   win::BOOL& visible, char* caption, char* imageFile) override;
#include "server/CommandTable.def"
#undef PLOTWISE_COMMAND
#undef PLOTWISE_STATE

    // 0 when the document has no editor view.
    virtual int32_t EngineWindowHandle() = 0;
    virtual int32_t EngineDocumentHandle() = 0;
    virtual int32_t EngineViewHandle() = 0;
    // Does nothing without an editor view.
    virtual void FocusEditorView() = 0;
    virtual void SetModified(win::BOOL value) = 0;
    // The id by which the engine and the dialogs library name this document.
    virtual int32_t DocumentHandle() = 0;
    // Sets the screen cursor; answers the one it replaces.
    virtual int32_t ExchangeScreenCursor(int32_t cursor) = 0;
    // The workspace panel; nullptr while the document has none.
    virtual IWorkspacePanel* GetPanel() = 0;
    // The document's first view, its editor view; empty without one.
    virtual win::TInterfacePtr<host::IServerDocumentView> FirstView() = 0;
    // The document's file name with its folder; empty for a document without one.
    virtual std::string DocumentFileName() = 0;

protected:
    ~TPlotwiseDocumentOperations() = default;

private:
    void RunSimpleCommand(TSimpleId id, char* parameters);
    void CallSimpleEntry(const TSimpleCommand& command, char* parameters);
    bool SimpleGuardHolds(TSimpleVariant variant);
};

} // namespace plotwise
