#pragma once
// The interfaces of a CAM document: its command interface (one operation per process and per
// state procedure, in the order of the command table), its information for the workspace
// panel, and the engine handles its editor view answers.
#include "platform/win/Unknown.h"
#include "platform/win/WinTypes.h"

#include <cstdint>

namespace plotwise {

class IWorkspacePanel;

class IPlotwiseCommands : public win::IUnknown {
public:
    static constexpr win::TGUID IID = win::GuidLiteral("{EC01E03D-D294-4643-AD39-986646515E88}");

#define PLOTWISE_COMMAND(row, process, family, state)                                                        \
    virtual void process(win::IUnknown* context, char* parameters) = 0;
#define PLOTWISE_STATE(order, procedure)                                                                     \
    virtual void procedure(win::IUnknown* context, const char* parameters, win::BOOL& enabled,               \
                           win::BOOL& checked, win::BOOL& visible, char* caption, char* imageFile) = 0;
#include "server/CommandTable.def"
#undef PLOTWISE_COMMAND
#undef PLOTWISE_STATE

protected:
    ~IPlotwiseCommands() = default;
};

class IPlotwiseDocumentInterface : public win::IUnknown {
public:
    static constexpr win::TGUID IID = win::GuidLiteral("{04011817-353E-4017-AB43-598C93990725}");

    virtual const char* GetFileName() = 0;      // 3
    virtual bool InfoFlag() = 0;                // 4
    virtual IWorkspacePanel* GetPanel() = 0;    // 5
    virtual int32_t EngineWindowHandle() = 0;   // 6
    virtual int32_t EngineDocumentHandle() = 0; // 7
    virtual int32_t EngineViewHandle() = 0;     // 8

protected:
    ~IPlotwiseDocumentInterface() = default;
};

class IPlotwiseEditorView : public win::IUnknown {
public:
    static constexpr win::TGUID IID = win::GuidLiteral("{B6533C8D-7AA1-499E-A6FD-14A447C1590E}");

    virtual int32_t EngineWindowHandle() = 0;   // 3
    virtual int32_t EngineDocumentHandle() = 0; // 4
    virtual int32_t EngineViewHandle() = 0;     // 5

protected:
    ~IPlotwiseEditorView() = default;
};

} // namespace plotwise
