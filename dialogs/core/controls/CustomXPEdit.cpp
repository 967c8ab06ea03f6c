/*
 * Draws and edits a single line of text without a system edit control. Positions are byte indexes
 * from 0 to Length() into Display_, a copy of the control's text; the selection lies between
 * Anchor_ and SelEnd_, with the caret at SelEnd_. Caret keys and mouse drags end in MoveCaret,
 * while typing, pasting and deleting go through ReplaceText and then report through Change. After
 * an edit ScrollToCaret brings Caret_ and FirstVisible_ back into range, and it has to run before
 * anything measures the text again.
 */
#include "dialogs/core/controls/CustomXPEdit.h"

#include "dialogs/core/controls/XPEditRegistry.h"
#include "platform/ui/KeyboardState.h"
#include "platform/ui/TextMeasure.h"
#include "platform/win/Capture.h"
#include "platform/win/Caret.h"
#include "platform/win/Clipboard.h"
#include "platform/win/Input.h"
#include "platform/win/Messages.h"
#include "platform/win/VirtualKeys.h"
#include "platform/win/WindowStyles.h"

#include <algorithm>

namespace dialogs {
namespace {

constexpr int32_t kTextAreaInset = 2;
constexpr int32_t kTextOrigin = 3; // the text area's inset plus the line's own pixel
// Text is drawn three pixels inside the client area, the inset of 2 plus the 1 that Paint takes
// off, which makes 6 for top and bottom together.
constexpr int32_t kHeightAboveText = 6;

// Only the space separates words; a tab or hyphen belongs to the word, so "a-b" is one word for
// Ctrl+arrows and double clicks.
bool IsBlank(char c) {
    return c == ' ';
}

ui::TRect Shrunk(ui::TRect r, int32_t by) {
    return ui::TRect{r.Left + by, r.Top + by, r.Right - by, r.Bottom - by};
}

bool Empty(const ui::TRect& r) {
    return r.Right <= r.Left || r.Bottom <= r.Top;
}

} // namespace

TCustomXPEdit::TCustomXPEdit(ui::TComponent* owner) : ui::TCustomControl(owner) {
    SetBounds(0, 0, 121, 21);
    SetTabStop(true);
    SetCursor(ui::crDefault);
    SetParentColor(false);
    SetColor(Colors_.Color());
    Font().SetColor(ui::clHotLight);
    SetParentFont(false);
    SetControlStyle(ControlStyle() | ui::csClickEvents | ui::csDoubleClicks);
    RegisterXPEdit(*this);
    SetTransparent(true);
    ApplyHeight();
}

TCustomXPEdit::~TCustomXPEdit() {
    UnregisterXPEdit(*this);
}

// --- properties ---

void TCustomXPEdit::SetAutoSize(bool value) {
    AutoSize_ = value;
    ApplyHeight();
}

// The mode is carried by a window style set in CreateParams, so a window that already exists has
// to be made again.
void TCustomXPEdit::SetTransparent(bool transparent) {
    if (transparent == Transparent_) return;
    Transparent_ = transparent;
    if (HandleAllocated()) RecreateWnd();
    Invalidate();
}

void TCustomXPEdit::CreateParams(ui::TCreateParams& params) {
    ui::TCustomControl::CreateParams(params);
    if (Transparent_) params.ExStyle |= win::WS_EX_TRANSPARENT;
}

// The caret belongs to the window, so a window made again while focused needs a new one.
// ApplyHeight comes before that because it measures TextHeight_, which becomes the caret's height.
void TCustomXPEdit::CreateWnd() {
    ui::TCustomControl::CreateWnd();
    ScrollToCaret();
    ApplyHeight();
    if (Focused()) CreateAndShowCaret();
}

void TCustomXPEdit::FontChanged() {
    ui::TCustomControl::FontChanged();
    ApplyHeight();
    Invalidate();
}

void TCustomXPEdit::EnabledChanged() {
    ui::TCustomControl::EnabledChanged();
    Invalidate();
}

// With AutoSize_ the height is pinned to the font; without it the font only sets a minimum. For a
// text height of 13 the wanted height is 19: a height of 30 shrinks to 19 in the first case and
// stays in the second.
void TCustomXPEdit::ApplyHeight() {
    TextHeight_ = ui::TextHeight(Font());
    int32_t wanted = TextHeight_ + kHeightAboveText;
    if (AutoSize_ ? Height() != wanted : Height() < wanted) SetHeight(wanted);
}

// --- measuring and the view ---

ui::TRect TCustomXPEdit::TextArea() const {
    return Shrunk(ClientRect(), kTextAreaInset);
}

// Measures the half-open range [from, to) as one run. The early return also keeps a negative count
// from turning into a huge unsigned one, and from must not exceed Length(), or substr throws.
int32_t TCustomXPEdit::WidthOf(int32_t from, int32_t to) const {
    if (to <= from) return 0;
    return ui::TextExtent(Font(), std::string_view(Display_).substr(from, to - from)).cx;
}

int32_t TCustomXPEdit::AvailableWidth() const {
    return TextArea().Width() - 2;
}

int32_t TCustomXPEdit::FullyVisibleCount() const {
    int32_t count = 0;
    while (FirstVisible_ + count < Length() &&
           WidthOf(FirstVisible_, FirstVisible_ + count + 1) <= AvailableWidth())
        ++count;
    return count;
}

int32_t TCustomXPEdit::VisibleCount() const {
    int32_t count = FullyVisibleCount();
    // A partly shown last character counts as drawn.
    return FirstVisible_ + count < Length() ? count + 1 : count;
}

// Clamps first, since the text may have become shorter. With characters 10 pixels wide and room
// for 50, a view at 0 and a caret at 8 move FirstVisible_ to 3, where the run up to the caret just
// fits. If the text then shrinks to 6 characters with the caret at its end, the refill loop takes
// FirstVisible_ back to 1.
void TCustomXPEdit::ScrollToCaret() {
    Caret_ = std::clamp(Caret_, 0, Length());
    FirstVisible_ = std::clamp(FirstVisible_, 0, Length());
    if (Caret_ < FirstVisible_) {
        FirstVisible_ = Caret_;
    } else if (Caret_ > FirstVisible_ + FullyVisibleCount()) {
        while (FirstVisible_ < Caret_ && WidthOf(FirstVisible_, Caret_) > AvailableWidth()) ++FirstVisible_;
    }
    // Refill from the right when text before the caret would fit.
    while (FirstVisible_ > 0 && WidthOf(FirstVisible_ - 1, Caret_) <= AvailableWidth() && Caret_ == Length())
        --FirstVisible_;
    PlaceCaret();
}

// Windows keeps one caret per message queue, so without the focus this could move the caret of
// another control.
void TCustomXPEdit::PlaceCaret() {
    if (HandleAllocated() && Focused())
        win::SetCaretPos(kTextOrigin + WidthOf(FirstVisible_, Caret_), kTextOrigin);
}

// Accepts any position, so Caret_ - 1 at 0 simply gives 0. When extending, the anchor stays: from
// 3, Shift+Right twice leaves Anchor_ at 3 and SelEnd_ at 5.
void TCustomXPEdit::MoveCaret(int32_t position) {
    position = std::clamp(position, 0, Length());
    bool extend = MouseSelecting_ || (ui::KeyboardShiftState() & ui::ssShift) != 0;
    SelEnd_ = position;
    if (!extend) Anchor_ = position;
    Caret_ = position;
    ScrollToCaret();
    Invalidate();
}

// --- selection and clipboard ---

std::string TCustomXPEdit::SelText() const {
    return Display_.substr(SelStart(), SelLength());
}

// Also collapses the selection, so a caller that wants a range sets the start first and the length
// after it.
void TCustomXPEdit::SetSelStart(int32_t start) {
    start = std::clamp(start, 0, Length());
    Anchor_ = SelEnd_ = Caret_ = start;
    ScrollToCaret();
    Invalidate();
}

void TCustomXPEdit::SetSelLength(int32_t length) {
    const int32_t start = SelStart();
    Anchor_ = start;
    SelEnd_ = std::clamp(start + length, start, Length());
    Caret_ = SelEnd_;
    ScrollToCaret();
    Invalidate();
}

void TCustomXPEdit::SelectAll() {
    Anchor_ = 0;
    SelEnd_ = Caret_ = Length();
    ScrollToCaret();
    Invalidate();
}

void TCustomXPEdit::CopyToClipboard() const {
    if (SelLength() > 0) win::SetClipboardText(SelText());
}

void TCustomXPEdit::CutToClipboard() {
    CopyToClipboard();
    DeleteBackward();
}

void TCustomXPEdit::PasteFromClipboard() {
    Insert(win::GetClipboardText());
}

// --- editing ---

void TCustomXPEdit::TextChanged() {
    Display_ = Text();
    // The editing methods place the caret and call Change themselves; going on here would lose
    // their caret position and report the change twice.
    if (InternalChange_) return;
    // A text set from outside is shown from its start although the caret goes to its end;
    // ScrollToCaret in place of PlaceCaret would scroll to the end.
    FirstVisible_ = 0;
    Anchor_ = SelEnd_ = Caret_ = Length();
    PlaceCaret();
    OutsideChange_ = true;
    Change();
    OutsideChange_ = false;
}

void TCustomXPEdit::Change() {
    if (OnChange) OnChange(this);
    AfterChange();
}

void TCustomXPEdit::ReplaceText(std::string text) {
    InternalChange_ = true;
    SetText(std::move(text));
    Display_ = Text();
    InternalChange_ = false;
}

// Scrolling and reporting are left to the callers, so typing over a selection fires OnChange once.
// An empty selection erases nothing and keeps the caret.
void TCustomXPEdit::DeleteSelection() {
    int32_t start = SelStart();
    std::string text = Display_;
    text.erase(start, SelLength());
    ReplaceText(std::move(text));
    Anchor_ = SelEnd_ = Caret_ = start;
}

// Deleting the selection first makes room under MaxLength_: with a limit of 10 and 8 characters, 3
// of them selected, 5 remain and a paste of 7 is cut to its first 5. A limit of 0 means none.
void TCustomXPEdit::Insert(std::string_view inserted) {
    DeleteSelection();
    if (MaxLength_ > 0) inserted = inserted.substr(0, std::max(0, MaxLength_ - Length()));
    std::string text = Display_;
    text.insert(Caret_, inserted);
    ReplaceText(std::move(text));
    Anchor_ = SelEnd_ = Caret_ = Caret_ + int32_t(inserted.size());
    ScrollToCaret();
    Invalidate();
    Change();
}

void TCustomXPEdit::DeleteBackward() {
    if (SelLength() == 0) {
        if (Caret_ == 0) return;
        Anchor_ = Caret_ - 1;
        SelEnd_ = Caret_;
    }
    DeleteSelection();
    ScrollToCaret();
    Invalidate();
    Change();
}

void TCustomXPEdit::DeleteForward() {
    if (SelLength() == 0 && Caret_ < Length()) {
        Anchor_ = Caret_;
        SelEnd_ = Caret_ + 1;
    }
    if (SelLength() > 0) DeleteSelection();
    ScrollToCaret();
    Invalidate();
    Change();
}

// --- keys ---

namespace {

// Skips blanks, then the word to their left. In "ab  cd" position 6 gives 4, and 4 gives 0.
int32_t WordBefore(const std::string& text, int32_t position) {
    while (position > 0 && IsBlank(text[position - 1])) --position;
    while (position > 0 && !IsBlank(text[position - 1])) --position;
    return position;
}

int32_t WordAfter(const std::string& text, int32_t position) {
    int32_t length = int32_t(text.size());
    while (position < length && !IsBlank(text[position])) ++position;
    while (position < length && IsBlank(text[position])) ++position;
    return position;
}

} // namespace

// Returns true for the edit's own keys even when the modifiers match no action, so Ctrl+Delete is
// used up without effect. MoveCaret reads Shift from the keyboard itself.
bool TCustomXPEdit::HandleEditKey(ui::WORD key, ui::TShiftState shift) {
    const ui::TShiftState modifiers = shift & (ui::ssShift | ui::ssAlt | ui::ssCtrl);
    const bool ctrl = (shift & ui::ssCtrl) != 0;
    switch (key) {
    case win::VK_HOME:
        MoveCaret(0);
        return true;
    case win::VK_END:
        MoveCaret(Length());
        return true;
    case win::VK_LEFT:
        MoveCaret(ctrl ? WordBefore(Display_, Caret_) : Caret_ - 1);
        return true;
    case win::VK_RIGHT:
        MoveCaret(ctrl ? WordAfter(Display_, Caret_) : Caret_ + 1);
        return true;
    case win::VK_INSERT:
        if (modifiers == ui::ssShift) PasteFromClipboard();
        if (modifiers == ui::ssCtrl) CopyToClipboard();
        return true;
    case win::VK_DELETE:
        if (modifiers == 0) DeleteForward();
        if (modifiers == ui::ssShift) CutToClipboard();
        return true;
    default:
        return false;
    }
}

void TCustomXPEdit::KeyDown(ui::WORD& key, ui::TShiftState shift) {
    // The edit's own keys never reach OnKeyDown.
    if (HandleEditKey(key, shift))
        key = 0;
    else
        ui::TCustomControl::KeyDown(key, shift);
}

void TCustomXPEdit::DefaultKeyPress(char key) {
    // Plain char may be signed; characters above 127 would then be negative and fail the test
    // below.
    const unsigned char code = static_cast<unsigned char>(key);
    if (code > 31) {
        Insert(std::string_view(&key, 1));
        return;
    }
    switch (code) {
    case 3:
        CopyToClipboard();
        break;
    case 8:
        DeleteBackward();
        break;
    case 22:
        PasteFromClipboard();
        break;
    case 24:
        CutToClipboard();
        break;
    default:
        break;
    }
}

// Without these flags a dialog would use the arrow keys to move between controls. Tab isn't
// requested.
ui::LRESULT TCustomXPEdit::DialogCode() const {
    return win::DLGC_WANTARROWS | win::DLGC_WANTCHARS;
}

// --- focus ---

void TCustomXPEdit::CreateAndShowCaret() {
    win::CreateCaret(Handle(), 1, TextHeight_);
    PlaceCaret();
    win::ShowCaret(Handle());
}

void TCustomXPEdit::HideAndDestroyCaret() {
    if (!HandleAllocated()) return;
    win::HideCaret(Handle());
    win::DestroyCaret();
}

void TCustomXPEdit::FocusChanged(bool gained) {
    Invalidate();
    if (gained)
        CreateAndShowCaret();
    else
        HideAndDestroyCaret();
}

void TCustomXPEdit::DoEnter() {
    // GetKeyState is negative while the button is down, so focus taken by a click doesn't select
    // everything; Tab or a call from code does.
    if (AutoSelect_ && win::GetKeyState(win::VK_LBUTTON) >= 0) SelectAll();
    ui::TCustomControl::DoEnter();
}

// --- mouse ---

int32_t TCustomXPEdit::HitPosition(int32_t x) const {
    // Each character counts from its middle.
    int32_t offset = x - kTextOrigin;
    // With characters 10 pixels wide, an offset of 14 lies before the middle (15) of the second
    // visible character and gives the position in front of it; 16 gives the one behind it. Past
    // the right edge the loop runs into hidden characters, which makes a drag scroll.
    int32_t position = FirstVisible_;
    while (position < Length()) {
        int32_t left = WidthOf(FirstVisible_, position);
        int32_t right = WidthOf(FirstVisible_, position + 1);
        if (offset < (left + right) / 2) break;
        ++position;
    }
    // Left of the text area the view scrolls one character per move.
    if (x < TextArea().Left) position = std::max(0, FirstVisible_ - 1);
    return position;
}

void TCustomXPEdit::SelectWordAt(int32_t position) {
    const int32_t length = Length();
    // A start of -1 means no word was found, and the selection then stays. On a blank the word to
    // the left wins, and the one to the right is taken only when no word comes before: in "ab  cd"
    // position 3 selects 0 to 2.
    int32_t start = -1;
    int32_t end = -1;
    auto wordAround = [&](int32_t inside) {
        start = inside;
        while (start > 0 && !IsBlank(Display_[start - 1])) --start;
        end = inside;
        while (end < length && !IsBlank(Display_[end])) ++end;
    };
    if (position < length && !IsBlank(Display_[position])) {
        wordAround(position);
    } else if (position > 0 && position >= length && !IsBlank(Display_[length - 1])) {
        wordAround(length - 1);
    } else {
        int32_t before = position;
        while (before > 0 && IsBlank(Display_[before - 1])) --before;
        if (before > 0) {
            wordAround(before - 1);
        } else {
            int32_t after = position;
            while (after < length && IsBlank(Display_[after])) ++after;
            if (after < length) wordAround(after);
        }
    }
    if (start < 0) return;
    Anchor_ = start;
    SelEnd_ = Caret_ = end;
    ScrollToCaret();
    Invalidate();
}

void TCustomXPEdit::MouseDown(ui::TMouseButton button, ui::TShiftState shift, int32_t x, int32_t y) {
    const bool inText = TextArea().Contains(ui::TPoint{x, y});
    if (button == ui::mbLeft && inText) {
        if (shift & ui::ssDouble) {
            SelectWordAt(HitPosition(x));
        } else {
            // Focus comes first, since PlaceCaret does nothing without it. MouseSelecting_ is
            // raised after MoveCaret so that the press sets a new anchor, unless Shift is held,
            // and later moves extend from it.
            if (CanFocus()) SetFocus();
            MoveCaret(HitPosition(x));
            win::SetCapture(Handle());
            MouseSelecting_ = true;
        }
    }
    ui::TCustomControl::MouseDown(button, shift, x, y);
}

void TCustomXPEdit::MouseMove(ui::TShiftState shift, int32_t x, int32_t y) {
    SetCursor(TextArea().Contains(ui::TPoint{x, y}) ? ui::crIBeam : ui::crArrow);
    if (MouseSelecting_) MoveCaret(HitPosition(x));
    ui::TCustomControl::MouseMove(shift, x, y);
}

void TCustomXPEdit::MouseUp(ui::TMouseButton button, ui::TShiftState shift, int32_t x, int32_t y) {
    if (button == ui::mbLeft && MouseSelecting_) EndMouseSelection();
    ui::TCustomControl::MouseUp(button, shift, x, y);
}

// The flag is cleared first because ReleaseCapture sends a message of its own. The check keeps
// another window's capture from being released.
void TCustomXPEdit::EndMouseSelection() {
    MouseSelecting_ = false;
    if (HandleAllocated() && win::GetCapture() == Handle()) win::ReleaseCapture();
}

void TCustomXPEdit::WndProc(ui::TMessage& message) {
    if (message.Msg == win::WM_CANCELMODE && MouseSelecting_) EndMouseSelection();
    ui::TCustomControl::WndProc(message);
}

void TCustomXPEdit::MouseEnter() {
    SetHot(true);
    ui::TCustomControl::MouseEnter();
}

void TCustomXPEdit::MouseLeave() {
    SetHot(false);
    ui::TCustomControl::MouseLeave();
}

void TCustomXPEdit::SetHot(bool hot) {
    ui::TFontStyles style = Font().Style();
    Font().SetStyle(hot ? style | ui::fsUnderline : style & ~ui::fsUnderline);
}

// --- painting ---

TXPEditPalette TCustomXPEdit::Palette() const {
    const bool focused = Focused();
    if (EnabledWithParents()) {
        const ui::TColor text = Font().Color();
        return {Colors_.Color(), text, focused ? ui::clHighlight : Colors_.Color(),
                focused ? ui::clHighlightText : text, Colors_.FrameColor()};
    }
    const ui::TColor dark = Colors_.DisabledDarkColor();
    const ui::TColor light = Colors_.DisabledLightColor();
    return {light, dark, focused ? dark : light, focused ? light : dark, dark};
}

void TCustomXPEdit::DrawFrame(const TXPEditPalette& palette) {
    ui::TCanvas& canvas = Canvas();
    canvas.Brush().SetColor(palette.Frame);
    canvas.FrameRect(ClientRect());
    canvas.Brush().SetColor(palette.Background);
    canvas.FrameRect(Shrunk(ClientRect(), 1));
}

void TCustomXPEdit::Paint() {
    const TXPEditPalette palette = Palette();
    if (!Transparent_) DrawFrame(palette);
    const ui::TRect textRect = Shrunk(TextArea(), 1);
    if (!Empty(textRect)) DrawText(textRect, palette);
}

void TCustomXPEdit::DrawText(const ui::TRect& textRect, const TXPEditPalette& palette) {
    ui::TCanvas& canvas = Canvas();
    canvas.Font().Assign(Font());
    if (!Transparent_) {
        canvas.Brush().SetColor(palette.Background);
        canvas.FillRect(TextArea());
    }
    const int32_t first = FirstVisible_;
    const int32_t last = first + VisibleCount();
    // The selection shows only while the edit has the focus.
    const bool showSelection = Focused();
    // Cuts the selection to the visible characters. With 2 to 10 visible and 0 to 4 selected, the
    // pieces are 2 to 2, which is skipped, 2 to 4 and 4 to 10. Without the focus both ends equal
    // last, so the first piece holds all visible text.
    const int32_t selFrom = showSelection ? std::clamp(SelStart(), first, last) : last;
    const int32_t selTo = showSelection ? std::clamp(SelStart() + SelLength(), first, last) : last;
    struct Piece {
        int32_t From, To;
        ui::TColor Background, Text;
        bool Selected;
    };
    const Piece pieces[] = {
        {first, selFrom, palette.Background, palette.Text, false},
        {selFrom, selTo, palette.SelectionBackground, palette.SelectionText, true},
        {selTo, last, palette.Background, palette.Text, false},
    };
    for (const Piece& piece : pieces) {
        if (piece.To <= piece.From) continue;
        // Both edges are measured from the first visible character, as in PlaceCaret, so pieces
        // and caret line up.
        const int32_t left = textRect.Left + WidthOf(first, piece.From);
        const int32_t right = std::min(textRect.Right, textRect.Left + WidthOf(first, piece.To));
        const bool clear = Transparent_ && !(piece.Selected && Focused());
        canvas.Brush().SetStyle(clear ? ui::bsClear : ui::bsSolid);
        canvas.Brush().SetColor(piece.Background);
        canvas.Font().SetColor(piece.Text);
        const ui::TRect clip{left, textRect.Top, right, textRect.Bottom};
        canvas.TextRect(clip, left, textRect.Top,
                        std::string_view(Display_).substr(piece.From, piece.To - piece.From));
    }
    canvas.Brush().SetStyle(ui::bsSolid);
}

} // namespace dialogs
