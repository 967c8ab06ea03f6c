#pragma once
// A CAM document's operations on their own: the engine handles, focus, modified flag and
// screen cursor are plain fields, and every focus and cursor change is noted with the number
// of engine calls made before it (through callsSoFar), so a test sees what came first.
#include "server/PlotwiseDocumentOperations.h"

#include <functional>
#include <string>
#include <vector>

class TTestDocument final : public TPlotwiseDocumentOperations {
public:
    explicit TTestDocument(std::function<size_t()> callsSoFar = [] { return size_t(0); })
        : CallsSoFar(std::move(callsSoFar)) {}

    win::HRESULT QueryInterface(const win::TGUID&, void** object) override {
        *object = nullptr;
        return win::E_NOINTERFACE;
    }
    int32_t AddRef() override { return 1; }
    int32_t Release() override { return 1; }

    int32_t EngineWindowHandle() override { return Window; }
    int32_t EngineDocumentHandle() override { return Document; }
    int32_t EngineViewHandle() override { return View; }
    void FocusEditorView() override { Events.push_back("focus@" + std::to_string(CallsSoFar())); }
    void SetModified(win::BOOL value) override { Modified = value != 0; }
    int32_t DocumentHandle() override { return Handle; }
    int32_t ExchangeScreenCursor(int32_t cursor) override {
        Events.push_back("cursor " + std::to_string(cursor) + "@" + std::to_string(CallsSoFar()));
        const int32_t previous = Cursor;
        Cursor = cursor;
        return previous;
    }

    IWorkspacePanel* GetPanel() override { return Panel; }
    win::TInterfacePtr<host::IServerDocumentView> FirstView() override { return {}; }
    std::string DocumentFileName() override { return FileName; }

    IPlotwiseCommands& Commands() { return *this; }

    int32_t Window = 0, Document = 0, View = 0, Handle = 7, Cursor = 0;
    bool Modified = false;
    IWorkspacePanel* Panel = nullptr;
    std::string FileName;
    std::vector<std::string> Events;
    std::function<size_t()> CallsSoFar;
};
