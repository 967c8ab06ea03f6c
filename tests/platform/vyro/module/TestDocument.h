/*
 * Declares a document and a view that a host can load, attach, show and close. The document owns
 * the view through a counted pointer, while the view knows its document by a plain one. Tags, the
 * modified mark and the view count are fixed answers, and the matching setters do nothing.
 */
#pragma once
// The test server's document: it loads when its file exists and has one view, named
// "TestView", whose window goes into the holder the host gives it.
#include "platform/win/InterfacedObject.h"
#include "sdk/ClientInterfaces.h"

#include <string>

namespace vyrotest {

class TTestDocument;

// A view can be kept longer than its document, so callers must expect GetOwnerDocument to give
// null once Orphan has run.
class TTestView : public win::TImplementing<win::TInterfacedObject, host::IServerDocumentView> {
public:
    explicit TTestView(TTestDocument& document) : Document_(&document) {}
    ~TTestView();
    void Orphan() { Document_ = nullptr; }

    void SetHolder(host::IExternalFormHolder* holder) override { Holder_ = win::TInterfacePtr(holder); }
    void AttachToHolder() override;
    void DetachFromHolder() override;
    void GetBounds(int32_t& left, int32_t& top, int32_t& width, int32_t& height) override;
    const char* GetCaption() override { return "Test view"; }
    win::HWND GetWindowHandle() override { return Window_; }
    void Hide() override;
    void SetBounds(int32_t, int32_t, int32_t, int32_t) override {}
    void SetFocus() override {}
    void Show() override;
    win::BOOL GetIsPanel() override { return win::False; }
    const char* GetViewName() override { return "TestView"; }
    const char* GetKind() override { return "VYROTEST"; }
    void ReceiveNotification(host::INotification*) override {}
    void GetOwnerDocument(host::IServerDocument** document) override;
    void ReceiveViewEvent() override {}

private:
    // Not counted: a counted pointer here and View_ in the document would keep each other alive
    // for good. Null after Orphan.
    TTestDocument* Document_;
    win::TInterfacePtr<host::IExternalFormHolder> Holder_;
    // Stays 0 until AttachToHolder first has a holder, and that is how it tells creating the
    // window from moving it.
    win::HWND Window_ = 0;
};

class TTestDocument : public win::TImplementing<win::TInterfacedObject, host::IServerDocument> {
public:
    TTestDocument(host::IServerModule* module, std::string fileName);
    ~TTestDocument();
    void AfterConstruction() override;

    void AddView(host::IServerDocumentView*) override {}
    void SetModified(win::BOOL) override {}
    void SetTag1(int32_t) override {}
    void SetTag2(int32_t) override {}
    void ReceiveEvent() override {}
    win::BOOL DoFileLoad() override;
    // Reports failure for any argument and writes nothing.
    win::BOOL DoFileSave(int32_t) override { return win::False; }
    win::BOOL GetDocumentFlag() override { return win::False; }
    int32_t GetViewCount() override { return 1; }
    const char* GetFileName() override { return FileName_.c_str(); }
    const char* SetFileName(const char* newName) override;
    const char* GetKind() override { return "VYROTEST"; }
    win::BOOL GetModified() override { return win::False; }
    int32_t GetTag1() override { return 0; }
    int32_t GetTag2() override { return 0; }
    void GetServerModule(host::IServerModule** module) override;
    void GetView(int32_t index, host::IServerDocumentView** view) override;
    void FindView(const char* viewName, host::IServerDocumentView** view) override;
    void NotifyViews(host::INotification*) override {}

private:
    host::IServerModule* Module_; // the module outlives its documents
    std::string FileName_;
    // Backs the pointer returned by SetFileName, which is good until the next change of name.
    std::string PreviousFileName_;
    // Null until AfterConstruction has run; FindView and the destructor use it without a check.
    win::TInterfacePtr<TTestView> View_;
};

} // namespace vyrotest
