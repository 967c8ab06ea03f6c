#pragma once
// The form that hosts the engine's own view window inside a platform view. It has the engine
// make that window as its child, keeps the engine told of the form's life (window re-creation,
// activation, idle time, focus, size), hands the wheel to the engine and unhandled keys to the
// platform's shortcuts.
//
// While the form is active its idle handler is the application's; the one it replaced is put
// back on deactivation, or when the form goes while still active, and a handler saved by
// another editor form is never one of a form that is gone. The engine window's replaced window
// procedure is put back before the engine window is destroyed.
#include "host/ServerViewForm.h"
#include "platform/win/WindowProcedure.h"

namespace plotwise {

inline constexpr const char* kEditorFormCaption = "TPlotwiseEditor_Form";

class TPlotwiseEditorForm : public host::TServerViewForm {
public:
    explicit TPlotwiseEditorForm(ui::TComponent* owner);
    ~TPlotwiseEditorForm() override;

    // The engine's view window; 0 without an engine view.
    win::HWND EngineWindowHandle();
    int32_t EngineDocumentHandle() const { return EngineDocument_; }
    int32_t EngineViewHandle() const { return EngineView_; }

protected:
    void CreateWnd() override;
    void DestroyWnd() override;
    void Activate() override;
    void Deactivate() override;
    void WndProc(ui::TMessage& message) override;

private:
    win::LRESULT EngineWndProc(win::HWND window, win::UINT message, win::WPARAM wParam, win::LPARAM lParam);
    void AppIdle(ui::TObject* sender, bool& done);
    void MouseWheel(ui::TShiftState shift, int32_t wheelDelta, ui::TPoint mousePos, bool& handled);
    void FitEngineWindow();
    void TellEngineOfFocus(int32_t code, win::WPARAM otherWindow);
    void SubclassEngineWindow();
    void RestoreEngineWindowProcedure();
    void InstallIdleHandler();
    void RestoreIdleHandler();

    win::WNDPROC PreviousWndProc_ = 0;
    win::TWindowProcedure ReplacementWndProc_;
    int32_t EngineDocument_ = 0;
    int32_t EngineView_ = 0;
    ui::TIdleEvent SavedIdle_;
    TPlotwiseEditorForm* SavedIdleOwner_ = nullptr; // the editor form whose handler SavedIdle_ is
};

} // namespace plotwise
