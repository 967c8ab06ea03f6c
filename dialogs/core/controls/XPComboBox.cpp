/*
 * Turns the edit into a combo box with a button, a popup list and delayed completion. The text
 * lives in the edit and the item index in List_; SetItemIndex and SetText each bring the other
 * side into line. SetDroppedDown opens and closes the list, and while it is open one hook routes
 * the mouse to it or closes it on a press elsewhere, and another closes it when the application is
 * deactivated. The list is shown without being activated, so WndProc passes the keys on to it, and
 * ListKeyDown and ListKeyPress lead back to the handlers here.
 */
#include "dialogs/core/controls/XPComboBox.h"

#include "dialogs/core/controls/XPUtils.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/win/Capture.h"
#include "platform/win/Clock.h"
#include "platform/win/Input.h"
#include "platform/win/Messages.h"
#include "platform/win/Monitors.h"
#include "platform/win/SystemMetrics.h"
#include "platform/win/VirtualKeys.h"
#include "platform/win/Window.h"
#include "platform/win/WindowStyles.h"

#include <algorithm>

namespace dialogs {

namespace {

// A mouse hook reports presses and moves over non-client areas under these codes, so MouseHook
// handles them beside the client ones.
constexpr ui::UINT kNcMouseMove = 0x00A0;
constexpr ui::UINT kNcLButtonDown = 0x00A1;
constexpr ui::UINT kNcLButtonUp = 0x00A2;

// Folds only A to Z; other bytes, accented letters among them, have to match exactly.
char FoldedLetter(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool StartsWithFolded(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (FoldedLetter(text[i]) != FoldedLetter(prefix[i])) return false;
    return true;
}

bool SameFolded(std::string_view a, std::string_view b) {
    return a.size() == b.size() && StartsWithFolded(a, b);
}

bool Contains(const ui::TRect& r, ui::TPoint p) {
    return p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom;
}

// A control without a window gives an empty rectangle, in which Contains finds no point.
ui::TRect ScreenRect(ui::TWinControl& control) {
    ui::TRect r{};
    if (control.HandleAllocated()) win::GetWindowRect(control.Handle(), &r);
    return r;
}

} // namespace

TXPComboBox::TXPComboBox(ui::TComponent* owner) : TCustomXPEdit(owner) {
    SetWidth(145);
    SetAutoSize(true);
    CompletionTimer_ = new ui::TTimer(this); // owned by the combo box as a component
    CompletionTimer_->SetEnabled(false);
    CompletionTimer_->SetInterval(kXPComboCompletionDelay);
    CompletionTimer_->OnTimer = [this](ui::TObject*) { CompletionStep(); };
    Button_ = new TXPComboButton(this, *this);
    Button_->SetAlign(ui::alRight);
    Button_->SetParent(this);
    List_ = new TXPPopupListBox(this, *this);
}

TXPComboBox::~TXPComboBox() {
    // The hooks hold this object, so they have to go before it does. SetDroppedDown(false) isn't
    // used because it could set the focus to a control that is being destroyed.
    HideList();
    DroppedDown_ = false;
}

// --- items and text ---

void TXPComboBox::SetItemIndex(int32_t index) {
    List_->SetItemIndex(index);
    SetText(List_->Text());
}

// The list style accepts only the text of an item or an empty text. MatchListItem runs even after
// a refusal: with items "Red" and "Blue" and the text "Red", setting "Green" keeps "Red" and puts
// the index back to 0. An equal text isn't set again, so it reports no change.
void TXPComboBox::SetText(std::string text) {
    const bool refused = ListStyle() && !text.empty() && List_->Items().IndexOf(text) < 0;
    if (!refused && text != Text()) ui::TControl::SetText(std::move(text));
    MatchListItem();
}

void TXPComboBox::MatchListItem() {
    // Has to come before the index changes, since a click reported for that change would lead
    // through ListClicked back into SetText.
    List_->SuppressNextClick();
    List_->SetItemIndex(List_->Items().IndexOf(Text()));
}

void TXPComboBox::SetStyle(ui::TComboBoxStyle style) {
    Style_ = style == ui::csDropDownList ? ui::csDropDownList : ui::csDropDown;
    if (ListStyle()) {
        const int32_t match = List_->Items().IndexOf(Text());
        SetText(match >= 0 ? List_->Items()[match] : std::string());
    }
    Invalidate();
}

bool TXPComboBox::UserSelect(std::string_view item) {
    const int32_t index = List_->Items().IndexOf(item);
    if (index < 0) return false;
    if (CanFocus()) SetFocus();
    SetItemIndex(index);
    return true;
}

// --- opening and closing ---

void TXPComboBox::SetDroppedDown(bool open) {
    TCustomXPEdit::SetHot(false);
    // Keeps a click on the combo box that closes the list from opening it again. MouseHook closes
    // the list on the press and sets ClosedByClick_; the click that follows turns this into
    // SwallowOpen_ and asks to open, and the request becomes a close, which changes nothing
    // because the list is already closed.
    if (SwallowOpen_) {
        SwallowOpen_ = false;
        open = false;
    }
    if (open == DroppedDown_) return;
    DroppedDown_ = open;
    if (open) {
        ShowList();
    } else {
        HideList();
        List_->SetTabStop(false);
        ui::TCustomForm* form = ParentForm();
        // When the list closes because the focus is leaving, taking the focus back would trap the
        // user here.
        if (!LosingFocus_ && form && form->Visible() && CanFocus()) SetFocus();
    }
    Invalidate();
    Button_->Invalidate();
}

void TXPComboBox::CloseUp(bool accept) {
    HideList();
    SetDroppedDown(false);
    if (accept) SetText(List_->Text());
}

void TXPComboBox::HandleClosedByClick() {
    if (!ClosedByClick_) return;
    ClosedByClick_ = false;
    SwallowOpen_ = true;
}

void TXPComboBox::ButtonClicked() {
    HandleClosedByClick();
    SetDroppedDown(true);
}

void TXPComboBox::Click() {
    TCustomXPEdit::Click();
    // In the editable style only the button opens the list.
    if (!ListStyle()) return;
    HandleClosedByClick();
    SetDroppedDown(true);
}

void TXPComboBox::ListClicked() {
    // While the list is closed its index only follows the text, so a click reported then must not
    // write the text back.
    if (DroppedDown_) SetText(List_->Text());
}

void TXPComboBox::ShowList() {
    List_->Font().Assign(Font());
    // The scroll bars need windows of their own: the mouse hook hands them their presses.
    List_->VerticalBar().HandleNeeded();
    List_->HorizontalBar().HandleNeeded();
    List_->UpdateLayout();
    const int32_t border = win::GetSystemMetrics(win::SM_CYBORDER);
    const int32_t rows = std::max(std::min(DropDownCount_, List_->Count()), 1);
    const int32_t width = Width();
    // At least one row is shown, even for an empty list. With 3 items of height 13 and a border of
    // 1 the height is 41.
    int32_t height = rows * List_->ItemHeight() + 2 * border;
    const ui::TPoint corner = ClientToScreen(ui::TPoint{0, Height()});
    List_->SetBounds(corner.X, corner.Y, width, height);
    // Asked only after the first SetBounds, since the bar depends on the width; its height is
    // added so that it doesn't cover a row.
    if (List_->HorizontalBar().Parent()->Visible()) {
        height += win::GetSystemMetrics(win::SM_CYHSCROLL);
        List_->SetBounds(corner.X, corner.Y, width, height);
    }

    win::TMonitorInfo monitor;
    win::GetMonitorInfo(win::MonitorFromPoint(corner, win::MONITOR_DEFAULTTONEAREST), &monitor);
    int32_t x = corner.X, y = corner.Y;
    // Pushes the list back onto the monitor: with a right edge of 1920, a list 145 wide at 1850
    // moves to 1775. Moved up in the same way, it may cover the combo box.
    if (x + width > monitor.rcMonitor.Right) x = monitor.rcMonitor.Right - width;
    if (y + height > monitor.rcMonitor.Bottom) y = monitor.rcMonitor.Bottom - height;
    List_->SetBounds(x, y, width, height);
    // The list must not be activated, because the combo box keeps the focus and forwards the keys.
    win::SetWindowPos(List_->Handle(), win::HWND_TOPMOST, x, y, width, height,
                      win::SWP_NOACTIVATE | win::SWP_SHOWWINDOW);
    List_->SetTopIndex(List_->TopIndex());
    List_->SetVisible(true);
    List_->SuppressNextClick();
    List_->SetText(Text());
    InstallHooks();
}

void TXPComboBox::HideList() {
    RemoveHooks();
    if (List_->HandleAllocated() && win::IsWindowVisible(List_->Handle()))
        win::SetWindowPos(List_->Handle(), 0, 0, 0, 0, 0,
                          win::SWP_NOACTIVATE | win::SWP_NOMOVE | win::SWP_NOSIZE | win::SWP_NOZORDER |
                              win::SWP_HIDEWINDOW);
    List_->SetVisible(false);
}

// --- hooks while the list is open ---

void TXPComboBox::InstallHooks() {
    MouseHook_ =
        win::SetWindowsHookEx(win::WH_MOUSE, [this](int32_t code, ui::WPARAM wParam, ui::LPARAM lParam) {
            return MouseHook(code, wParam, lParam);
        });
    MainWindowHook_ = win::SetWindowsHookEx(win::WH_CALLWNDPROC,
                                            [this](int32_t code, ui::WPARAM wParam, ui::LPARAM lParam) {
                                                return MainWindowHook(code, wParam, lParam);
                                            });
}

// Cancelling the capture ends a press on the list or a scroll bar that MouseHook has captured.
// Each handle is zeroed before its hook is removed, so a nested or repeated call doesn't remove it
// twice.
void TXPComboBox::RemoveHooks() {
    if (MainWindowHook_) win::UnhookWindowsHookEx(std::exchange(MainWindowHook_, 0));
    if (const win::HWND capture = win::GetCapture()) win::SendMessage(capture, win::WM_CANCELMODE, 0, 0);
    if (MouseHook_) win::UnhookWindowsHookEx(std::exchange(MouseHook_, 0));
}

ui::LRESULT TXPComboBox::MainWindowHook(int32_t code, ui::WPARAM wParam, ui::LPARAM lParam) {
    // CloseUp zeroes the member through RemoveHooks, but the call at the end still needs the
    // handle. MouseHook keeps a copy for the same reason.
    const win::HHOOK self = MainWindowHook_;
    const auto* sent = reinterpret_cast<const win::TCwpStruct*>(lParam);
    // A zero wParam means that the application is being deactivated; the list is topmost and would
    // otherwise stay above other programs.
    if (code == win::HC_ACTION && sent && sent->message == win::WM_ACTIVATEAPP && !sent->wParam &&
        sent->hwnd == ui::Application->Handle())
        CloseUp(false);
    return win::CallNextHookEx(self, code, wParam, lParam);
}

ui::LRESULT TXPComboBox::MouseHook(int32_t code, ui::WPARAM wParam, ui::LPARAM lParam) {
    const win::HHOOK self = MouseHook_;
    const auto* mouse = reinterpret_cast<const win::TMouseHookStruct*>(lParam);
    if (code != win::HC_ACTION || !mouse) return win::CallNextHookEx(self, code, wParam, lParam);
    const ui::TPoint at = mouse->pt;
    // The window of the open list that lies under the point: a scroll bar before the list.
    ui::TWinControl* target = nullptr;
    for (ui::TWinControl* bar : {static_cast<ui::TWinControl*>(&List_->HorizontalBar()),
                                 static_cast<ui::TWinControl*>(&List_->VerticalBar())})
        if (!target && bar->Showing() && Contains(ScreenRect(*bar), at)) target = bar;
    const bool inList = Contains(ScreenRect(*List_), at);
    if (!target && inList) target = List_;
    auto clientPoint = [&] { return win::PointToLParam(target->ScreenToClient(at)); };

    switch (ui::UINT(wParam)) {
    case win::WM_LBUTTONDOWN:
    case win::WM_LBUTTONUP:
    case kNcLButtonDown:
    case kNcLButtonUp:
        if (!inList) {
            const bool onCombo = Contains(ScreenRect(*this), at);
            // The message still goes on to the window under the mouse. ClosedByClick_ is set only
            // for a point on the combo box, whose own click would open the list again.
            CloseUp(false);
            ClosedByClick_ = onCombo;
            SwallowOpen_ = false;
            return win::CallNextHookEx(self, code, wParam, lParam);
        }
        if (ui::UINT(wParam) == win::WM_LBUTTONDOWN || ui::UINT(wParam) == kNcLButtonDown) {
            // The capture brings later moves and the release to the same window, even outside it.
            // The press is sent on as a client press in that window's coordinates, and returning 1
            // keeps the original from arriving as well.
            win::SetCapture(target->Handle());
            win::SendMessage(target->Handle(), win::WM_LBUTTONDOWN, win::MK_LBUTTON, clientPoint());
            return 1;
        }
        break;
    case win::WM_MOUSEMOVE:
    case kNcMouseMove:
        if (!target) return 0;
        win::SendMessage(target->Handle(), win::WM_MOUSEMOVE, win::GetMouseKeyFlags(), clientPoint());
        return 1;
    default:
        break;
    }
    return win::CallNextHookEx(self, code, wParam, lParam);
}

// --- keys ---

void TXPComboBox::KeyDown(ui::WORD& key, ui::TShiftState shift) {
    const bool alt = (shift & ui::ssAlt) != 0;
    if (key == win::VK_DOWN && alt) {
        Button_->Click();
        key = 0;
        return;
    }
    const int32_t index = GetItemIndex();
    if (ListStyle()) {
        // Only these keys act; none of them, nor any other, reaches OnKeyDown.
        switch (key) {
        case win::VK_END:
            SetItemIndex(List_->Count() - 1);
            break;
        case win::VK_HOME:
            SetItemIndex(0);
            break;
        case win::VK_LEFT:
        case win::VK_UP:
            // With no item selected the index is -1, so Up gives max(-2, 0) and Down gives -1 + 1:
            // both start at item 0.
            SetItemIndex(IntMax(index - 1, 0));
            break;
        case win::VK_RIGHT:
        case win::VK_DOWN:
            SetItemIndex(index + 1);
            break;
        default:
            return;
        }
        key = 0;
        return;
    }
    if (key == win::VK_UP || key == win::VK_DOWN) {
        SetItemIndex(key == win::VK_UP ? IntMax(index - 1, 0) : index + 1);
        // With everything selected, the next typed character replaces the item's text.
        SelectAll();
        key = 0;
        return;
    }
    TCustomXPEdit::KeyDown(key, shift);
}

void TXPComboBox::KeyPress(char& key) {
    if (!ListStyle()) {
        TCustomXPEdit::KeyPress(key);
        return;
    }
    IncrementalSearch(key);
    key = 0;
}

void TXPComboBox::ListKeyDown(ui::WORD& key, ui::TShiftState shift) {
    KeyDown(key, shift);
}

void TXPComboBox::ListKeyPress(char& key) {
    KeyPress(key);
    // KeyPress zeroes the key in the list style, so only the editable style edits its text here.
    if (key) DefaultKeyPress(key);
}

void TXPComboBox::IncrementalSearch(char key) {
    const int32_t count = List_->Count();
    if (count == 0) return;
    const uint32_t now = win::GetTickCount();
    // Keys typed in quick succession build up a prefix, which is kept only when an item matches.
    // With "Blue", "Brown" and "Red", b then r searches "br" and finds "Brown". A second b finds
    // nothing for "bb", so the loop further down steps from "Blue" to "Brown".
    const std::string search =
        now - LastKeyTime_ < kXPComboSearchPause ? SearchText_ + key : std::string(1, key);
    LastKeyTime_ = now;
    for (int32_t i = 0; i < count; ++i) {
        if (StartsWithFolded(List_->Items()[i], search)) {
            SetItemIndex(i);
            SearchText_ = search;
            return;
        }
    }
    const bool onlyThisKey = std::all_of(SearchText_.begin(), SearchText_.end(),
                                         [&](char c) { return FoldedLetter(c) == FoldedLetter(key); });
    if (!onlyThisKey) return;
    // The same key again steps to the next item that starts with it, without wrapping.
    const int32_t current = GetItemIndex();
    const int32_t from = current == count - 1 ? 0 : current + 1;
    const std::string_view single(&key, 1);
    for (int32_t i = from; i < count; ++i) {
        if (StartsWithFolded(List_->Items()[i], single)) {
            SetItemIndex(i);
            return;
        }
    }
}

ui::LRESULT TXPComboBox::DialogCode() const {
    const ui::LRESULT code = TCustomXPEdit::DialogCode();
    // While the list is open, Enter, Escape and Tab have to come here instead of acting on the
    // dialog.
    return DroppedDown_ ? code | win::DLGC_WANTALLKEYS : code;
}

// --- auto-completion ---

void TXPComboBox::AfterChange() {
    if (ComponentState() & (ui::csLoading | ui::csDesigning | ui::csDestroying)) return;
    if (!AutoComplete_ || Completing_ || OutsideChange()) return;
    // A running timer isn't restarted, so the delay counts from the first change; CompletionStep
    // reads the text when it fires and so includes what was typed meanwhile.
    if (!CompletionTimer_->Enabled()) CompletionTimer_->SetEnabled(true);
}

void TXPComboBox::CompletionStep() {
    CompletionTimer_->SetEnabled(false);
    const std::string typed = Text();
    if (typed.size() < LastCompleted_.size()) {
        LastCompleted_ = typed; // deleting never completes
        return;
    }
    // The same text, whatever the case of its letters: what is left of a completion after
    // its selection was deleted must not complete again.
    if (SameFolded(typed, LastCompleted_) || Completing_) return;
    LastCompleted_ = typed;
    Completing_ = true;
    for (int32_t i = 0; i < List_->Count(); ++i) {
        const std::string& item = List_->Items()[i];
        if (!StartsWithFolded(item, typed)) continue;
        // Typing "gre" with the item "Green" shows "Green" with "en" selected, so the next
        // character replaces the proposed rest. SetText moves the caret to the end, so the
        // selection is set after it, and the start before the length because SetSelStart collapses
        // the selection. The first matching item wins.
        SetText(item);
        SetSelStart(int32_t(typed.size()));
        SetSelLength(int32_t(item.size() - typed.size()));
        break;
    }
    Completing_ = false;
}

// --- mouse, focus and state ---

bool TXPComboBox::RouteToButton(ui::TMessage& message) {
    const ui::TPoint at = win::LParamToPoint(message.LParam);
    const ui::TRect r = Button_->BoundsRect();
    const bool over = Button_->Visible() && Contains(r, at);
    if (message.Msg == win::WM_MOUSEMOVE && over != ButtonUnderMouse_) {
        ButtonUnderMouse_ = over;
        Button_->SetHot(over);
    }
    if (!over) return false;
    // The point is made relative to the button: with its left edge at 126, an x of 130 becomes 4.
    // Moves return false so that the edit sees them too, while presses and releases on the button
    // end here.
    message.Result =
        Button_->Perform(message.Msg, message.WParam, win::MAKELPARAM(at.X - r.Left, at.Y - r.Top));
    return message.Msg != win::WM_MOUSEMOVE;
}

void TXPComboBox::WndProc(ui::TMessage& message) {
    switch (message.Msg) {
    case win::WM_KEYDOWN:
    case win::WM_SYSKEYDOWN:
    case win::WM_CHAR:
    case win::WM_KEYUP:
    case win::WM_SYSKEYUP:
        if (DroppedDown_) {
            message.Result = List_->Perform(message.Msg, message.WParam, message.LParam);
            if (message.Msg != win::WM_CHAR && List_->KeyUsed()) message.Result = 1;
            return;
        }
        break;
    case win::WM_MOUSEWHEEL:
        Wheel(message);
        return;
    case win::WM_LBUTTONDOWN:
    case win::WM_LBUTTONUP:
    case win::WM_LBUTTONDBLCLK:
    case win::WM_MOUSEMOVE:
        if (RouteToButton(message)) return;
        break;
    default:
        break;
    }
    TCustomXPEdit::WndProc(message);
}

void TXPComboBox::Wheel(ui::TMessage& message) {
    message.Result = 1;
    if (DroppedDown_) {
        List_->Perform(message.Msg, message.WParam, message.LParam);
        return;
    }
    // Only the sign counts, so one message steps one item however large its delta is.
    const int32_t delta = win::GET_WHEEL_DELTA_WPARAM(message.WParam);
    if (delta > 0)
        SetItemIndex(IntMax(GetItemIndex() - 1, 0));
    else if (delta < 0)
        SetItemIndex(GetItemIndex() + 1);
}

void TXPComboBox::MouseDown(ui::TMouseButton button, ui::TShiftState shift, int32_t x, int32_t y) {
    if (!ListStyle()) {
        TCustomXPEdit::MouseDown(button, shift, x, y);
        return;
    }
    // The list style has no caret and selects no words: a press only takes the focus.
    if (button == ui::mbLeft && !(shift & ui::ssDouble) && CanFocus()) SetFocus();
    ui::TCustomControl::MouseDown(button, shift, x, y);
}

void TXPComboBox::MouseMove(ui::TShiftState shift, int32_t x, int32_t y) {
    if (!ListStyle()) {
        TCustomXPEdit::MouseMove(shift, x, y);
        return;
    }
    SetCursor(ui::crArrow);
    ui::TCustomControl::MouseMove(shift, x, y);
}

void TXPComboBox::MouseLeave() {
    // RouteToButton learns of the button being left only from moves inside the combo box, so
    // leaving the control clears the state here.
    ButtonUnderMouse_ = false;
    Button_->SetHot(false);
    TCustomXPEdit::MouseLeave();
}

void TXPComboBox::SetHot(bool hot) {
    Hot_ = hot;
    Button_->Invalidate();
    // The text isn't underlined while the list is open; SetDroppedDown calls the inherited version
    // directly to remove the underline without touching Hot_.
    if (!DroppedDown_) TCustomXPEdit::SetHot(hot);
}

void TXPComboBox::MoveCaret(int32_t position) {
    // The inherited key and mouse handlers all move the caret through here, so this one test stops
    // them in the list style.
    if (!ListStyle()) TCustomXPEdit::MoveCaret(position);
}

void TXPComboBox::CreateAndShowCaret() {
    if (!ListStyle()) TCustomXPEdit::CreateAndShowCaret();
}

void TXPComboBox::HideAndDestroyCaret() {
    if (!ListStyle()) TCustomXPEdit::HideAndDestroyCaret();
}

void TXPComboBox::FocusChanged(bool gained) {
    TCustomXPEdit::FocusChanged(gained);
    if (gained) return;
    LosingFocus_ = true;
    CloseUp(false);
    LosingFocus_ = false;
}

void TXPComboBox::EnabledChanged() {
    TCustomXPEdit::EnabledChanged();
    CloseUp(false);
    Button_->SetEnabled(EnabledWithParents());
}

void TXPComboBox::FontChanged() {
    TCustomXPEdit::FontChanged();
    if (List_) List_->Font().Assign(Font());
}

void TXPComboBox::AdjustClientRect(ui::TRect& rect) const {
    TCustomXPEdit::AdjustClientRect(rect);
    // Keeps the aligned button two pixels inside, clear of the frame and the ring next to it.
    rect = ui::TRect{rect.Left + 2, rect.Top + 2, rect.Right - 2, rect.Bottom - 2};
}

// --- painting ---

ui::TRect TXPComboBox::TextArea() const {
    // The inherited measuring, scrolling and hit testing call this method, so they leave out the
    // button too. With a width of 145 and a button of 17 the right edge is 125.
    ui::TRect area = TCustomXPEdit::TextArea();
    area.Right -= Button_->Width() + 1;
    return area;
}

void TXPComboBox::DrawText(const ui::TRect& textRect, const TXPEditPalette& palette) {
    ui::TCanvas& canvas = Canvas();
    const ui::TRect area = TextArea();
    if (!Transparent()) {
        canvas.Pen().SetColor(palette.Background);
        canvas.MoveTo(area.Right + 1, area.Top - 1);
        canvas.LineTo(area.Right + 1, area.Bottom + 1);
    }
    if (!(ListStyle() && Focused() && !DroppedDown_)) {
        TCustomXPEdit::DrawText(textRect, palette);
        return;
    }
    // A focused, closed list style shows its whole text as selected. In transparent mode the
    // selection takes the ordinary colours instead, which leaves the focus rectangle as the only
    // sign of focus.
    TXPEditPalette shown = palette;
    if (!Transparent()) {
        shown.Background = shown.SelectionBackground;
        shown.Text = shown.SelectionText;
    } else {
        shown.SelectionBackground = palette.Background;
        shown.SelectionText = palette.Text;
    }
    TCustomXPEdit::DrawText(textRect, shown);
    canvas.DrawFocusRect(
        ui::TRect{textRect.Left - 1, textRect.Top - 1, textRect.Right + 1, textRect.Bottom + 1});
}

} // namespace dialogs
