/*
 * Declares the contract between the platform and a plug-in as abstract interfaces without data. A
 * server module creates and lists documents and hands out its command launcher and process
 * control; a document lists its views and leads back to its module; a view is a form that can be
 * placed in a holder window and leads back to its document. Notifications are passed to modules,
 * documents and views as one base type. Calls go by position in the method table, so inserting,
 * removing or reordering a method breaks callers built against the old order.
 */
#pragma once
// The interfaces a plug-in implements for the platform, with the platform's identifiers and
// method positions (declaration order; QueryInterface is 0).
// - An interface result comes through an out parameter and carries a reference for the caller.
// - Booleans are win::BOOL (True = -1; any non-zero reads as true).
// - A text result is zero-terminated and owned by the object that answers it.
#include "platform/win/Unknown.h"

namespace host {

// IClient and IExternalFormHolder are defined in ClientInterfaces.h, which includes this header;
// declaring them here avoids a circular include.
class IClient;
class IExternalFormHolder;
class IServerDocument;
class IServerDocumentView;
class ICommandLauncher;
class IProcessControl;

// Adds no methods, so a receiver can read nothing from it directly and must query for one of the
// derived interfaces to get at a code or a document.
class INotification : public win::IUnknown {
public:
    static constexpr win::TGUID IID = win::GuidLiteral("{95531C1D-0EC7-40C8-B043-9BB70ACF47AC}");

protected:
    // Protected, so the object cannot be deleted through an interface pointer; its lifetime is
    // governed by the reference count. It is not virtual because a virtual destructor would take
    // up places in the method table and shift the methods after it. The other interfaces here
    // follow the same pattern.
    ~INotification() = default;
};

class IViewNotification : public INotification {
public:
    static constexpr win::TGUID IID = win::GuidLiteral("{881905C1-32C6-46A7-B2B1-1DD9010A193D}");
    using BaseInterface = INotification;

    // Position 3 is the first free one: IUnknown takes 0 to 2 and INotification adds none.
    virtual int32_t GetCode() = 0; // 3

protected:
    ~IViewNotification() = default;
};

class IDocumentNotification : public INotification {
public:
    static constexpr win::TGUID IID = win::GuidLiteral("{CDCDB6E3-9810-48E5-B0A8-8E62902BD2C2}");
    using BaseInterface = INotification;

    virtual int32_t GetCode() = 0;                            // 3
    // The receiver gets a reference of its own and must release it; TDocumentNotification, for
    // one, detaches a fresh pointer for this.
    virtual void GetDocument(IServerDocument** document) = 0; // 4
    virtual const char* GetFileName() = 0;                    // 5

protected:
    ~IDocumentNotification() = default;
};

// Derives from INotification and not from IViewNotification, although both have the same single
// method. A class that implements both therefore contains INotification more than once, and
// converting it to that base needs an explicit path such as TNotificationWithCode::AsNotification.
class IViewNotification_NoParameter : public INotification {
public:
    static constexpr win::TGUID IID = win::GuidLiteral("{66BE1DAD-CDC7-4766-8DC2-C110DABBA115}");
    using BaseInterface = INotification;

    virtual int32_t GetCode() = 0; // 3

protected:
    ~IViewNotification_NoParameter() = default;
};

// The object that ServerFactory hands to the platform; documents, commands and process control are
// reached from here.
class IServerModule : public win::IUnknown {
public:
    static constexpr win::TGUID IID = win::GuidLiteral("{7C68D8F3-40E6-4450-983E-B7F48B088E4B}");

    virtual void ApplicationIdle() = 0;                                                                  // 3
    virtual void ReceiveNotification(INotification* notification) = 0;                                   // 4
    // The new document comes back through the last parameter with a reference for the caller.
    // Ending a document has its own call, DestroyDocument, apart from releasing that reference.
    virtual void CreateDocument(const char* kind, const char* fileName, IServerDocument** document) = 0; // 5
    virtual void DestroyDocument(IServerDocument* document) = 0;                                         // 6
    virtual void GetClient(IClient** client) = 0;                                                        // 7
    virtual void GetCommandLauncher(ICommandLauncher** launcher) = 0;                                    // 8
    virtual int32_t GetDocumentCount() = 0;                                                              // 9
    virtual void GetDocument(int32_t index, IServerDocument** document) = 0;                             // 10
    virtual win::HMODULE GetModuleHandle() = 0;                                                          // 11
    virtual const char* GetModuleName() = 0;                                                             // 12
    virtual void GetProcessControl(IProcessControl** control) = 0;                                       // 13
    virtual int32_t GetModuleViewCount() = 0;                                                            // 14
    // Answers a plain IUnknown, unlike GetDocument, so the caller has to query for the view
    // interface it needs.
    virtual void GetModuleView(int32_t index, win::IUnknown** view) = 0;                                 // 15
    virtual win::BOOL GetCapabilityFlag() = 0;                                                           // 16

protected:
    ~IServerModule() = default;
};

// Neither DoFileLoad nor DoFileSave takes a path: the file name travels separately, through
// CreateDocument and SetFileName.
class IServerDocument : public win::IUnknown {
public:
    static constexpr win::TGUID IID = win::GuidLiteral("{EAD82B85-DBA7-48D5-B1FF-CC8AFFDF94E1}");

