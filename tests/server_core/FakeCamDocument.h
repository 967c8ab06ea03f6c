#pragma once
// A document view of the platform and the document that owns it, as the launcher meets them.
// The document answers IServerDocument and, when it is a CAM document, the two CAM interfaces:
// each operation notes its own name (and, for a state operation, sets Checked), so a test sees
// which one a launch reached.
#include "platform/win/InterfacedObject.h"
#include "sdk/ServerInterfaces.h"
#include "server/PlotwiseInterfaces.h"

#include <stdexcept>
#include <string>
#include <vector>

// Answers IServerDocument and neither CAM interface, so a query for one of those fails, as with a
// document of another kind. Its own interface getters set the result to null, so a caller never
// reads an unset pointer.
class TFakeServerDocument : public win::TImplementing<win::TInterfacedObject, host::IServerDocument> {
public:
    void AddView(host::IServerDocumentView*) override {}
    void SetModified(win::BOOL) override {}
    void SetTag1(int32_t) override {}
    void SetTag2(int32_t) override {}
    void ReceiveEvent() override {}
    win::BOOL DoFileLoad() override { return win::False; }
    win::BOOL DoFileSave(int32_t) override { return win::False; }
    win::BOOL GetDocumentFlag() override { return win::False; }
    int32_t GetViewCount() override { return 0; }
    const char* GetFileName() override { return "board.cam"; }
    const char* SetFileName(const char*) override { return ""; }
    const char* GetKind() override { return "TEXT"; }
    win::BOOL GetModified() override { return win::False; }
    int32_t GetTag1() override { return 0; }
    int32_t GetTag2() override { return 0; }
    void GetServerModule(host::IServerModule** module) override { *module = nullptr; }
    void GetView(int32_t, host::IServerDocumentView** view) override { *view = nullptr; }
    void FindView(const char*, host::IServerDocumentView** view) override { *view = nullptr; }
    void NotifyViews(host::INotification*) override {}
};

// Builds on the plain document and adds the two CAM interfaces, with one override generated for
// each row of the command table.
class TFakeCamDocument
    : public win::TImplementing<TFakeServerDocument, IPlotwiseCommands, IPlotwiseDocumentInterface> {
public:
// Only the process name is used. The other parameters are there because the table's rows carry
// four fields, and the # operator turns the name into the text that is noted.
#define PLOTWISE_COMMAND(row, process, family, state)                                                        \
    void process(win::IUnknown*, char*) override {                                                           \
        Reached(#process);                                                                                   \
    }
// Notes the procedure and then sets only checked. The other two flags and both text buffers keep
// what the caller put there.
#define PLOTWISE_STATE(order, procedure)                                                                     \
    void procedure(win::IUnknown*, const char*, win::BOOL&, win::BOOL& checked, win::BOOL&, char*, char*)    \
        override {                                                                                           \
        Reached(#procedure);                                                                                 \
        checked = StateChecked;                                                                              \
    }
#include "server/CommandTable.def"
#undef PLOTWISE_COMMAND
#undef PLOTWISE_STATE

    const char* GetFileName() override {
        return "board.cam";
    }
    bool InfoFlag() override {
        return false;
    }
    IWorkspacePanel* GetPanel() override {
        return nullptr;
    }
    int32_t EngineWindowHandle() override {
        return 0;
    }
    // The one engine handle a test can choose; the window and view handles stay 0.
    int32_t EngineDocumentHandle() override {
        return EngineDocument;
    }
    int32_t EngineViewHandle() override {
        return 0;
    }

    std::vector<std::string> Operations;
    bool RecordOperations = true; // off: only counted, for measuring the launch around them
    size_t OperationCount = 0;
    int32_t EngineDocument = 0;
    win::BOOL StateChecked = win::True;
    std::string FailingOperation; // throws when reached

private:
    // Counts first, then notes, then throws. A failing operation therefore still shows up in
    // Operations and in the count, and a state procedure that throws never sets its checked flag.
    void Reached(const char* operation) {
        ++OperationCount;
        // Leaves before the failure check too, so FailingOperation has no effect while recording
        // is off.
        if (!RecordOperations) return;
        Operations.push_back(operation);
        if (FailingOperation == operation) throw std::runtime_error("operation failed: " + FailingOperation);
    }
};

// Holds a counted reference to its owner, so the document lives at least as long as the view.
class TFakeDocumentView : public win::TImplementing<win::TInterfacedObject, host::IServerDocumentView> {
public:
    explicit TFakeDocumentView(host::IServerDocument* owner) : Owner_(owner) {}

    void SetHolder(host::IExternalFormHolder*) override {}
    void AttachToHolder() override {}
    void DetachFromHolder() override {}
    void GetBounds(int32_t& left, int32_t& top, int32_t& width, int32_t& height) override {
        left = top = width = height = 0;
    }
    const char* GetCaption() override { return ""; }
    win::HWND GetWindowHandle() override { return 0; }
    void Hide() override {}
    void SetBounds(int32_t, int32_t, int32_t, int32_t) override {}
    void SetFocus() override { Note("focus"); }
    void Show() override {}
    win::BOOL GetIsPanel() override { return win::False; }
    const char* GetViewName() override { return "View"; }
    const char* GetKind() override { return "PLOTWISE"; }
    void ReceiveNotification(host::INotification* notification) override {
        win::TInterfacePtr<host::INotification> held(notification);
        // Only a notification that answers this interface is noted, with its code; others pass
        // without a trace.
        if (auto view = held.Query<host::IViewNotification_NoParameter>())
            Note("notification " + std::to_string(view->GetCode()));
    }
    void GetOwnerDocument(host::IServerDocument** document) override {
        *document = win::TInterfacePtr<host::IServerDocument>(Owner_.get()).Detach();
    }
    void ReceiveViewEvent() override {}
    // The view as the platform passes it to a launch.
    win::IUnknown* AsContext() { return static_cast<host::IServerDocumentView*>(this); }

    // Where the view notes its focus and notifications, with its name in front.
    std::vector<std::string>* Log = nullptr;
    // Tells views apart in a shared log: a focus is written as "view focus" and code 3 as "view
    // notification 3".
    std::string Name = "view";

private:
    void Note(const std::string& event) {
        if (Log) Log->push_back(Name + " " + event);
    }
    win::TInterfacePtr<host::IServerDocument> Owner_;
};

// A view that answers the engine handles as the editor view does.
class TFakeEditorView : public win::TImplementing<TFakeDocumentView, IPlotwiseEditorView> {
public:
    // The null goes to the owner parameter of TFakeDocumentView, so this view has no document and
    // GetOwnerDocument gives null. The engine handles are fixed when it is made.
    TFakeEditorView(int32_t window, int32_t document, int32_t view)
        : TImplementing(nullptr), Window_(window), Document_(document), View_(view) {}
    int32_t EngineWindowHandle() override { return Window_; }
    int32_t EngineDocumentHandle() override { return Document_; }
    int32_t EngineViewHandle() override { return View_; }

private:
    int32_t Window_, Document_, View_;
};
