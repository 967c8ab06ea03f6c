#pragma once
// Windowed controls: a control with a window of the platform, ordered children, a tab order,
// the keyboard focus and the layout of aligned children.
//
// Layout: children aligned to the top, then the bottom, then the left, then the right take
// their side of the client area (less BorderWidth) in turn, and the client-aligned ones fill
// what remains. Within a side, children keep the order of their position (top-aligned ones
// by Top, bottom-aligned ones lowest first, and so on), ties in child order. A change that
// needs a new layout marks it pending; it is applied once, when a child's bounds are next
// read, the parent paints or shows, or Realign is called, so building a form of many aligned
// children costs one layout pass, linear in the number of children.
//
// Keys reach the focused control as WM_KEYDOWN, WM_CHAR and WM_KEYUP. A key-down runs, in
// this order: the form's OnKeyDown when it has KeyPreview, the control's OnKeyDown (KeyDown);
// when the key is still set, ChildKey on the control and each parent up to the form, then
// the form's dialog keys (Tab, Enter, Escape, arrows) unless the control asks for them
// (WM_GETDLGCODE), then the control's built-in behaviour (DefaultKeyDown). A dialog or child
// key that was used answers 1 and swallows the character that would follow. A character
// runs the form's OnKeyPress (KeyPreview), the control's OnKeyPress, then, when the
// character is still set, the built-in typing (DefaultKeyPress). A key-up runs OnKeyUp.
//
// Windows: the window is made when Handle is first asked for, or when the control's form is
// shown. Taking a control off its parent destroys its window (DestroyWnd); it is made again
// when needed (CreateWnd). Freeing the control destroys the window without DestroyWnd.
#include "platform/gdi/DeviceContext.h"
#include "platform/ui/Control.h"
#include "platform/win/WindowProcedure.h"

#include <string>
#include <string_view>
#include <vector>

