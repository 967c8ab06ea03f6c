/*
 * Joins the tree of controls to the platform's windows. InsertControl and RemoveControl keep two
 * child lists, Controls_ for all children and TabList_ for the windowed ones in tab order; windows
 * are made on demand, parents before children. A window's messages enter through WindowProcedure
 * and go on to WndProc, which hands them to the key, focus and paint handlers. Layout is lazy:
 * most changes only mark it pending, and EnsureAligned runs one pass when that is allowed. The
 * parent form hears through ControlLeaving when a control is removed, hidden or disabled.
 */
#include "platform/ui/WinControl.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Exceptions.h"
#include "platform/ui/Form.h"
#include "platform/ui/KeyboardState.h"
#include "platform/ui/Painting.h"
#include "platform/ui/Screen.h"
#include "platform/ui/WinNames.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace ui {

namespace {
// The control of each window the class library made.
std::unordered_map<HWND, TWinControl*>& WindowControls() {
    // The map is not freed, so controls destroyed while the program exits can still take their
    // windows out of it.
    static auto* controls = new std::unordered_map<HWND, TWinControl*>();
    return *controls;
}
} // namespace

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl() {
    // Leave the parent while still a windowed control, so the parent's lists forget it.
    if (Parent()) Parent()->RemoveControl(this);
    DestroyComponents();
    if (Screen && Screen->FocusedControl() == this) Screen->SetFocusedControl(nullptr);
    // Children still here belong to no owner, or to one that outlives this control: the
    // first are freed with their parent, the others only leave it.
    while (!Controls_.empty()) {
        TControl* child = Controls_.back();
        RemoveControl(child);
        if (!child->Owner()) delete child;
    }
    // RemoveControl has destroyed the window of a control that had a parent; this reaches one
    // without.
    DestroyWindowHandle();
}

TControl* TWinControl::Controls(int32_t index) const {
    if (index < 0 || index >= ControlCount()) return nullptr;
    return Controls_[size_t(index)];
}

TControl* TWinControl::FindChildControl(std::string_view name) const {
    // Depth first: a child's own name is compared before its descendants, and those before the
    // next sibling, so the first of several equal names wins.
    for (TControl* c : Controls_) {
        if (SameText(c->Name(), name)) return c;
        if (auto* w = dynamic_cast<TWinControl*>(c))
            if (TControl* found = w->FindChildControl(name)) return found;
    }
    return nullptr;
}

TComponent* TWinControl::ChildOwner() {
    if (dynamic_cast<TCustomForm*>(this)) return this;
    if (TCustomForm* form = ParentForm()) return form;
    return Owner() ? Owner() : this;
}

// The control must not be in the lists already, since it is appended without a look. Parent_ is
// set first because the calls below may ask for it.
void TWinControl::InsertControl(TControl* control) {
    control->Parent_ = this;
    Controls_.push_back(control);
    if (auto* w = dynamic_cast<TWinControl*>(control)) {
        TabList_.push_back(w);
        // Without a window here, or while the child is not showing, the child's window waits for
        // CreateHandleTree or Handle.
        if (HandleAllocated() && w->Showing()) w->CreateHandleTree();
    }
    if (control->Align_ != alNone) MarkAlignPending();
    control->ParentFontChanged();
    control->ParentColorChanged();
    Invalidate();
    ControlChange(control, true);
    // ControlChange goes to this control alone, ControlListChange to it and each ancestor up to
    // the root.
    for (TWinControl* c = this; c; c = c->Parent()) c->ControlListChange(control, true);
}

void TWinControl::ControlChange(TControl*, bool) {}
void TWinControl::ControlListChange(TControl*, bool) {}

void TWinControl::RemoveControl(TControl* control) {
    if (auto* w = dynamic_cast<TWinControl*>(control)) {
        // The form is told while the control is still linked to its parent, and the window goes
        // before the lists are changed.
        if (TCustomForm* form = ParentForm()) form->ControlLeaving(w);
        w->DestroyHandle();
        auto tab = std::find(TabList_.rbegin(), TabList_.rend(), w);
        // A reverse iterator refers to the element before its base, so std::next(tab).base() is
        // the forward iterator to the element found: for the last of 3 items it is index 2.
        if (tab != TabList_.rend()) TabList_.erase(std::next(tab).base());
    }
    // Searched from the back: children usually go in the reverse order of their creation.
    auto it = std::find(Controls_.rbegin(), Controls_.rend(), control);
    if (it != Controls_.rend()) Controls_.erase(std::next(it).base());
    control->Parent_ = nullptr;
    if (control->Align_ != alNone) MarkAlignPending();
    Invalidate();
    if (!Destroying()) {
        ControlChange(control, false);
        for (TWinControl* c = this; c; c = c->Parent()) c->ControlListChange(control, false);
    }
}

