#pragma once
// The application object: its window handle and title, the main form, the idle handler,
// message processing, help and the handling of exceptions that escape event handlers.
//
// Rules the system relies on:
// - OnIdle is one slot; Idle runs one idle step (what the platform does when the message
//   queue runs dry): pending messages are processed, then OnIdle with Done true.
// - An exception that escapes an event handler run by the class library (a driver action, a
//   timer, a message) goes to HandleException: OnException when set, else an error box with
//   the message (a "." added unless it ends in one) and the application title. The process
//   goes on. Failures of the user driver are not handled: they end the test.
// - HelpContext and HelpCommand go to the platform's help (WinHelp) with HelpFile, unless
//   OnHelp answers that it handled them.
#include "platform/ui/Component.h"

#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace ui {

class TCustomForm;

using THelpEvent = std::function<bool(WORD Command, intptr_t Data, bool& CallHelp)>;
using TExceptionEvent = std::function<void(TObject* Sender, const std::exception& E)>;

class TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;

    // The hidden top-level window that owns the forms: made here on first use, unless a host
    // has handed its own application window over with SetHandle.
    HWND Handle();
    // Forms made from now on belong to that window; a window made here before is destroyed.
    // The window handed over stays the host's: it is never destroyed here.
    void SetHandle(HWND handle);
    const std::string& Title() const { return Title_; }
    void SetTitle(std::string title) { Title_ = std::move(title); }
    TCustomForm* MainForm() const { return MainForm_; }
    void SetMainForm(TCustomForm* form) { MainForm_ = form; }
    const std::string& HelpFile() const { return HelpFile_; }
    void SetHelpFile(std::string file) { HelpFile_ = std::move(file); }

    bool Terminated() const { return Terminated_; }
    void Terminate() { Terminated_ = true; }

    // Dispatches every posted message, paint and due timer, then frees released forms.
    void ProcessMessages();
    // One idle step; answers the handler's Done.
    bool Idle();

    // Runs an event handler on behalf of the user: an exception it throws is handled as the
    // rules above say.
    void Dispatch(TObject* sender, const std::function<void()>& handler);
    // Handles the exception being thrown now.
    void HandleException(TObject* sender);
    void ShowException(const std::exception& e);

    bool HelpContext(int32_t context);
    bool HelpCommand(WORD command, intptr_t data);

    // The form is freed at the next ProcessMessages.
    void ReleaseLater(TCustomForm* form);

    TIdleEvent OnIdle;
    TExceptionEvent OnException;
    THelpEvent OnHelp;

private:
    HWND Handle_ = 0;
    bool OwnsHandle_ = false;
    std::string Title_ = "vyro";
    std::string HelpFile_;
    TCustomForm* MainForm_ = nullptr;
    bool Terminated_ = false;
    std::vector<TCustomForm*> Released_;

    void FreeReleased();
    void Notification(TComponent* component, TOperation operation) override;
};

TApplication& ApplicationInstance();

// `Application->Title()`, as the platform's global object reads; made on first use and kept
// for the life of the process.
struct TApplicationAccess {
    TApplication* operator->() const { return &ApplicationInstance(); }
    operator TApplication*() const { return &ApplicationInstance(); }
};
inline constexpr TApplicationAccess Application{};

} // namespace ui