    virtual void AddView(IServerDocumentView* view) = 0; // 3
    virtual void SetModified(win::BOOL value) = 0;       // 4
    virtual void SetTag1(int32_t value) = 0;             // 5
    virtual void SetTag2(int32_t value) = 0;             // 6
    virtual void ReceiveEvent() = 0;                     // 7
    virtual win::BOOL DoFileLoad() = 0;                  // 8
    virtual win::BOOL DoFileSave(int32_t mode) = 0;      // 9
    virtual win::BOOL GetDocumentFlag() = 0;             // 10
    virtual int32_t GetViewCount() = 0;                  // 11
    virtual const char* GetFileName() = 0;               // 12
    // Answers the previous name, which stays readable after the call.
    virtual const char* SetFileName(const char* newName) = 0;                    // 13
    virtual const char* GetKind() = 0;                                           // 14
    virtual win::BOOL GetModified() = 0;                                         // 15
    virtual int32_t GetTag1() = 0;                                               // 16
    virtual int32_t GetTag2() = 0;                                               // 17
    virtual void GetServerModule(IServerModule** module) = 0;                    // 18
    virtual void GetView(int32_t index, IServerDocumentView** view) = 0;         // 19
    virtual void FindView(const char* viewName, IServerDocumentView** view) = 0; // 20
    virtual void NotifyViews(INotification* notification) = 0;                   // 21

protected:
    ~IServerDocument() = default;
};

// The holder is given in SetHolder, while AttachToHolder and DetachFromHolder take no argument, so
// SetHolder has to come before attaching. The holder supplies the parent window through
// GetParentWindowHandle.
class IExternalForm : public win::IUnknown {
public:
    static constexpr win::TGUID IID = win::GuidLiteral("{8D61202D-756B-4189-BB9D-5521087BD91E}");

    virtual void SetHolder(IExternalFormHolder* holder) = 0;                                  // 3
    virtual void AttachToHolder() = 0;                                                        // 4
    virtual void DetachFromHolder() = 0;                                                      // 5
    // Answers a size and not the opposite corner: left 10 with width 200 means a right edge at
    // 210. SetBounds takes the same four values in the same order.
    virtual void GetBounds(int32_t& left, int32_t& top, int32_t& width, int32_t& height) = 0; // 6
    virtual const char* GetCaption() = 0;                                                     // 7
    virtual win::HWND GetWindowHandle() = 0;                                                  // 8
    virtual void Hide() = 0;                                                                  // 9
    virtual void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) = 0;     // 10
    virtual void SetFocus() = 0;                                                              // 11
    virtual void Show() = 0;                                                                  // 12

protected:
    ~IExternalForm() = default;
};

// Its methods continue the numbering of IExternalForm, which ends at 12. One method added to
// IExternalForm would move these and those of IServerDocumentView by one place.
class IServerView : public IExternalForm {
public:
    static constexpr win::TGUID IID = win::GuidLiteral("{96665C39-53C9-4210-8015-694EF1BE3622}");
    using BaseInterface = IExternalForm;

    virtual win::BOOL GetIsPanel() = 0;                                // 13
    virtual const char* GetViewName() = 0;                             // 14
    virtual const char* GetKind() = 0;                                 // 15
    // Has the same signature as IServerModule.ReceiveNotification but sits at position 16, not 4,
    // so the two interfaces are not interchangeable.
    virtual void ReceiveNotification(INotification* notification) = 0; // 16

protected:
    ~IServerView() = default;
};

// Extends IServerView by single inheritance, so one pointer serves as document view, server view
// and external form without adjustment.
class IServerDocumentView : public IServerView {
public:
    static constexpr win::TGUID IID = win::GuidLiteral("{FC2FFB05-57B7-494B-B490-1363F89FAF52}");
    using BaseInterface = IServerView;

    virtual void GetOwnerDocument(IServerDocument** document) = 0; // 17
    virtual void ReceiveViewEvent() = 0;                           // 18

protected:
    ~IServerDocumentView() = default;
};

// Runs a command by process name and reports how that command should appear in menus; the two
// methods take the same kind of name and parameter string.
class ICommandLauncher : public win::IUnknown {
public:
    static constexpr win::TGUID IID = win::GuidLiteral("{D90FB3D4-6136-4DE2-812D-D85E86E7B18F}");

    // Parameters may be answered in: query processes write their results into that buffer.
    virtual int32_t LaunchCommand(const char* processName, char* parameters, int32_t unused,
                                  win::IUnknown* context) = 0; // 3
    // Here the parameters are read-only, unlike in LaunchCommand. The answers go into the three
    // flags and the two text buffers; the buffers come without a size, so caller and implementer
    // must agree on their capacity beforehand.
    virtual void GetCommandState(const char* processName, const char* parameters, win::IUnknown* context,
                                 win::BOOL& enabled, win::BOOL& checked, win::BOOL& visible, char* caption,
                                 char* imageFile) = 0; // 4

protected:
    ~ICommandLauncher() = default;
};

// Tracks how deeply processes are nested. SetProcessDepth sets the depth outright, while
// PushProcess and PopProcess work as a pair and take the context concerned.
class IProcessControl : public win::IUnknown {
public:
    static constexpr win::TGUID IID = win::GuidLiteral("{CD043703-DCE0-4314-B3B0-FA9D150BBECD}");

    virtual int32_t GetProcessDepth() = 0;                                        // 3
    // PopProcess comes before PushProcess in the table. Both have the same signature, so swapping
    // them would still compile, yet a caller built against the old order would then pop where it
    // meant to push.
    virtual void PopProcess(win::IUnknown* context, const char* parameters) = 0;  // 4
    virtual void PushProcess(win::IUnknown* context, const char* parameters) = 0; // 5
    virtual void SetProcessDepth(int32_t depth) = 0;                              // 6

protected:
    ~IProcessControl() = default;
};

} // namespace host
