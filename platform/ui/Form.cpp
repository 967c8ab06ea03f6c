/*
 * Takes a form from registration with Screen through loading, showing and closing, and handles its
 * frame, focus and dialog keys. VisibleChanged is where showing and hiding run their handlers and
 * tell Screen. ModalResult_ links the modal parts: Close or a caller sets it, ModalStep notices
 * it, and CloseModal either lets it stand or puts it back to mrNone. Active_ decides whether
 * FocusControl moves the focus at once or just remembers the control in ActiveControl_.
 */
#include "platform/ui/Form.h"

#include "platform/ui/Application.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Exceptions.h"
#include "platform/ui/ModalHook.h"
#include "platform/ui/Screen.h"
#include "platform/ui/WinNames.h"

#include <vector>

namespace ui {

namespace {
// The walk starts at inner itself, so a control contains itself; a null inner gives false.
bool Contains(const TWinControl* outer, const TWinControl* inner) {
    for (const TWinControl* c = inner; c; c = c->Parent())
        if (c == outer) return true;
    return false;
}
HWND HandleIfAny(TWinControl* control) {
    return control && control->HandleAllocated() ? control->Handle() : 0;
}
} // namespace

TCustomForm::TCustomForm(TComponent* owner) : TWinControl(owner) {
    SetComponentState(ComponentState() | csLoading);
    // Starting hidden lets a new form pass ShowModal's check on Visible.
    InitVisible(false);
    SetParentFont(false);
    SetBounds(0, 0, 320, 240);
    Screen->AddForm(this);
}

TCustomForm::~TCustomForm() {
    Screen->RemoveForm(this);
}

std::string TCustomForm::Describe() const {
    return ClassName() + " " + Name() + " '" + Caption() + "'";
}

void TCustomForm::AfterConstruction() {
    Loaded();
    // The count is read again on each turn, so a component appended by a Loaded call is loaded
    // too.
    for (int32_t i = 0; i < ComponentCount(); ++i) Components(i)->Loaded();
    if (OnCreate) OnCreate(this);
}

// --- modal loop ---

TModalResult TCustomForm::ShowModal() {
    // The check stands before endModal exists, so a refused second ShowModal does not hide the
    // form or clear fsModal under the first one.
    if (Visible() || !Enabled() || (FormState_ & fsModal)) throw EInvalidOperation(kCannotShowModal);
    FormState_ |= fsModal;
    ModalResult_ = mrNone;
    // Runs on every way out once the form is marked modal, exceptions included, and after the
    // return value is copied. FormHidden goes first so that OnDeactivate precedes OnHide;
    // VisibleChanged alone would give the opposite order. fsModal is cleared last, so a Close
    // called from OnHide still takes the modal branch.
    struct EndModal {
        TCustomForm& Form;
        ~EndModal() {
            if (Form.Active_) Screen->FormHidden(&Form);
            Form.SetVisible(false);
            Form.FormState_ &= ~fsModal;
        }
    } endModal{*this};
    Show();
    // A handler run by Show may already have set a result; if closing is accepted, no driver is
    // needed.
    if (!ModalStep()) {
        TModalHook* hook = ModalHook();
        if (!hook)
            throw EDriverFailure("No answer for the modal form " + Describe() +
                                 ": no user driver is installed");
        // ModalStep is not called after this, so OnCloseQuery and OnClose run for the driver's
        // result only if the driver calls it.
        hook->RunModal(*this);
        if (ModalResult_ == mrNone)
            throw EDriverFailure("The answer for the modal form " + Describe() + " ended without closing it");
    }
    return ModalResult_;
}

// Answers true for a form that is not modal. The result is read again after CloseModal because a
// refusal resets it: Close sets 2, OnCloseQuery refuses, the result is 0 again and the answer is
// false.
bool TCustomForm::ModalStep() {
    if (!(FormState_ & fsModal)) return true;
    if (ModalResult_ != mrNone) CloseModal();
    return ModalResult_ != mrNone;
}

void TCustomForm::CloseModal() {
    try {
        // Starting from caNone gives a refused query and an OnClose that picks caNone the same
        // path. Any other action, caFree included, just lets the loop end, and ShowModal then
        // hides the form.
        TCloseAction action = caNone;
        if (CloseQuery()) {
            action = caHide;
            DoClose(action);
        }
        if (action == caNone) ModalResult_ = mrNone;
    } catch (const EDriverFailure&) {
        // A driver failure must reach the caller of the loop. Any other exception from a handler
        // counts as a refusal, and the result is reset before it is reported.
        throw;
    } catch (...) {
        ModalResult_ = mrNone;
        Application->HandleException(this);
    }
}

void TCustomForm::Close() {
    // Only the result is recorded here; the close handlers run at the next ModalStep.
    if (FormState_ & fsModal) {
        ModalResult_ = mrCancel;
        return;
    }
    if (!CloseQuery()) return;
    TCloseAction action = caHide;
    DoClose(action);
    switch (action) {
    case caHide:
        Hide();
        break;
    case caMinimize:
        WindowState_ = wsMinimized;
        break;
    case caFree:
        // Close may have been called from one of the form's own handlers, so the form must outlive
        // this call.
        Release();
        break;
    case caNone:
        break;
    }
}

bool TCustomForm::CloseQuery() {
    bool canClose = true;
    if (OnCloseQuery) OnCloseQuery(this, canClose);
    return canClose;
}

void TCustomForm::DoClose(TCloseAction& action) {
    if (OnClose) OnClose(this, action);
}

void TCustomForm::Release() {
    Application->ReleaseLater(this);
}

// --- showing and activation ---

void TCustomForm::VisibleChanged() {
    if (Visible()) {
        // Placing comes before OnShow so that the handler can still move the form, and the windows
        // are created after it. If the handler hides the form, a nested VisibleChanged has already
        // done the hiding, and going on would show it to Screen again.
        PlaceOnShow();
        DoShow();
        if (!Visible()) return; // an OnShow handler hid it again
        CreateHandleTree();
        TWinControl::VisibleChanged();
        Screen->FormShown(this);
    } else {
        DoHide();
        TWinControl::VisibleChanged();
        Screen->FormHidden(this);
    }
}

void TCustomForm::DoShow() {
    if (OnShow) OnShow(this);
}
void TCustomForm::DoHide() {
    if (OnHide) OnHide(this);
}
void TCustomForm::Activate() {
    if (OnActivate) OnActivate(this);
}
void TCustomForm::Deactivate() {
    if (OnDeactivate) OnDeactivate(this);
}

void TCustomForm::PlaceOnShow() {
    TRect screen = Screen->MonitorFromRect(BoundsRect()).BoundsRect;
    switch (Position_) {
    case poScreenCenter:
    case poDesktopCenter:
        CenterOn(screen);
        break;
    case poMainFormCenter:
    case poOwnerFormCenter: {
        // An owner that is null or not a form gives null here, and the main form would otherwise
        // be centred on itself; both cases use the screen.
        TCustomForm* over =
            Position_ == poMainFormCenter ? Application->MainForm() : dynamic_cast<TCustomForm*>(Owner());
        CenterOn(over && over != this ? over->BoundsRect() : screen);
        break;
    }
    default:
        break;
    }
}

// A 320 by 240 form on a 1024 by 768 area at 0,0 lands at 352,264. A form larger than the area
// sticks out on both sides.
void TCustomForm::CenterOn(const TRect& area) {
    SetBounds(area.Left + (area.Width() - Width()) / 2, area.Top + (area.Height() - Height()) / 2, Width(),
              Height());
}

void TCustomForm::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    // Without any parent the form is a top-level window, and WndParent then names its owner, the
    // application's window.
    if (!Parent() && !ParentWindow()) {
        params.Style &= ~WS_CHILD;
        params.WndParent = Application->Handle();
    }
    switch (BorderStyle_) {
    case bsNone:
        params.Style |= Parent() ? 0 : WS_POPUP;
        break;
    case bsSingle:
        params.Style |= WS_CAPTION;
        break;
    case bsSizeable:
        params.Style |= WS_CAPTION | WS_THICKFRAME;
        break;
    case bsDialog:
        params.Style |= WS_CAPTION;
        params.ExStyle |= WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE;
        break;
    case bsToolWindow:
        params.Style |= WS_CAPTION;
        params.ExStyle |= WS_EX_TOOLWINDOW;
        break;
    case bsSizeToolWin:
        params.Style |= WS_CAPTION | WS_THICKFRAME;
        params.ExStyle |= WS_EX_TOOLWINDOW;
        break;
    }
    // The default BorderIcons_ include minimize and maximize, so bsDialog has to be excluded here
    // to stay without those boxes.
    if (BorderStyle_ != bsNone) {
        if (BorderIcons_ & biSystemMenu) params.Style |= WS_SYSMENU;
        if ((BorderIcons_ & biMinimize) && BorderStyle_ != bsDialog) params.Style |= WS_MINIMIZEBOX;
        if ((BorderIcons_ & biMaximize) && BorderStyle_ != bsDialog) params.Style |= WS_MAXIMIZEBOX;
        if (BorderIcons_ & biHelp) params.ExStyle |= WS_EX_CONTEXTHELP;
    }
}

