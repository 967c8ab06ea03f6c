/*
 * Pulls messages off the queue, runs handlers behind one exception filter, and keeps the
 * application window and the list of forms waiting to be freed. ProcessMessages and Idle call
 * handlers through Dispatch, which passes failures to HandleException and so to OnException or the
 * error box, while EDriverFailure goes on to the caller.
 */
#include "platform/ui/Application.h"

#include "platform/ui/Exceptions.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageCap.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/WinNames.h"
#include "platform/win/Help.h"

#include <algorithm>

namespace ui {

namespace {
// Far more than any session posts at once; only a procedure that keeps the queue full reaches
// it, and then the loop gives the caller back its turn (MessageCap.h).
constexpr int32_t kMessagesPerCall = 100000;
} // namespace

TApplication& ApplicationInstance() {
    // Never freed: forms it owns may be used until the process ends.
    static TApplication* application = new TApplication();
    return *application;
}

TApplication::TApplication() : TComponent(nullptr) {}

TApplication::~TApplication() {
    if (OwnsHandle_) win::DestroyWindow(Handle_);
}

HWND TApplication::Handle() {
    if (!Handle_) {
        win::TCreateParams params;
        params.ClassName = "TApplication";
        params.Text = Title_;
        params.Style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
        Handle_ = win::CreateWindowEx(params);
        // Stays false when creation fails, and the next call then tries again.
        OwnsHandle_ = Handle_ != 0;
    }
    return Handle_;
}

void TApplication::SetHandle(HWND handle) {
    // Passing in the window made here must leave early: going on would destroy it and keep its
    // dead handle.
    if (handle == Handle_) return;
    if (OwnsHandle_) win::DestroyWindow(Handle_);
    Handle_ = handle;
    OwnsHandle_ = false;
}

void TApplication::ProcessMessages() {
    win::TMsg msg;
    int32_t dispatched = 0;
    // The count is tested before PeekMessage, so reaching the cap takes no message off the queue
    // that would then go undispatched.
    for (; dispatched < kMessagesPerCall && win::PeekMessage(&msg, 0, 0, 0, PM_REMOVE); ++dispatched) {
        if (msg.message == WM_QUIT) {
            Terminate();
            break;
        }
        win::TranslateMessage(&msg);
        Dispatch(this, [&] { win::DispatchMessage(&msg); });
    }
    if (dispatched == kMessagesPerCall) MessageCapReached(msg);
    FreeReleased();
}

bool TApplication::Idle() {
    ProcessMessages();
    bool done = true;
    if (OnIdle) Dispatch(this, [&] { OnIdle(this, done); });
    return done;
}

void TApplication::Dispatch(TObject* sender, const std::function<void()>& handler) {
    try {
        handler();
    } catch (const EDriverFailure&) {
        throw;
    } catch (...) {
        HandleException(sender);
    }
}

void TApplication::HandleException(TObject* sender) {
    try {
        // Rethrows the exception in flight to sort it by type, so this works only while one is
        // being handled; with none, the bare throw ends the process.
        throw;
    } catch (const EDriverFailure&) {
        throw;
    } catch (const std::exception& e) {
        if (OnException)
            OnException(sender, e);
        else
            ShowException(e);
    } catch (...) {
        ShowException(Exception("Unknown exception"));
    }
}

void TApplication::ShowException(const std::exception& e) {
    std::string text = e.what();
    if (!text.empty() && text.back() != '.') text += '.';
    MessageDlgCaption(text, Title_, mtError, {mbOK}, 0);
}

bool TApplication::HelpCommand(WORD command, intptr_t data) {
    // The handler must clear callHelp for its answer to count; left true, the platform's help is
    // called as well.
    bool callHelp = true;
    if (OnHelp) {
        bool result = OnHelp(command, data, callHelp);
        if (!callHelp) return result;
    }
    return win::WinHelp(Handle(), HelpFile_.empty() ? nullptr : HelpFile_.c_str(), command,
                        uintptr_t(data)) != 0;
}

bool TApplication::HelpContext(int32_t context) {
    return HelpCommand(WORD(win::HELP_CONTEXT), context);
}

void TApplication::ReleaseLater(TCustomForm* form) {
    // A form released twice is listed once, because FreeReleased deletes each entry.
    if (std::find(Released_.begin(), Released_.end(), form) == Released_.end()) Released_.push_back(form);
}

void TApplication::FreeReleased() {
    std::vector<TCustomForm*> released;
    // Emptying the list first lets a form's destructor release another form: that one waits for
    // the next round instead of growing the vector being walked.
    released.swap(Released_);
    for (TCustomForm* form : released) delete form;
}

void TApplication::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    if (operation == opRemove && component == MainForm_) MainForm_ = nullptr;
}

} // namespace ui
