#pragma once
// Controls: components with a parent, bounds, alignment, visibility, enabled state, colour,
// font, text, hint, help context and a pop-up menu.
//
// Rules the system relies on:
// - Text and Caption are one value. Setting it calls TextChanged (the edit controls fire
//   OnChange from there), also when it is set in code.
// - Bounds are relative to the parent's client area. A control aligned to a side of its
//   parent is placed by the parent (TWinControl.h); reading the bounds of a child whose
//   parent has a layout pending applies that layout first.
// - Mouse, in this order: a press runs the control's own selection step (focus, the item
//   under the mouse), then OnMouseDown; the release runs OnClick (when the press began on the
//   control and the release is inside it), then OnMouseUp. A double click on a control with
//   csDoubleClicks adds OnDblClick and a second OnMouseDown (with ssDouble), then a release
//   with OnMouseUp only; without csDoubleClicks (buttons) it is two clicks.
// - A right-button release asks OnContextPopup; when that does not handle it, the control's
//   PopupMenu (or its nearest parent's) pops up at the mouse.
// - When the mouse comes over a control, the control it left gets MouseLeave (OnMouseLeave)
//   and the new one MouseEnter (OnMouseEnter); Screen's MouseControl is the one under it.
// - Visible is the control's own flag; Showing also needs every parent visible. Enabled is
//   the control's own flag; EnabledWithParents needs every parent enabled.
#include "platform/ui/Component.h"
#include "platform/ui/GraphicsObjects.h"

#include <string>
#include <string_view>

namespace ui {

class TWinControl;
class TCustomForm;
class TPopupMenu;
class TCanvas;

using TControlStyle = uint32_t;
inline constexpr TControlStyle csAcceptsControls = 1;
inline constexpr TControlStyle csCaptureMouse = 2;
inline constexpr TControlStyle csClickEvents = 4;
inline constexpr TControlStyle csDoubleClicks = 8;
inline constexpr TControlStyle csOpaque = 16;
inline constexpr TControlStyle csSetCaption = 32;

class TControl : public TComponent {
public:
    explicit TControl(TComponent* owner);
    ~TControl() override;

    TWinControl* Parent() const { return Parent_; }
    virtual void SetParent(TWinControl* parent);
    // The form the control lies on (itself for a form), or nullptr.
    TCustomForm* ParentForm() const;

    int32_t Left() const;
    int32_t Top() const;
    int32_t Width() const;
    int32_t Height() const;
    TRect BoundsRect() const;
    void SetLeft(int32_t v) { SetBounds(v, Top(), Width(), Height()); }
    void SetTop(int32_t v) { SetBounds(Left(), v, Width(), Height()); }
    void SetWidth(int32_t v) { SetBounds(Left(), Top(), v, Height()); }
    void SetHeight(int32_t v) { SetBounds(Left(), Top(), Width(), v); }
    void SetBoundsRect(const TRect& r) { SetBounds(r.Left, r.Top, r.Width(), r.Height()); }
    // A negative width or height is cut to 0.
    virtual void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height);
    // The client area from (0, 0); windowed controls take their frame off.
    virtual TRect ClientRect() const;
    int32_t ClientWidth() const { return ClientRect().Width(); }
    int32_t ClientHeight() const { return ClientRect().Height(); }
    void SetClientWidth(int32_t w) { SetWidth(Width() - ClientWidth() + w); }
    void SetClientHeight(int32_t h) { SetHeight(Height() - ClientHeight() + h); }
    // The screen position of the client area's top-left corner.
    virtual TPoint ClientOrigin() const;
    TPoint ClientToScreen(TPoint p) const;
    TPoint ScreenToClient(TPoint p) const;

    TAlign Align() const { return Align_; }
    void SetAlign(TAlign align);

    bool Visible() const { return Visible_; }
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Showing() const;
    bool Enabled() const { return Enabled_; }
    void SetEnabled(bool enabled);
    bool EnabledWithParents() const;

    TColor Color() const { return Color_; }
    void SetColor(TColor color);
    bool ParentColor() const { return ParentColor_; }
    void SetParentColor(bool value);
    TFont& Font() { return Font_; }
    const TFont& Font() const { return Font_; }
    void SetFont(const TFont& font) { Font_.Assign(font); }
    bool ParentFont() const { return ParentFont_; }
    void SetParentFont(bool value);

    const std::string& Text() const { return Text_; }
    void SetText(std::string text);
    const std::string& Caption() const { return Text_; }
    void SetCaption(std::string text) { SetText(std::move(text)); }