void TCustomForm::WndProc(TMessage& message) {
    // The close box: a modal form ends with mrCancel, another one closes as Close says.
    if (message.Msg == WM_CLOSE) {
        // Returning afterwards keeps WM_CLOSE from the platform's default handling, which destroys
        // the window.
        Close();
        return;
    }
    TWinControl::WndProc(message);
}

// --- frame ---

void TCustomForm::SetBorderStyle(TFormBorderStyle style) {
    if (style == BorderStyle_) return;
    BorderStyle_ = style;
    // The frame's size changes the client area, so the children must be aligned again; the window
    // is recreated to take the new style bits.
    MarkAlignPending();
    RecreateWnd();
}

int32_t TCustomForm::FrameWidth() const {
    switch (BorderStyle_) {
    case bsNone:
        return 0;
    case bsSizeable:
    case bsSizeToolWin:
        return 4;
    default:
        return 3;
    }
}

int32_t TCustomForm::CaptionHeight() const {
    switch (BorderStyle_) {
    case bsNone:
        return 0;
    case bsToolWindow:
    case bsSizeToolWin:
        return 15;
    default:
        return 19;
    }
}

// A 320 by 240 bsSizeable form leaves 312 by 213: 4 pixels on each side and 19 for the caption. A
// form smaller than its frame gives 0, not a negative size.
TRect TCustomForm::ClientRect() const {
    int32_t f = FrameWidth();
    int32_t w = Width() - 2 * f, h = Height() - 2 * f - CaptionHeight();
    return win::Rect(0, 0, w < 0 ? 0 : w, h < 0 ? 0 : h);
}

