#pragma once
// The owner-drawn flat edit: a single-line text box with a one-pixel frame, its own caret,
// selection, clipboard and keyboard editing, a transparent mode and hot tracking (the text is
// underlined while the mouse is over it).
// - OnChange fires after every change of the text: typing, deleting, cutting, pasting, and a
//   text set from outside (OutsideChange is true while it runs). Backspace at 0 without a
//   selection does nothing; Delete at the end without one still fires OnChange.
// - Keys: Home, End, Left, Right (Ctrl by words) move the caret, Shift extends the selection;
//   Shift+Ins pastes, Ctrl+Ins copies, Del deletes, Shift+Del cuts; other keys reach OnKeyDown.
//   Characters above 31 are inserted; Ctrl+C, Backspace, Ctrl+V and Ctrl+X edit.
// - The selection shows only while the edit has the focus. A disabled edit (or one inside a
//   disabled parent) paints in the disabled colours.
// - Transparent edits draw no frame and no background; changing Transparent recreates the
//   window.
#include "dialogs/core/controls/XPEditColors.h"
#include "host/ThemedFlatEdit.h"
#include "platform/ui/CustomControl.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace dialogs {

// The colours of one paint: background, text, selection background, selection text, frame.
struct TXPEditPalette {
    ui::TColor Background;
    ui::TColor Text;
    ui::TColor SelectionBackground;
    ui::TColor SelectionText;
    ui::TColor Frame;
};

class TCustomXPEdit : public ui::TCustomControl, public host::IThemedFlatEdit {
public:
    explicit TCustomXPEdit(ui::TComponent* owner);
    ~TCustomXPEdit() override;

    bool AutoSize() const { return AutoSize_; }
    void SetAutoSize(bool value);
    int32_t MaxLength() const { return MaxLength_; }
    void SetMaxLength(int32_t value) { MaxLength_ = value; }
    bool AutoSelect() const { return AutoSelect_; }
    void SetAutoSelect(bool value) { AutoSelect_ = value; }
    TXPEditColors& Colors() { return Colors_; }
    void SetColors(const TXPEditColors& colors) { Colors_.Assign(colors); }
    bool Transparent() const { return Transparent_; }
    void SetTransparent(bool transparent) override;
    void SetFrameColor(ui::TColor color) override { Colors_.SetFrameColor(color); }
    void SetBackgroundColor(ui::TColor color) override { Colors_.SetColor(color); }

    int32_t CaretPos() const { return Caret_; }
    int32_t FirstVisible() const { return FirstVisible_; }
    int32_t SelStart() const { return std::min(Anchor_, SelEnd_); }
    int32_t SelLength() const { return std::max(Anchor_, SelEnd_) - SelStart(); }
    std::string SelText() const;
    void SetSelStart(int32_t start);
    void SetSelLength(int32_t length);
    void SelectAll();
    void CopyToClipboard() const;
    void CutToClipboard();
    void PasteFromClipboard();
    bool OutsideChange() const { return OutsideChange_; }

    ui::TNotifyEvent OnChange;

protected:
    // Moves the caret (the selection end); Shift held or a mouse selection extends the
    // selection, otherwise it collapses.
    virtual void MoveCaret(int32_t position);
    virtual void CreateAndShowCaret();
    virtual void HideAndDestroyCaret();
    virtual void SetHot(bool hot);
    virtual void EndMouseSelection();
    virtual ui::TRect TextArea() const;
    virtual void DrawText(const ui::TRect& textRect, const TXPEditPalette& palette);
    // Runs after every OnChange (the combo box starts its completion from here).
    virtual void AfterChange() {}

    void Paint() override;
    void TextChanged() override;
    void FontChanged() override;
    void EnabledChanged() override;
    void CreateParams(ui::TCreateParams& params) override;
    void CreateWnd() override;
    void WndProc(ui::TMessage& message) override;
    void KeyDown(ui::WORD& key, ui::TShiftState shift) override;
    void DefaultKeyPress(char key) override;
    ui::LRESULT DialogCode() const override;
    void DoEnter() override;
    void FocusChanged(bool gained) override;
    void MouseDown(ui::TMouseButton button, ui::TShiftState shift, int32_t x, int32_t y) override;
    void MouseMove(ui::TShiftState shift, int32_t x, int32_t y) override;
    void MouseUp(ui::TMouseButton button, ui::TShiftState shift, int32_t x, int32_t y) override;
    void MouseEnter() override;
    void MouseLeave() override;

private:
    TXPEditColors Colors_{*this};
    bool AutoSize_ = true;
    int32_t Caret_ = 0;
    int32_t FirstVisible_ = 0;
    int32_t TextHeight_ = 0;
    bool MouseSelecting_ = false;
    int32_t Anchor_ = 0;
    int32_t SelEnd_ = 0;
    std::string Display_;
    int32_t MaxLength_ = 0;
    bool AutoSelect_ = true;
    bool Transparent_ = false;
    bool InternalChange_ = false;
    bool OutsideChange_ = false;

    int32_t Length() const { return int32_t(Display_.size()); }
    int32_t WidthOf(int32_t from, int32_t to) const;
    int32_t AvailableWidth() const;
    int32_t FullyVisibleCount() const;
    int32_t VisibleCount() const;
    void ScrollToCaret();
    void PlaceCaret();
    void ApplyHeight();
    void ReplaceText(std::string text);
    void Insert(std::string_view text);
    void DeleteSelection();
    void DeleteBackward();
    void DeleteForward();
    bool HandleEditKey(ui::WORD key, ui::TShiftState shift);
    int32_t HitPosition(int32_t x) const;
    void SelectWordAt(int32_t position);
    TXPEditPalette Palette() const;
    void DrawFrame(const TXPEditPalette& palette);
    void Change();
};

} // namespace dialogs