void TWinControl::SetParent(TWinControl* parent) {
    // Walking up from the new parent refuses longer loops too: if A holds B, moving A into B meets
    // A on the way up and throws. With a loop, the walks over the tree would not end.
    for (TWinControl* p = parent; p; p = p->Parent())
        if (p == this) throw EInvalidOperation("A control cannot be its own parent");
    TControl::SetParent(parent);
}

// --- windows ---

HWND TWinControl::Handle() {
    if (!Handle_) {
        // The parent's window comes first because CreateParams needs it. Making it may already
        // create this one, so Handle_ is tested again before CreateWnd.
        if (Parent() && !Parent()->HandleAllocated()) Parent()->HandleNeeded();
        if (!Handle_) CreateWnd();
    }
    return Handle_;
}

TWinControl* TWinControl::FindControl(HWND handle) {
    auto it = WindowControls().find(handle);
    return it == WindowControls().end() ? nullptr : it->second;
}

void TWinControl::SetParentWindow(HWND window) {
    if (Parent() || window == ParentWindow_) return;
    // A live window moved between two foreign parents keeps its handle. The other cases rebuild
    // it, because CreateParams decides WS_CHILD and the parent at creation; window 0 only removes
    // it.
    if (ParentWindow_ && window && Handle_) {
        ParentWindow_ = window;
        win::SetParent(Handle_, window);
        return;
    }
    DestroyHandle();
    ParentWindow_ = window;
    if (window && Visible()) CreateHandleTree();
}

void TWinControl::CreateParams(TCreateParams& params) {
    params.Caption = Text();
    params.X = Left();
    params.Y = Top();
    params.Width = Width();
    params.Height = Height();
    params.WinClassName = ClassName();
    params.Style = WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    if (Parent()) {
        params.Style |= WS_CHILD;
        params.WndParent = Parent()->Handle();
    } else if (ParentWindow_) {
        params.Style |= WS_CHILD;
        params.WndParent = ParentWindow_;
    }
    if (Visible()) params.Style |= WS_VISIBLE;
    if (!Enabled()) params.Style |= WS_DISABLED;
    if (TabStop_) params.Style |= WS_TABSTOP;
}

void TWinControl::CreateWnd() {
    TCreateParams params;
    CreateParams(params);
    if (!Procedure_.Proc())
        Procedure_ = win::TWindowProcedure([this](HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
            return WindowProcedure(hwnd, msg, wParam, lParam);
        });
    win::TCreateParams window;
    window.ClassName = params.WinClassName;
    window.Text = params.Caption;
    window.Style = params.Style;
    window.ExStyle = params.ExStyle;
    window.Bounds = win::Bounds(params.X, params.Y, params.Width, params.Height);
    // WndParent has two meanings: the parent of a child window, or the owner of a top-level one.
    if (params.Style & WS_CHILD)
        window.Parent = params.WndParent;
    else
        window.Owner = params.WndParent;
    window.WndProc = Procedure_.Proc();
    HWND handle = win::CreateWindowEx(window);
    if (!handle) throw Exception("Error creating window of " + ClassName() + " " + Name());
    Handle_ = handle;
    WindowControls()[handle] = this;
}

LRESULT TWinControl::WindowProcedure(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // Messages of the creation arrive before CreateWindowEx answers the handle.
    if (!Handle_ && msg != WM_NCDESTROY) {
        Handle_ = hwnd;
        WindowControls()[hwnd] = this;
    }
    TMessage message{msg, wParam, lParam, 0};
    // This is the last message a window gets, so it bypasses WndProc. The map entry and Handle_
    // are cleared first, so that FindControl no longer answers for the dead handle; the test above
    // keeps this message from being taken for a new window.
    if (msg == WM_NCDESTROY) {
        WindowControls().erase(hwnd);
        if (Handle_ == hwnd) Handle_ = 0;
        message.Result = win::DefWindowProc(hwnd, msg, wParam, lParam);
        return message.Result;
    }
    WndProc(message);
    return message.Result;
}

void TWinControl::DefaultHandler(TMessage& message) {
    if (Handle_) message.Result = win::DefWindowProc(Handle_, message.Msg, message.WParam, message.LParam);
}