namespace ui {

// What a window is made with, as the class library's creation parameters.
struct TCreateParams {
    std::string Caption;
    uint32_t Style = 0;
    uint32_t ExStyle = 0;
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    HWND WndParent = 0; // the parent window, or the owner window of a top-level one
    std::string WinClassName;
};

class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* owner);
    ~TWinControl() override;

    int32_t ControlCount() const { return int32_t(Controls_.size()); }
    TControl* Controls(int32_t index) const;
    // A child of any depth by name (ASCII case ignored), or nullptr.
    TControl* FindChildControl(std::string_view name) const;

    // Declares a child control as forms do: owned by the form (or this control's owner when
    // it lies on no form), named, placed and parented here. Extra arguments go to the
    // control's constructor after its owner (a button's modal result).
    template <class T, class... A> T* add(std::string name, TBounds bounds, A&&... args) {
        T* control = new T(ChildOwner(), std::forward<A>(args)...); // held by its owner
        control->SetName(std::move(name));
        control->SetBounds(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
        control->SetParent(this);
        return control;
    }

    // A window of the platform that is not a control of the class library can hold a control
    // without a parent (a form docked in a host's window): between two such windows the window
    // moves; to or from none it is destroyed (DestroyWnd) and made again when needed.
    HWND ParentWindow() const { return ParentWindow_; }
    void SetParentWindow(HWND window);

    HWND Handle();
    bool HandleAllocated() const { return Handle_ != 0; }
    void HandleNeeded() { (void)Handle(); }
    // Destroys the window (children first) through DestroyWnd; made again when needed.
    void DestroyHandle();
    void RecreateWnd();
    // The control whose window this is, or nullptr.
    static TWinControl* FindControl(HWND handle);

    TRect ClientRect() const override;
    int32_t BorderWidth() const { return BorderWidth_; }
    void SetBorderWidth(int32_t width);
    bool DoubleBuffered() const { return DoubleBuffered_; }
    void SetDoubleBuffered(bool v) { DoubleBuffered_ = v; }
    void Realign();
    void DisableAlign() { ++AlignDisabled_; }
    void EnableAlign();

    int32_t TabOrder() const;
    void SetTabOrder(int32_t order);
    bool TabStop() const { return TabStop_; }
    void SetTabStop(bool v) { TabStop_ = v; }
    bool Focused() const;
    virtual bool CanFocus() const;
    // Gives the control the keyboard focus; refused with EInvalidOperation when it cannot.
    virtual void SetFocus();
    // The next (or previous) tab stop of this container after the given control, wrapping.
    TWinControl* FindNextControl(TWinControl* current, bool forward, bool checkTabStop) const;

    // Paints the control and everything on it with its top-left at (x, y) of the context.
    void PaintTo(gdi::DeviceContext& dc, int32_t x, int32_t y);
    void PaintControl(TCanvas& canvas) override;
    // Where the client area starts within the control (a form's frame and caption).
    virtual TPoint ClientOffset() const { return TPoint{}; }

    void WndProc(TMessage& message) override;
    // Messages no handler took go to the platform's default procedure of the window.
    void DefaultHandler(TMessage& message) override;
    // Offers a dialog key (Enter, Escape) to every child in order; true when one used it.
    bool HandleDialogKey(WORD key, TShiftState shift) override;
    void Invalidate() override;
    void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;
    void SetParent(TWinControl* parent) override;

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;
    TKeyEvent OnKeyUp;

protected:
    friend class TCustomForm;
    virtual void CreateParams(TCreateParams& params);
    virtual void CreateWnd();
    virtual void DestroyWnd();
    // Shrinks the client area to the area the layout places aligned children in.
    virtual void AdjustClientRect(TRect& rect) const;
    virtual void AlignControls(TRect& rect);
    TComponent* ChildOwner();

    // Event steps of the keyboard, overridable as the platform's.
    virtual void KeyDown(WORD& key, TShiftState shift);
    virtual void KeyPress(char& key);
    virtual void KeyUp(WORD& key, TShiftState shift);
    // Built-in behaviour of a key or character that no handler cleared.
    virtual void DefaultKeyDown(WORD key, TShiftState shift);
    virtual void DefaultKeyPress(char key);
    // A control was inserted into (or removed from) this control's children.
    virtual void ControlChange(TControl* control, bool inserting);
    // A control was inserted into (or removed from) the children of this control or of any
    // control inside it; told to the parent first, then to each control further out.
    virtual void ControlListChange(TControl* control, bool inserting);
    // The child-key notice: true when this control (a parent of the focused one) used the key.
    virtual bool ChildKey(WORD key, TShiftState shift, TWinControl* from);
    // The WM_GETDLGCODE answer: which keys the control keeps from the dialog.
    virtual LRESULT DialogCode() const { return 0; }
    virtual void DoEnter();
    virtual void DoExit();
    // WM_SETFOCUS and WM_KILLFOCUS; the default repaints.
    virtual void FocusChanged(bool gained);

    void EnsureAligned() const;
    void BoundsChanged(bool moved, bool resized) override;
    void VisibleChanged() override;
    void EnabledChanged() override;
    void TextChanged() override;

private:
    friend class TControl;
    std::vector<TControl*> Controls_;
    std::vector<TWinControl*> TabList_;
    HWND Handle_ = 0;
    HWND ParentWindow_ = 0;
    win::TWindowProcedure Procedure_;
    int32_t BorderWidth_ = 0;
    bool DoubleBuffered_ = false;
    bool TabStop_ = false;
    int32_t AlignDisabled_ = 0;
    mutable bool AlignPending_ = false;
    bool AlignRunning_ = false;

    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);
    void MarkAlignPending();
    void RunAlign();
    void CreateHandleTree();
    void DestroyWindowHandle();
    void SyncWindowBounds();
    LRESULT WindowProcedure(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    void HandleKeyDown(TMessage& message);
    void HandleChar(TMessage& message);
    void HandleKeyUp(TMessage& message);
};

} // namespace ui
