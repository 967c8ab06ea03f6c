#pragma once
// The platform's interfaces that a plug-in calls, with the platform's identifiers and method
// positions (declaration order; QueryInterface is 0). The conventions are those of
// ServerInterfaces.h. Positions this system never calls keep their slots as Reserved_N; a
// platform answers them with a fixed default.
#include "platform/win/WinTypes.h"
#include "sdk/ServerInterfaces.h"

namespace host {

class IClientGUI : public win::IUnknown {
public:
    // Reached through IClient.GetClientGUI only; the identifier is this platform's own.
    static constexpr win::TGUID IID = win::GuidLiteral("{5F92347D-B1BF-484D-93E3-25EDAE992C15}");

    // Runs the shortcut AddKeyStroke has just completed.
    virtual void LaunchCurrentHotkey() = 0; // 3
    virtual int32_t Reserved_4() = 0;       // 4
    // Non-zero when the keys complete a shortcut.
    virtual win::BOOL AddKeyStroke(uint16_t key, win::BOOL alt, win::BOOL shift, win::BOOL ctrl) = 0; // 5
    virtual int32_t Reserved_6() = 0;                                                                 // 6
    // Shows the platform's popup menu of that name at the cursor.
    virtual void ShowPopupMenu(const char* menuName) = 0; // 7
    // The screen rectangle kept opaque while the panels are transparent.
    virtual void SetTransparencyRect(const win::TRect& screenRect) = 0; // 8
    virtual void StopTransparency() = 0;                                // 9
    virtual void StartTransparency() = 0;                               // 10
    virtual int32_t Reserved_11() = 0;                                  // 11
    // Index 0 and up: that field's text. Negative: the progress codes below.
    virtual void UpdateStatusBar(int32_t index, const char* text) = 0; // 12

protected:
    ~IClientGUI() = default;
};

// Progress codes of IClientGUI.UpdateStatusBar.
inline constexpr int32_t kStatusBarReset = -1;
inline constexpr int32_t kStatusBarProgressBegin = -3;
inline constexpr int32_t kStatusBarProgressEnd = -4;
inline constexpr int32_t kStatusBarProgressCaption = -5;
inline constexpr int32_t kStatusBarProgressDone = -6;
inline constexpr int32_t kStatusBarProgressStep = -7;

class IClient : public win::IUnknown {
public:
    static constexpr win::TGUID IID = win::GuidLiteral("{37804B2E-014C-46FB-9863-C27D65D95CC6}");

    virtual int32_t Reserved_3() = 0;                                    // 3
    virtual void BroadcastNotification(INotification* notification) = 0; // 4
    virtual void CloseDocument(IServerDocument* document) = 0;           // 5
    virtual int32_t Reserved_6() = 0;                                    // 6
    virtual int32_t Reserved_7() = 0;                                    // 7
    virtual int32_t Reserved_8() = 0;                                    // 8
    virtual win::HWND GetApplicationHandle() = 0;                        // 9
    virtual int32_t Reserved_10() = 0;                                   // 10
    virtual int32_t Reserved_11() = 0;                                   // 11
    virtual int32_t Reserved_12() = 0;                                   // 12
    // Nil when no view is in use.
    virtual void GetCurrentView(IServerDocumentView** view) = 0; // 13
    virtual int32_t Reserved_14() = 0;                           // 14
    virtual win::HWND GetMainWindowHandle() = 0;                 // 15
    virtual int32_t Reserved_16() = 0;                           // 16
    virtual void GetClientGUI(IClientGUI** gui) = 0;             // 17
    virtual int32_t Reserved_18() = 0;                           // 18
    // Nil while that server is not running.
    virtual void GetServerModuleByName(const char* serverName, IServerModule** module) = 0; // 19
    virtual int32_t Reserved_20() = 0;                                                      // 20
    virtual int32_t Reserved_21() = 0;                                                      // 21
    virtual int32_t Reserved_22() = 0;                                                      // 22
    virtual int32_t Reserved_23() = 0;                                                      // 23
    // Kind "TEXT" or "PCB"; nil on failure.
    virtual void OpenDocument(const char* kind, const char* fileName, IServerDocument** document) = 0; // 24
    virtual win::BOOL StartServer(const char* serverName) = 0;                                         // 25
    virtual int32_t Reserved_26() = 0;                                                                 // 26
    virtual int32_t Reserved_27() = 0;                                                                 // 27
    virtual int32_t Reserved_28() = 0;                                                                 // 28
    virtual int32_t Reserved_29() = 0;                                                                 // 29
    virtual int32_t Reserved_30() = 0;                                                                 // 30
    virtual void ShowDocument(IServerDocument* document) = 0;                                          // 31
    virtual int32_t Reserved_32() = 0;                                                                 // 32
    virtual int32_t Reserved_33() = 0;                                                                 // 33
    virtual int32_t Reserved_34() = 0;                                                                 // 34
    virtual int32_t Reserved_35() = 0;                                                                 // 35
    virtual int32_t Reserved_36() = 0;                                                                 // 36
    virtual int32_t Reserved_37() = 0;                                                                 // 37
    virtual int32_t Reserved_38() = 0;                                                                 // 38
    // The module file of the process's server; empty when none.
    virtual const char* GetProcessServerFileName(const char* processName) = 0; // 39
    virtual int32_t Reserved_40() = 0;                                         // 40
    virtual int32_t Reserved_41() = 0;                                         // 41

protected:
    ~IClient() = default;
};

class IProcessLauncher : public win::IUnknown {
public:
    static constexpr win::TGUID IID = win::GuidLiteral("{C9F6A936-9862-4FD5-8F87-35C0A489B864}");

    virtual int32_t Reserved_3() = 0; // 3
    // "SERVER:Process" with its parameter string in a buffer of the given size (the process may
    // answer in it); non-zero when launched.
    virtual int32_t LaunchProcess(const char* processName, char* parameters, int32_t parametersSize,
                                  IServerDocumentView* view) = 0; // 4

protected:
    ~IProcessLauncher() = default;
};

class IExternalFormHolder : public win::IUnknown {
public:
    static constexpr win::TGUID IID = win::GuidLiteral("{E5D50F9F-1D82-4599-B5AB-FEE217B3119E}");

    // The window an external form is parented to.
    virtual win::HWND GetParentWindowHandle() = 0; // 3

protected:
    ~IExternalFormHolder() = default;
};

} // namespace host
