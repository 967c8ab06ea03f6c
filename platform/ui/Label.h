#pragma once
// Labels. With AutoSize (the default) a label takes the size of its text: one line wide, or,
// with WordWrap, its width kept and its height that of the text broken into lines of that
// width. "&" marks the accelerator unless ShowAccelChar is off; "&&" shows one "&".
#include "platform/ui/GraphicControl.h"

namespace ui {

class TWinControl;

enum TTextLayout { tlTop, tlCenter, tlBottom };

class TLabel : public TGraphicControl {
public:
    explicit TLabel(TComponent* owner);

    bool AutoSize() const { return AutoSize_; }
    void SetAutoSize(bool v);
    bool WordWrap() const { return WordWrap_; }
    void SetWordWrap(bool v);
    TAlignment Alignment() const { return Alignment_; }
    void SetAlignment(TAlignment a) { Alignment_ = a; }
    TTextLayout Layout() const { return Layout_; }
    void SetLayout(TTextLayout l) { Layout_ = l; }
    bool ShowAccelChar() const { return ShowAccelChar_; }
    void SetShowAccelChar(bool v);
    bool Transparent() const { return Transparent_; }
    void SetTransparent(bool v) { Transparent_ = v; }
    TWinControl* FocusControl() const { return FocusControl_; }
    void SetFocusControl(TWinControl* c) { FocusControl_ = c; }
    // The text as shown: accelerator markers taken out when ShowAccelChar is on.
    std::string DisplayText() const;

protected:
    void Paint() override;
    void TextChanged() override { AdjustBounds(); }
    void FontChanged() override;
    void AdjustBounds();

private:
    bool AutoSize_ = true;
    bool WordWrap_ = false;
    TAlignment Alignment_ = taLeftJustify;
    TTextLayout Layout_ = tlTop;
    bool ShowAccelChar_ = true;
    bool Transparent_ = false;
    TWinControl* FocusControl_ = nullptr;
};

} // namespace ui