void TWinControl::DestroyWnd() {
    DestroyWindowHandle();
}

void TWinControl::DestroyWindowHandle() {
    if (!Handle_) return;
    // Copied because WM_NCDESTROY sets Handle_ to 0 while DestroyWindow runs.
    HWND handle = Handle_;
    win::DestroyWindow(handle);
    WindowControls().erase(handle);
    Handle_ = 0;
}

void TWinControl::DestroyHandle() {
    if (!Handle_) return;
    // Children first, so that each goes through its own DestroyWnd; destroying the parent's window
    // would take theirs along without it.
    for (TWinControl* child : TabList_) child->DestroyHandle();
    DestroyWnd();
}

// This is how a changed property that only CreateParams reads takes effect. The handle is
// replaced, so an HWND stored earlier is stale afterwards; without a window nothing happens.
void TWinControl::RecreateWnd() {
    if (!Handle_) return;
    DestroyHandle();
    CreateHandleTree();
}

void TWinControl::CreateHandleTree() {
    HandleNeeded();
    // Hidden children are left without a window until VisibleChanged makes one.
    for (TWinControl* child : TabList_)
        if (child->Visible()) child->CreateHandleTree();
}

void TWinControl::SyncWindowBounds() {
    if (Handle_) {
        TRect r = BoundsRect();
        win::MoveWindow(Handle_, r.Left, r.Top, r.Width(), r.Height(), True);
    }
}

// --- layout ---

TRect TWinControl::ClientRect() const {
    return win::Rect(0, 0, Width(), Height());
}

void TWinControl::AdjustClientRect(TRect& rect) const {
    rect.Left += BorderWidth_;
    rect.Top += BorderWidth_;
    rect.Right -= BorderWidth_;
    rect.Bottom -= BorderWidth_;
}

void TWinControl::SetBorderWidth(int32_t width) {
    if (width == BorderWidth_) return;
    BorderWidth_ = width;
    MarkAlignPending();
    Invalidate();
}

void TWinControl::MarkAlignPending() {
    AlignPending_ = true;
}

void TWinControl::EnsureAligned() const {
    // The cast lets const callers bring the layout up to date. AlignRunning_ keeps a call from
    // within a pass from starting another, and AlignDisabled_ holds passes back until EnableAlign
    // has counted it down to 0.
    if (AlignPending_ && !AlignRunning_ && AlignDisabled_ == 0) const_cast<TWinControl*>(this)->RunAlign();
}

void TWinControl::Realign() {
    AlignPending_ = true;
    EnsureAligned();
}

void TWinControl::EnableAlign() {
    if (AlignDisabled_ > 0 && --AlignDisabled_ == 0) EnsureAligned();
}

void TWinControl::RunAlign() {
    // Cleared before the pass, so that a change made during it can mark a new one.
    AlignPending_ = false;
    AlignRunning_ = true;
    try {
        TRect rect = ClientRect();
        AdjustClientRect(rect);
        AlignControls(rect);
    } catch (...) {
        // Left set, the flag would block all later passes.
        AlignRunning_ = false;
        throw;
    }
    AlignRunning_ = false;
}

void TWinControl::AlignControls(TRect& rect) {
    // One pass sorts the children into their sides; a side is re-ordered only when its
    // members are out of position order, so the usual case stays linear.
    std::array<std::vector<TControl*>, 6> sides;
    for (TControl* c : Controls_)
        if (c->Align_ != alNone && c->Visible_) sides[c->Align_].push_back(c);
    auto key = [](TAlign side, const TControl* c) {
        // Orders a side from its own edge inwards. The far sides are negated so that the greatest
        // comes first: bottoms 100 and 80 become -100 and -80, and the child at 100 is placed
        // outermost.
        switch (side) {
        case alTop:
            return c->Bounds_.Top;
        case alBottom:
            return -c->Bounds_.Bottom;
        case alLeft:
            return c->Bounds_.Left;
        case alRight:
            return -c->Bounds_.Right;
        default:
            return 0;
        }
    };
    // This order decides who gets the corners: in 200 x 100, a top child of height 20 takes the
    // full width, a left child of width 50 then gets 0,20 to 50,100, and the client child the
    // rest, 50,20 to 200,100.
    for (TAlign side : {alTop, alBottom, alLeft, alRight, alClient}) {
        auto& list = sides[side];
        auto before = [&](const TControl* a, const TControl* b) { return key(side, a) < key(side, b); };
        if (!std::is_sorted(list.begin(), list.end(), before))
            std::stable_sort(list.begin(), list.end(), before);
        for (TControl* c : list) {
            int32_t w = c->Bounds_.Width(), h = c->Bounds_.Height();
            switch (side) {
            case alTop:
                c->PlaceBounds(win::Rect(rect.Left, rect.Top, rect.Right, rect.Top + h));
                rect.Top += h;
                break;
            case alBottom:
                c->PlaceBounds(win::Rect(rect.Left, rect.Bottom - h, rect.Right, rect.Bottom));
                rect.Bottom -= h;
                break;
            case alLeft:
                c->PlaceBounds(win::Rect(rect.Left, rect.Top, rect.Left + w, rect.Bottom));
                rect.Left += w;
                break;
            case alRight:
                c->PlaceBounds(win::Rect(rect.Right - w, rect.Top, rect.Right, rect.Bottom));
                rect.Right -= w;
                break;
            default:
                // rect is not reduced, so several client children share the same area; std::max
                // keeps the size from going negative when the sides took more than there was.
                c->PlaceBounds(win::Rect(rect.Left, rect.Top, std::max(rect.Left, rect.Right),
                                         std::max(rect.Top, rect.Bottom)));
                break;
            }
        }
    }
}

