/*
 * Hosts the engine's view window in the form and passes window events on to the engine. The
 * constructor has the engine make its window on the form's handle, asks for the view and document
 * handles and subclasses the window; an EngineView_ of 0 means there is no view. Activation and
 * deactivation chain the application's idle handler across the live editor forms, which share a
 * list and idleInstaller. The destructor mends that chain first, then puts the window procedure
 * back, then has the engine window destroyed.
 */
#include "server/PlotwiseEditorForm.h"

#include "binding/CAMApi.h"
#include "binding/DllApi.h"
#include "host/StatusBar.h"
#include "platform/ui/Application.h"
#include "platform/win/Messages.h"
#include "platform/win/UpdateRegion.h"
#include "platform/win/Window.h"
#include "platform/win/WindowStyles.h"

#include <algorithm>
#include <vector>

namespace plotwise {

namespace {

// The engine's focus notices through CAMAPI_SendMessage.
constexpr int32_t kEngineGotFocus = 7;
constexpr int32_t kEngineLostFocus = 8;
// The Windows mouse-key flags the engine reads with the wheel.
constexpr int32_t kWheelControlFlag = 8;
constexpr int32_t kWheelShiftFlag = 4;
constexpr win::WPARAM kFirstArrowKey = 37, kLastArrowKey = 40;

// The editor forms alive, and the one whose idle handler is installed now.
std::vector<TPlotwiseEditorForm*>& LiveEditorForms() {
    static std::vector<TPlotwiseEditorForm*> forms;
    return forms;
}
// nullptr while the installed handler is not known to belong to an editor form.
TPlotwiseEditorForm* idleInstaller = nullptr;

void ClearStatusFields() {
    host::SetStatusBarText(1, "");
    host::SetStatusBarText(2, "");
}

} // namespace

TPlotwiseEditorForm::TPlotwiseEditorForm(ui::TComponent* owner) : TServerViewForm(owner) {
    SetCaption(kEditorFormCaption);
    SetColor(ui::clBtnFace);
    OnMouseWheel = [this](ui::TObject*, ui::TShiftState shift, int32_t delta, ui::TPoint position,
                          bool& handled) { MouseWheel(shift, delta, position, handled); };
    // A resize that arrives before the engine has a view is harmless, because FitEngineWindow
    // returns on a zero window handle.
    OnResize = [this](ui::TObject*) { FitEngineWindow(); };
    LiveEditorForms().push_back(this);

    DllApi::CreateServerWindow(Handle());
    // This query names no window, so it has to follow CreateServerWindow directly; a handle still
    // 0 leaves nothing to subclass.
    CAMApi::CAMAPI_GetCurrentViewHandle(EngineView_);
    if (EngineView_ != 0) SubclassEngineWindow();
    DllApi::CAMAPI_GetCurrentDocHandle(EngineDocument_);
}

TPlotwiseEditorForm::~TPlotwiseEditorForm() {
    if (idleInstaller == this) RestoreIdleHandler();
    // A form that saved this form's handler takes over what this one had saved.
    for (TPlotwiseEditorForm* form : LiveEditorForms())
        if (form->SavedIdleOwner_ == this) {
            // Example: A activates, then B, so B has saved A's handler with A as its owner. When A
            // goes, B receives the handler and owner that A had saved, and B's deactivation no
            // longer brings back a handler that captures A.
            form->SavedIdle_ = SavedIdle_;
            form->SavedIdleOwner_ = SavedIdleOwner_;
        }
    // A form left in the list would be dereferenced by the loop above when the next editor form is
    // destroyed.
    std::erase(LiveEditorForms(), this);

    const win::HWND engineWindow = EngineWindowHandle();
    RestoreEngineWindowProcedure();
    DllApi::DestroyServerWindow(engineWindow);
}

win::HWND TPlotwiseEditorForm::EngineWindowHandle() {
    return EngineView_ == 0 ? 0 : DllApi::GetWindowForView(EngineView_);
}

void TPlotwiseEditorForm::SubclassEngineWindow() {
    const win::HWND engineWindow = EngineWindowHandle();
    if (engineWindow == 0) return;
    ReplacementWndProc_ = win::TWindowProcedure(
        [this](win::HWND window, win::UINT message, win::WPARAM wParam, win::LPARAM lParam) {
            return EngineWndProc(window, message, wParam, lParam);
        });
    // The old procedure is stored before the new one goes in, since EngineWndProc forwards to
    // PreviousWndProc_ from the first message on.
    PreviousWndProc_ = win::GetWindowLongPtr(engineWindow, win::GWLP_WNDPROC);
    win::SetWindowLongPtr(engineWindow, win::GWLP_WNDPROC, ReplacementWndProc_.Proc());
}

void TPlotwiseEditorForm::RestoreEngineWindowProcedure() {
    const win::HWND engineWindow = EngineWindowHandle();
    // The old procedure goes back only while ours is still the installed one; if other code has
    // subclassed the window since, writing here would cut that code out of the chain.
    if (engineWindow != 0 && ReplacementWndProc_.Proc() != 0 &&
        win::GetWindowLongPtr(engineWindow, win::GWLP_WNDPROC) == ReplacementWndProc_.Proc())
        win::SetWindowLongPtr(engineWindow, win::GWLP_WNDPROC, PreviousWndProc_);
}

// Every message of the engine window goes on to its own procedure unchanged.
win::LRESULT TPlotwiseEditorForm::EngineWndProc(win::HWND window, win::UINT message, win::WPARAM wParam,
                                                win::LPARAM lParam) {
    return win::CallWindowProc(PreviousWndProc_, window, message, wParam, lParam);
}

void TPlotwiseEditorForm::CreateWnd() {
    TServerViewForm::CreateWnd();
    // The base call comes first so that Handle() is the new parent window. Nothing is told while
    // EngineView_ is still 0.
    if (EngineView_ != 0) DllApi::ViewParentWindowChanged(EngineView_, Handle());
}

void TPlotwiseEditorForm::DestroyWnd() {
    // The engine hears of the change while the old parent window still exists, so this must stay
    // ahead of the base call.
    if (EngineView_ != 0) DllApi::ViewParentWindowChanging(EngineView_);
    TServerViewForm::DestroyWnd();
}

void TPlotwiseEditorForm::InstallIdleHandler() {
    SavedIdle_ = ui::Application->OnIdle;
    SavedIdleOwner_ = idleInstaller;
    ui::Application->OnIdle = [this](ui::TObject* sender, bool& done) { AppIdle(sender, done); };
    idleInstaller = this;
}

void TPlotwiseEditorForm::RestoreIdleHandler() {
    // When another editor form has installed its handler on top, this form's saved values stay in
    // place: that form will put this one's handler back, and the chain continues from here.
    if (idleInstaller != this) return;
    ui::Application->OnIdle = SavedIdle_;
    idleInstaller = SavedIdleOwner_;
    SavedIdle_ = nullptr;
    SavedIdleOwner_ = nullptr;
}

void TPlotwiseEditorForm::Activate() {
    InstallIdleHandler();
    DllApi::ActivateWindow(EngineWindowHandle());
    ClearStatusFields();
    TServerViewForm::Activate();
}

void TPlotwiseEditorForm::Deactivate() {
    DllApi::DeactivateWindow(EngineWindowHandle());
    TServerViewForm::Deactivate();
    RestoreIdleHandler();
}

// The done flag is left as the application set it.
void TPlotwiseEditorForm::AppIdle(ui::TObject*, bool&) {
    DllApi::OnIdle();
}

void TPlotwiseEditorForm::MouseWheel(ui::TShiftState shift, int32_t wheelDelta, ui::TPoint mousePos,
                                     bool& handled) {
    // Ctrl wins over Shift and the flags are not combined: both keys held give 8, not 12.
    const int32_t keys = (shift & ui::ssCtrl)    ? kWheelControlFlag
                         : (shift & ui::ssShift) ? kWheelShiftFlag
                                                 : 0;
    DllApi::CAMAPI_OnMouseWheel(EngineWindowHandle(), keys, wheelDelta, mousePos.X, mousePos.Y);
    handled = true;
}

// The engine window fills the form's client area.
void TPlotwiseEditorForm::FitEngineWindow() {
    const win::HWND engineWindow = EngineWindowHandle();
    if (engineWindow == 0) return;
    win::MoveWindow(engineWindow, 0, 0, ClientWidth(), ClientHeight(), win::True);
    // A null rectangle marks the whole client area for repainting, not just the part a resize
    // uncovered.
    win::InvalidateRect(engineWindow, nullptr, win::True);
}

void TPlotwiseEditorForm::TellEngineOfFocus(int32_t code, win::WPARAM otherWindow) {
    ClearStatusFields();
    // The other window is the one losing focus on WM_SETFOCUS and the one gaining it on
    // WM_KILLFOCUS.
    if (EngineView_ != 0) CAMApi::CAMAPI_SendMessage(EngineView_, code, static_cast<int32_t>(otherWindow));
}

void TPlotwiseEditorForm::WndProc(ui::TMessage& message) {
    switch (message.Msg) {
    case win::WM_SETFOCUS:
        TellEngineOfFocus(kEngineGotFocus, message.WParam);
        return;
    case win::WM_KILLFOCUS:
        TellEngineOfFocus(kEngineLostFocus, message.WParam);
        return;
    case win::WM_KEYDOWN:
        // Both bounds are inclusive: 37 to 40 are held back, while 36 and 41 are offered to the
        // platform.
        if (message.WParam < kFirstArrowKey || message.WParam > kLastArrowKey)
            host::OfferKeyToPlatform(static_cast<uint16_t>(message.WParam));
        // Key presses end here with result 0 and do not reach the base procedure.
        message.Result = 0;
        return;
    default:
        TServerViewForm::WndProc(message);
    }
}

} // namespace plotwise
