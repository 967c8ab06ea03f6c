/*
 * Holds the text editing shared by single-line edits and the memo. The selection is the span
 * between Anchor_ and Caret_, in either order, and Caret_ is the end that moves. Typing, deleting,
 * cutting and pasting all end in Replace, which swaps the selection for new text and calls
 * SetText. That leads to TextChanged and Change, where Editing_ tells an edit from a text set in
 * code.
 */
#include "platform/ui/Edit.h"

#include "platform/gdi/GdiTypes.h"
#include "platform/ui/ControlLook.h"
#include "platform/ui/Memo.h"

#include "platform/ui/WinNames.h"
#include "platform/win/Clipboard.h"

#include <algorithm>

namespace ui {

TCustomEdit::TCustomEdit(TComponent* owner) : TWinControl(owner) {
    SetTabStop(true);
    SetColor(clWindow);
    SetBounds(0, 0, 121, 21);
}

TEdit::TEdit(TComponent* owner) : TCustomEdit(owner) {}

void TCustomEdit::Change() {
    // Once set, the flag stays until SetModified clears it; text set in code leaves it as it was.
    // SetSelText goes through Replace and so counts as an edit.
    Modified_ = Editing_ || Modified_;
    if (OnChange) OnChange(this);
}

void TCustomEdit::TextChanged() {
    TWinControl::TextChanged();
    // Replace has already placed the caret when Editing_ is set, so only text set from code resets
    // it.
    if (!Editing_) Anchor_ = Caret_ = 0;
    Change();
}

void TCustomEdit::SetSelStart(int32_t start) {
    MoveCaret(start, false);
}

void TCustomEdit::SetSelLength(int32_t length) {
    int32_t start = SelStart();
    Anchor_ = start;
    // With 5 characters and a start of 3, a length of 10 puts the caret at 5 and selects 2. A
    // negative length selects nothing.
    Caret_ = std::clamp(start + std::max(0, length), start, int32_t(Text().size()));
}

std::string TCustomEdit::SelText() const {
    return Text().substr(size_t(SelStart()), size_t(SelLength()));
}

void TCustomEdit::SetSelText(std::string_view text) {
    Replace(text);
}

void TCustomEdit::SelectAll() {
    Anchor_ = 0;
    Caret_ = int32_t(Text().size());
}

void TCustomEdit::MoveCaret(int32_t position, bool extend) {
    Caret_ = std::clamp(position, 0, int32_t(Text().size()));
    // Leaving the anchor behind is what extends a selection: from 2, two steps right with Shift
    // give anchor 2, caret 4 and a length of 2.
    if (!extend) Anchor_ = Caret_;
}

std::string TCustomEdit::Accept(std::string_view typed) const {
    std::string accepted;
    // A pasted "a\r\nb" becomes "ab" here.
    for (char c : typed)
        if (c != '\r' && c != '\n') accepted += c;
    return accepted;
}

void TCustomEdit::Replace(std::string_view typed) {
    std::string text = Text();
    std::string insert = Accept(typed);
    size_t start = size_t(SelStart());
    // The length that remains once the selection is gone, so replacing selected text frees room
    // under MaxLength_. For "hello" with "ell" selected and a limit of 6, kept is 2 and at most 4
    // new characters fit.
    size_t kept = text.size() - size_t(SelLength());
    if (MaxLength_ > 0 && kept + insert.size() > size_t(MaxLength_))
        insert.resize(kept >= size_t(MaxLength_) ? 0 : size_t(MaxLength_) - kept);
    text.replace(start, size_t(SelLength()), insert);
    // Set before SetText, because OnChange runs inside that call and its handler may read the
    // caret.
    Anchor_ = Caret_ = int32_t(start + insert.size());
    Editing_ = true;
    try {
        SetText(std::move(text));
    } catch (...) {
        // Left on after an exception, the flag would make later text set in code count as an edit.
        Editing_ = false;
        throw;
    }
    Editing_ = false;
}

void TCustomEdit::DeleteBack() {
    if (SelLength() == 0) {
        if (Caret_ == 0) return;
        // Selects the one character before the caret so that Replace removes it. DeleteForward
        // does the same with the character after it.
        Anchor_ = Caret_ - 1;
    }
    Replace("");
}

void TCustomEdit::DeleteForward() {
    if (SelLength() == 0) {
        if (Caret_ >= int32_t(Text().size())) return;
        Anchor_ = Caret_ + 1;
    }
    Replace("");
}

void TCustomEdit::CopyToClipboard() const {
    if (SelLength() > 0) win::SetClipboardText(SelText());
}

void TCustomEdit::CutToClipboard() {
    // With nothing selected the clipboard keeps its content.
    if (ReadOnly_ || SelLength() == 0) return;
    CopyToClipboard();
    Replace("");
}

void TCustomEdit::PasteFromClipboard() {
    if (!ReadOnly_ && win::HasClipboardText()) Replace(win::GetClipboardText());
}

void TCustomEdit::DefaultKeyDown(WORD key, TShiftState shift) {
    bool extend = (shift & ssShift) != 0;
    // These two demand exactly one modifier, so Ctrl+Shift+Del neither cuts nor deletes.
    bool shiftOnly = (shift & (ssShift | ssCtrl | ssAlt)) == ssShift;
    bool ctrlOnly = (shift & (ssShift | ssCtrl | ssAlt)) == ssCtrl;
    switch (key) {
    case VK_LEFT:
        MoveCaret(Caret_ - 1, extend);
        break;
    case VK_RIGHT:
        MoveCaret(Caret_ + 1, extend);
        break;
    case VK_HOME:
        MoveCaret(0, extend);
        break;
    case VK_END:
        MoveCaret(int32_t(Text().size()), extend);
        break;
    case VK_DELETE:
        if (shiftOnly)
            CutToClipboard();
        else if (!ReadOnly_ && !(shift & (ssShift | ssCtrl | ssAlt)))
            DeleteForward();
        break;
    case VK_INSERT:
        if (shiftOnly)
            PasteFromClipboard();
        else if (ctrlOnly)
            CopyToClipboard();
        break;
    default:
        break;
    }
}

void TCustomEdit::DefaultKeyPress(char key) {
    switch (key) {
    // Ctrl with a letter arrives as the letter's place in the alphabet: C is 3, V is 22, X is 24.
    // Backspace is 8.
    case 3:
        CopyToClipboard();
        return;
    case 22:
        PasteFromClipboard();
        return;
    case 24:
        CutToClipboard();
        return;
    case 8:
        if (!ReadOnly_) DeleteBack();
        return;
    default:
        break;
    }
    if (ReadOnly_) return;
    // Without the cast, characters from 128 up would be negative where char is signed, and would
    // be dropped.
    if ((unsigned char)key >= 32) Replace(std::string(1, key));
}

LRESULT TCustomEdit::DialogCode() const {
    return DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_HASSETSEL;
}

void TCustomEdit::DoEnter() {
    // GetKeyState is negative while the button is down, which means a mouse press brought the
    // focus.
    if (AutoSelect_ && win::GetKeyState(VK_LBUTTON) >= 0) SelectAll();
    TWinControl::DoEnter();
}

void TCustomEdit::MouseSelect(TMouseButton button, TShiftState, int32_t, int32_t) {
    if (button != mbLeft) return;
    if (CanFocus() && !Focused()) SetFocus();
    // Comes after SetFocus, so it also collapses a selection made on entering.
    MoveCaret(int32_t(Text().size()), false);
}

void TCustomEdit::PaintControl(TCanvas& canvas) {
    TColor face = EnabledWithParents() ? Color() : clBtnFace;
    TRect inner = DrawFace(canvas, win::Rect(0, 0, Width(), Height()), face, gdi::EDGE_SUNKEN);
    std::string shown = PasswordChar_ ? std::string(Text().size(), PasswordChar_) : Text();
    inner.Left += 1;
    // DT_NOPREFIX shows an "&" in the text as it is instead of underlining the next character.
    DrawCaption(canvas, inner, shown,
                gdi::DT_NOPREFIX |
                    (dynamic_cast<const TMemo*>(this) ? gdi::DT_WORDBREAK : gdi::DT_SINGLELINE),
                EnabledWithParents());
}

} // namespace ui
