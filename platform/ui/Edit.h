#pragma once
// Single-line edits (and the base of the memo).
// - Setting Text fires OnChange when the text changes, in code as by typing; setting it in
//   code puts the caret at the start without a selection.
// - Typing (WM_CHAR after OnKeyPress): a character from 32 up replaces the selection; with
//   MaxLength above 0 no more than MaxLength characters are kept (a full edit takes nothing
//   and fires nothing). Backspace and Delete remove the selection or one character; Ctrl+C,
//   Ctrl+X, Ctrl+V and Shift+Del, Ctrl+Ins, Shift+Ins use the clipboard. A ReadOnly edit
//   changes by none of them but copies.
// - Left, Right, Home and End move the caret; with Shift they extend the selection.
// - Entering the edit by keyboard (not a mouse press) selects all when AutoSelect is on.
// - The edit asks for characters and arrows (WM_GETDLGCODE), so Enter and Escape stay with
//   the form.
#include "platform/ui/WinControl.h"

#include <string>
#include <string_view>

namespace ui {

class TCustomEdit : public TWinControl {
public:
    explicit TCustomEdit(TComponent* owner);

    int32_t MaxLength() const { return MaxLength_; }
    void SetMaxLength(int32_t v) { MaxLength_ = v < 0 ? 0 : v; }
    bool ReadOnly() const { return ReadOnly_; }
    void SetReadOnly(bool v) { ReadOnly_ = v; }
    bool AutoSelect() const { return AutoSelect_; }
    void SetAutoSelect(bool v) { AutoSelect_ = v; }
    char PasswordChar() const { return PasswordChar_; }
    void SetPasswordChar(char c) { PasswordChar_ = c; }
    bool Modified() const { return Modified_; }
    void SetModified(bool v) { Modified_ = v; }

    int32_t SelStart() const { return std::min(Anchor_, Caret_); }
    int32_t SelLength() const { return std::max(Anchor_, Caret_) - SelStart(); }
    // Moves the caret there and collapses the selection (clamped to the text).
    void SetSelStart(int32_t start);
    // Extends the selection from SelStart (clamped to the text).
    void SetSelLength(int32_t length);
    std::string SelText() const;
    // Replaces the selection, as typing does (OnChange fires).
    void SetSelText(std::string_view text);
    void SelectAll();
    void ClearSelection() { SetSelText(""); }
    void Clear() { SetText(""); }
    int32_t CaretPos() const { return Caret_; }
    void CopyToClipboard() const;
    void CutToClipboard();
    void PasteFromClipboard();

    TNotifyEvent OnChange;

protected:
    void PaintControl(TCanvas& canvas) override;
    virtual void Change();
    void TextChanged() override;
    void DefaultKeyDown(WORD key, TShiftState shift) override;
    void DefaultKeyPress(char key) override;
    LRESULT DialogCode() const override;
    void DoEnter() override;
    void MouseSelect(TMouseButton button, TShiftState shift, int32_t x, int32_t y) override;
    // The text a user's edit produces; the memo lets line breaks through.
    virtual std::string Accept(std::string_view typed) const;
    void MoveCaret(int32_t position, bool extend);
    void Replace(std::string_view text);

private:
    int32_t MaxLength_ = 0;
    bool ReadOnly_ = false;
    bool AutoSelect_ = true;
    char PasswordChar_ = 0;
    bool Modified_ = false;
    int32_t Anchor_ = 0;
    int32_t Caret_ = 0;
    bool Editing_ = false;

    void DeleteBack();
    void DeleteForward();
};

class TEdit : public TCustomEdit {
public:
    explicit TEdit(TComponent* owner);
};

} // namespace ui