TPoint TCustomForm::ClientOrigin() const {
    TPoint origin = Parent() ? Parent()->ClientOrigin() : TPoint{};
    // A window given only by handle has no control to ask, so its client corner 0,0 is converted
    // by the platform instead.
    if (!Parent() && ParentWindow()) win::ClientToScreen(ParentWindow(), &origin);
    return TPoint{origin.X + Left() + FrameWidth(), origin.Y + Top() + FrameWidth() + CaptionHeight()};
}

TPoint TCustomForm::ClientOffset() const {
    return TPoint{FrameWidth(), FrameWidth() + CaptionHeight()};
}

void TCustomForm::PaintControl(TCanvas& canvas) {
    TRect all = win::Rect(0, 0, Width(), Height());
    canvas.FillRect(all);
    if (BorderStyle_ == bsNone) return;
    TRect inner = canvas.DrawEdge(all, gdi::EDGE_RAISED);
    TRect caption = win::Rect(inner.Left, inner.Top, inner.Right, inner.Top + CaptionHeight());
    canvas.Brush().SetColor(Active_ ? clActiveCaption : clInactiveCaption);
    canvas.FillRect(caption);
    canvas.Font().SetColor(clCaptionText);
    // With a clear brush the text does not paint a background over the caption bar.
    canvas.Brush().SetStyle(bsClear);
    caption.Left += 4;
    canvas.DrawText(Caption(), caption, gdi::DT_SINGLELINE | gdi::DT_VCENTER | gdi::DT_NOPREFIX);
}

