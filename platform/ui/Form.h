#pragma once
// Forms: top-level windowed controls with a border, a caption, an active control and a
// modal loop.
//
// Rules the system relies on:
// - ShowModal shows the form (OnShow, then OnActivate) and hands it to the user driver
//   (ModalHook.h); with no driver, or no answer for the form, it fails at once with
//   EDriverFailure naming the form. The loop ends when ModalResult is set: a button with a
//   ModalResult sets it before its OnClick; Close on a modal form (and the close box) sets
//   mrCancel (2). Ending asks OnCloseQuery, then OnClose; a refusal (CanClose false or
//   caNone) sets ModalResult back to 0 and the loop goes on. The form is then hidden
//   (OnDeactivate, OnHide) and ShowModal answers the result.
// - Close on a form that is not modal asks OnCloseQuery, then OnClose with caHide; caHide
//   hides it, caFree frees it at the next message processing, caNone keeps it.
// - Enter clicks the focused button, or else the Default button; Escape clicks the Cancel
//   button (both only when visible and enabled and no Shift, Ctrl or Alt is held). Tab and
//   Shift+Tab move among the tab stops, arrows among the controls of the focused one's
//   parent, unless the focused control asks for those keys (WM_GETDLGCODE).
// - With KeyPreview the form's OnKeyDown, OnKeyPress and OnKeyUp run before the focused
//   control's.
// - Showing places the form by Position (PlaceOnShow): poDesigned keeps its bounds,
//   poScreenCenter and poDesktopCenter centre it on the screen, poMainFormCenter and
//   poOwnerFormCenter on the main or owner form when there is one, else on the screen.
// - The frame follows the border style: bsNone none; bsSingle and bsDialog 3 pixels a side,
//   bsSizeable 4, each with a 19-pixel caption; bsToolWindow 3 and bsSizeToolWin 4 with a
//   15-pixel caption. The client area is what the frame leaves.
#include "platform/ui/WinControl.h"

#include <memory>
#include <string>

namespace ui {

using TFormState = uint32_t;
inline constexpr TFormState fsModal = 1;
inline constexpr TFormState fsShowing = 2;

class TCustomForm : public TWinControl {
public:
    explicit TCustomForm(TComponent* owner);
    ~TCustomForm() override;

    // The second step of creation, once the whole form and the controls it declares are
    // built: Loaded for the form, then for each component it owns in order, then OnCreate.
    // CreateForm and CreateOwnedForm run it; a form made otherwise stays loading.
    virtual void AfterConstruction();

    virtual TModalResult ShowModal();
    TModalResult ModalResult() const { return ModalResult_; }
    void SetModalResult(TModalResult result) { ModalResult_ = result; }
    TFormState FormState() const { return FormState_; }
    // The modal loop's check after each input: closes the form when ModalResult is set (as
    // the rules above say) and answers true once the loop is over.
    bool ModalStep();

    void Close();
    virtual bool CloseQuery();
    // Frees the form at the next message processing (Application.ProcessMessages).
    void Release();

    TFormBorderStyle BorderStyle() const { return BorderStyle_; }
    void SetBorderStyle(TFormBorderStyle style);
    TBorderIcons BorderIcons() const { return BorderIcons_; }
    void SetBorderIcons(TBorderIcons icons) { BorderIcons_ = icons; }
    TPosition Position() const { return Position_; }
    void SetPosition(TPosition position) { Position_ = position; }
    TWindowState WindowState() const { return WindowState_; }
    void SetWindowState(TWindowState state) { WindowState_ = state; }
    bool KeyPreview() const { return KeyPreview_; }
    void SetKeyPreview(bool v) { KeyPreview_ = v; }
    const std::string& HelpFile() const { return HelpFile_; }
    void SetHelpFile(std::string file) { HelpFile_ = std::move(file); }

    bool Active() const { return Active_; }
    TWinControl* ActiveControl() const { return ActiveControl_; }
    // Sets the control to focus; refused with EInvalidOperation when it lies on another
    // form or cannot take the focus. It takes the focus at once when the form is active.
    void SetActiveControl(TWinControl* control);
    // Gives a control of this form the focus: WM_KILLFOCUS to the old one, WM_SETFOCUS to
    // the new one, then OnExit of the old one and its parents that lose it, then OnEnter of
    // the new one's parents that gain it and of the new one.
    void FocusControl(TWinControl* control);
    void SelectNext(TWinControl* current, bool forward, bool checkTabStop);
    // Tab, arrows, Enter and Escape as the rules above say; true when the key was used.
    bool DialogKey(WORD key, TShiftState shift, TWinControl* from);

    TRect ClientRect() const override;
    TPoint ClientOrigin() const override;
    TPoint ClientOffset() const override;
    void PaintControl(TCanvas& canvas) override;
    void WndProc(TMessage& message) override;
    // "TOptionsDlg OptionsDlg 'Options'", for messages and transcripts.
    std::string Describe() const;

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;

protected:
    friend class TWinControl;
    friend class TScreen;
    virtual void Activate();
    virtual void Deactivate();
    virtual void DoShow();
    virtual void DoHide();
    virtual void DoClose(TCloseAction& action);
    virtual void PlaceOnShow();
    void CreateParams(TCreateParams& params) override;
    void VisibleChanged() override;
    // The focus must leave a control that is hidden, disabled or taken off the form.
    void ControlLeaving(TWinControl* control);
    void CloseModal();
    int32_t FrameWidth() const;
    int32_t CaptionHeight() const;

private:
    TModalResult ModalResult_ = mrNone;
    TFormState FormState_ = 0;
    TFormBorderStyle BorderStyle_ = bsSizeable;
    TBorderIcons BorderIcons_ = biSystemMenu | biMinimize | biMaximize;
    TPosition Position_ = poDesigned;
    TWindowState WindowState_ = wsNormal;
    bool KeyPreview_ = false;
    bool Active_ = false;
    std::string HelpFile_;
    TWinControl* ActiveControl_ = nullptr;

    void CenterOn(const TRect& area);
};

class TForm : public TCustomForm {
public:
    using TCustomForm::TCustomForm;
};

// A form made in the platform's two steps, held by the caller.
template <class T, class... A> std::unique_ptr<T> CreateForm(A&&... args) {
    auto form = std::make_unique<T>(std::forward<A>(args)...);
    form->AfterConstruction();
    return form;
}

// A form made in two steps and held by its owner (the first argument of its constructor).
template <class T, class... A> T* CreateOwnedForm(TComponent* owner, A&&... args) {
    T* form = new T(owner, std::forward<A>(args)...); // held by the owner
    form->AfterConstruction();
    return form;
}

} // namespace ui