    const std::string& Hint() const { return Hint_; }
    void SetHint(std::string hint) { Hint_ = std::move(hint); }
    bool ShowHint() const { return ShowHint_; }
    void SetShowHint(bool v) { ShowHint_ = v; }
    int32_t HelpContext() const { return HelpContext_; }
    void SetHelpContext(int32_t v) { HelpContext_ = v; }
    TCursor Cursor() const { return Cursor_; }
    void SetCursor(TCursor c) { Cursor_ = c; }
    TPopupMenu* PopupMenu() const { return PopupMenu_; }
    void SetPopupMenu(TPopupMenu* menu) { PopupMenu_ = menu; }

    TControlStyle ControlStyle() const { return ControlStyle_; }
    void SetControlStyle(TControlStyle style) { ControlStyle_ = style; }

    // Sends a message to the control's procedure and answers its result.
    LRESULT Perform(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
    virtual void WndProc(TMessage& message);
    // Where messages that WndProc does not handle end; the default does nothing.
    virtual void DefaultHandler(TMessage& message);

    // Repaint requests; a control without a window asks its parent.
    virtual void Invalidate();
    void Repaint() { Invalidate(); }
    void Refresh() { Invalidate(); }

    // Paints the control (not its windowed children) with the canvas's origin at the
    // control's top-left; the default paints nothing.
    virtual void PaintControl(TCanvas& canvas);

    void BringToFront();
    void SendToBack();

    virtual void Click();
    virtual void DblClick();
    // The user picks the item with that text (a list's row, a tab), with the events a user's
    // choice has; false when the control has no such item or no items at all.
    virtual bool UserSelect(std::string_view) { return false; }
    // A dialog key the form offers to its controls (a default button takes Enter).
    virtual bool HandleDialogKey(WORD, TShiftState) { return false; }
    void Notification(TComponent* component, TOperation operation) override;

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TMouseWheelEvent OnMouseWheel;
    TNotifyEvent OnResize;
    TContextPopupEvent OnContextPopup;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;

    // The mouse comes over this control (the user driver moves it so before pressing).
    void MouseArrives();

protected:
    // The built-in step of a press before OnMouseDown (a list selects, a button takes focus).
    virtual void MouseSelect(TMouseButton button, TShiftState shift, int32_t x, int32_t y);
    virtual void MouseDown(TMouseButton button, TShiftState shift, int32_t x, int32_t y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int32_t x, int32_t y);
    virtual void MouseMove(TShiftState shift, int32_t x, int32_t y);
    // What a completed left click does: Click, or a control's own step (a check box toggles).
    virtual void MouseClick() { Click(); }
    virtual void Resize();
    virtual void MouseEnter();
    virtual void MouseLeave();
    virtual void TextChanged() {}
    virtual void VisibleChanged();
    virtual void EnabledChanged();
    virtual void ColorChanged() { Invalidate(); }
    virtual void FontChanged();
    virtual void BoundsChanged(bool moved, bool resized);
    virtual void ContextPopup(TPoint clientPoint);
    // The initial visibility, without the notices of SetVisible (forms start hidden).
    void InitVisible(bool visible) { Visible_ = visible; }
    // Sets the stored text without TextChanged (controls that keep their text elsewhere).
    void StoreText(std::string text) { Text_ = std::move(text); }
    // Bounds set by the parent's layout: no realign of the parent follows.
    void PlaceBounds(const TRect& r);
    void ParentColorChanged();
    void ParentFontChanged();

private:
    friend class TWinControl;
    TWinControl* Parent_ = nullptr;
    TRect Bounds_{};
    TAlign Align_ = alNone;
    bool Visible_ = true;
    bool Enabled_ = true;
    TColor Color_ = clBtnFace;
    bool ParentColor_ = false;
    TFont Font_;
    bool ParentFont_ = true;
    std::string Text_;
    std::string Hint_;
    bool ShowHint_ = false;
    int32_t HelpContext_ = 0;
    TCursor Cursor_ = crDefault;
    TPopupMenu* PopupMenu_ = nullptr;
    TControlStyle ControlStyle_ = csCaptureMouse | csClickEvents | csSetCaption | csDoubleClicks;
    bool Pressed_ = false; // a left press began on the control

    void SetBoundsRaw(const TRect& r, bool realignParent);
    void HandleMouse(TMessage& message);
};

} // namespace ui