void TWinControl::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
    TControl::SetBounds(left, top, width, height);
}

void TWinControl::BoundsChanged(bool moved, bool resized) {
    SyncWindowBounds();
    if (resized) MarkAlignPending();
    TControl::BoundsChanged(moved, resized);
}

void TWinControl::VisibleChanged() {
    if (Handle_) win::ShowWindow(Handle_, Visible() ? SW_SHOW : SW_HIDE);
    // Makes up for what InsertControl and CreateHandleTree left out while the control was hidden.
    if (Visible() && !Handle_ && Parent() && Parent()->HandleAllocated()) CreateHandleTree();
    if (!Visible())
        if (TCustomForm* form = ParentForm(); form && form != this) form->ControlLeaving(this);
    TControl::VisibleChanged();
}

void TWinControl::EnabledChanged() {
    if (Handle_) win::EnableWindow(Handle_, ToBool(Enabled()));
    if (!Enabled())
        if (TCustomForm* form = ParentForm(); form && form != this) form->ControlLeaving(this);
    TControl::EnabledChanged();
}

void TWinControl::TextChanged() {
    if (Handle_) win::SetWindowText(Handle_, Text());
}

void TWinControl::PaintTo(gdi::DeviceContext& dc, int32_t x, int32_t y) {
    PaintControlTree(*this, dc, TPoint{x, y}, true);
}

void TWinControl::PaintControl(TCanvas& canvas) {
    canvas.FillRect(win::Rect(0, 0, Width(), Height()));
}

void TWinControl::Invalidate() {
    if (Handle_) win::InvalidateRect(Handle_, nullptr, True);
}

// --- focus and tab order ---

int32_t TWinControl::TabOrder() const {
    if (!Parent()) return -1;
    const auto& list = Parent()->TabList_;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : int32_t(it - list.begin());
}

void TWinControl::SetTabOrder(int32_t order) {
    if (!Parent()) return;
    auto& list = Parent()->TabList_;
    // Removed before the insertion, so order counts places among the others: in A, B, C, moving A
    // to 2 gives B, C, A. An order out of range goes to the nearest end.
    std::erase(list, this);
    order = std::clamp(order, 0, int32_t(list.size()));
    list.insert(list.begin() + order, this);
}

bool TWinControl::Focused() const {
    return Screen && Screen->FocusedControl() == this;
}

bool TWinControl::CanFocus() const {
    TCustomForm* form = ParentForm();
    if (!form) return false;
    // One hidden or disabled ancestor below the form is enough to refuse; the form's own state is
    // not asked.
    for (const TControl* c = this; c != form; c = c->Parent())
        if (!c->Visible() || !c->Enabled()) return false;
    return true;
}

void TWinControl::SetFocus() {
    TCustomForm* form = ParentForm();
    if (!form) throw EInvalidOperation(kCannotFocus);
    form->FocusControl(this);
}