// --- focus and dialog keys ---

void TCustomForm::SetActiveControl(TWinControl* control) {
    FocusControl(control);
}

void TCustomForm::FocusControl(TWinControl* control) {
    if (!control) control = this;
    if (control != this && (control->ParentForm() != this || !control->CanFocus()))
        throw EInvalidOperation(kCannotFocus);
    // Remembered even on an inactive form. Focusing the form itself leaves the earlier active
    // control in place.
    if (control != this) ActiveControl_ = control;
    if (!Active_) return;
    TWinControl* old = Screen->FocusedControl();
    if (old == control) return;
    // Recorded before any focus message goes out, so a handler that asks for the same control
    // again returns at once above.
    Screen->SetFocusedControl(control);
    // Through the window table when the control has a window, so the platform's focus agrees.
    HWND handle = HandleIfAny(control);
    if (handle) win::SetFocus(handle);
    // The platform's SetFocus sends both messages itself; they are performed by hand only when
    // there is no window or the focus did not arrive.
    if (!handle || win::GetFocus() != handle) {
        if (old) old->Perform(WM_KILLFOCUS, handle);
        control->Perform(WM_SETFOCUS, HandleIfAny(old));
    }
    // Exits climb from the old control and stop at the first parent shared with the new one;
    // enters run from the outside in. Moving from an edit in panel A to one in panel B exits the
    // edit, then A, and enters B, then the other edit.
    if (old && old->ParentForm() == this)
        for (TWinControl* c = old; c && c != this && !Contains(c, control); c = c->Parent()) c->DoExit();
    std::vector<TWinControl*> entered;
    for (TWinControl* c = control; c && c != this && !(old && Contains(c, old)); c = c->Parent())
        entered.push_back(c);
    for (auto it = entered.rbegin(); it != entered.rend(); ++it) (*it)->DoEnter();
}

void TCustomForm::ControlLeaving(TWinControl* control) {
    // A whole branch may be leaving, so hiding a panel also drops an active control inside it. The
    // focus falls back to the form, or to nothing when the form is inactive or is itself leaving.
    if (ActiveControl_ && Contains(control, ActiveControl_)) ActiveControl_ = nullptr;
    if (TWinControl* focused = Screen->FocusedControl(); focused && Contains(control, focused))
        Screen->SetFocusedControl(Active_ && control != this ? this : nullptr);
}

void TCustomForm::SelectNext(TWinControl* current, bool forward, bool checkTabStop) {
    if (TWinControl* next = FindNextControl(current, forward, checkTabStop)) FocusControl(next);
}

bool TCustomForm::DialogKey(WORD key, TShiftState shift, TWinControl* from) {
    // Each dialog key is kept by a control that asks for its kind of key.
    LRESULT wanted = 0;
    switch (key) {
    case VK_TAB:
        wanted = DLGC_WANTTAB;
        break;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
        wanted = DLGC_WANTARROWS;
        break;
    case VK_RETURN:
    case VK_ESCAPE:
        wanted = DLGC_WANTALLKEYS;
        break;
    default:
        return false;
    }
    if (from->Perform(WM_GETDLGCODE) & wanted) return false;
    switch (key) {
    case VK_TAB:
        if (shift & (ssCtrl | ssAlt)) return false;
        // Tab counts as used even when no other control is found. Shift only turns the direction
        // round.
        SelectNext(from == this ? nullptr : from, !(shift & ssShift), true);
        return true;
    case VK_RETURN:
    case VK_ESCAPE:
        if (shift & (ssShift | ssCtrl | ssAlt)) return false;
        return HandleDialogKey(key, shift);
    default:
        // Arrows stay among the children of one parent and pass false, so tab stops are not
        // required.
        if (from == this || !from->Parent()) return false;
        if (TWinControl* next =
                from->Parent()->FindNextControl(from, key == VK_RIGHT || key == VK_DOWN, false))
            FocusControl(next);
        return true;
    }
}

} // namespace ui