TWinControl* TWinControl::FindNextControl(TWinControl* current, bool forward, bool checkTabStop) const {
    std::vector<TWinControl*> order;
    // Depth first in tab order: a container comes before what it holds.
    auto collect = [&](auto& self, const TWinControl* parent) -> void {
        for (TWinControl* c : parent->TabList_) {
            order.push_back(c);
            self(self, c);
        }
    };
    collect(collect, this);
    if (order.empty()) return nullptr;
    int32_t n = int32_t(order.size());
    auto it = std::find(order.begin(), order.end(), current);
    // An unknown current starts just outside the list, at -1 or n, so that the first step lands on
    // the first or last control.
    int32_t start = it == order.end() ? (forward ? -1 : n) : int32_t(it - order.begin());
    for (int32_t step = 1; step <= n; ++step) {
        // The double remainder wraps both ways: with 3 controls, back from 0 gives (-1 % 3 + 3) %
        // 3 = 2.
        int32_t i = ((start + (forward ? step : -step)) % n + n) % n;
        TWinControl* c = order[size_t(i)];
        if (c == current) continue;
        if ((!checkTabStop || c->TabStop()) && c->CanFocus()) return c;
    }
    return nullptr;
}

void TWinControl::DoEnter() {
    if (OnEnter) OnEnter(this);
}
void TWinControl::DoExit() {
    if (OnExit) OnExit(this);
}
void TWinControl::FocusChanged(bool) {
    Invalidate();
}

// --- messages and keys ---

void TWinControl::WndProc(TMessage& message) {
    switch (message.Msg) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        HandleKeyDown(message);
        break;
    case WM_CHAR:
        HandleChar(message);
        break;
    case WM_KEYUP:
    case WM_SYSKEYUP:
        HandleKeyUp(message);
        break;
    case WM_SETFOCUS:
        if (Screen) Screen->SetFocusedControl(this);
        FocusChanged(true);
        break;
    case WM_KILLFOCUS:
        FocusChanged(false);
        break;
    case WM_GETDLGCODE:
        message.Result = DialogCode();
        break;
    case WM_PAINT:
        PaintWindowMessage(*this);
        break;
    default:
        TControl::WndProc(message);
        break;
    }
}

// A key passes the form's preview, the control's KeyDown, ChildKey from this control up through
// its parents, the form's DialogKey and at last DefaultKeyDown. The first two can stop it by
// setting it to 0; ChildKey and DialogKey stop it by answering true, which is reported as Result
// 1.
void TWinControl::HandleKeyDown(TMessage& message) {
    WORD key = WORD(message.WParam);
    TShiftState shift = KeyboardShiftState();
    TCustomForm* form = ParentForm();
    if (form && form != this && form->KeyPreview()) form->KeyDown(key, shift);
    if (key) KeyDown(key, shift);
    message.Result = 0;
    if (!key) return;
    for (TWinControl* p = this; p; p = p->Parent())
        if (p->ChildKey(key, shift, this)) {
            message.Result = 1;
            return;
        }
    if (form && form->DialogKey(key, shift, this)) {
        message.Result = 1;
        return;
    }
    DefaultKeyDown(key, shift);
}

void TWinControl::HandleChar(TMessage& message) {
    char key = char(message.WParam);
    TCustomForm* form = ParentForm();
    if (form && form != this && form->KeyPreview()) form->KeyPress(key);
    if (key) KeyPress(key);
    // Tested again because KeyPress may have cleared the character.
    if (key) DefaultKeyPress(key);
}

void TWinControl::HandleKeyUp(TMessage& message) {
    WORD key = WORD(message.WParam);
    TShiftState shift = KeyboardShiftState();
    TCustomForm* form = ParentForm();
    if (form && form != this && form->KeyPreview()) form->KeyUp(key, shift);
    if (key) KeyUp(key, shift);
}

void TWinControl::KeyDown(WORD& key, TShiftState shift) {
    if (OnKeyDown) OnKeyDown(this, key, shift);
}
void TWinControl::KeyPress(char& key) {
    if (OnKeyPress) OnKeyPress(this, key);
}
void TWinControl::KeyUp(WORD& key, TShiftState shift) {
    if (OnKeyUp) OnKeyUp(this, key, shift);
}
void TWinControl::DefaultKeyDown(WORD, TShiftState) {}
void TWinControl::DefaultKeyPress(char) {}
bool TWinControl::ChildKey(WORD, TShiftState, TWinControl*) {
    return false;
}

bool TWinControl::HandleDialogKey(WORD key, TShiftState shift) {
    // The first child to take the key ends the search, so of two candidates the one inserted
    // earlier gets it.
    for (TControl* c : Controls_)
        if (c->HandleDialogKey(key, shift)) return true;
    return false;
}

} // namespace ui
