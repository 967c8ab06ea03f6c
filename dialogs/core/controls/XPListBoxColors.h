#pragma once
// The four colours of the owner-drawn list box. Setting Color also sets the list box's colour
// and that of the panel under its horizontal scroll bar; the others repaint it.
#include "dialogs/core/controls/XPEditColors.h"
#include "platform/ui/UiTypes.h"

namespace dialogs {

class TXPListBox;

class TXPListBoxColors : public ui::TObject {
public:
    explicit TXPListBoxColors(TXPListBox& owner) : Owner_(owner) {}
    TXPListBoxColors(const TXPListBoxColors&) = delete;
    TXPListBoxColors& operator=(const TXPListBoxColors&) = delete;

    ui::TColor Color() const { return Color_; }
    void SetColor(ui::TColor color);
    ui::TColor FrameColor() const { return FrameColor_; }
    void SetFrameColor(ui::TColor color);
    ui::TColor DisabledDarkColor() const { return DisabledDarkColor_; }
    void SetDisabledDarkColor(ui::TColor color);
    ui::TColor DisabledLightColor() const { return DisabledLightColor_; }
    void SetDisabledLightColor(ui::TColor color);

    void Assign(const TXPListBoxColors& source);

private:
    friend class TXPListBox;
    TXPListBox& Owner_;
    ui::TColor Color_ = ui::clWindow;
    ui::TColor FrameColor_ = ui::clWindowFrame;
    ui::TColor DisabledDarkColor_ = kXPEditDisabledDarkColor;
    ui::TColor DisabledLightColor_ = kXPEditDisabledLightColor;

    void Changed(ui::TColor& field, ui::TColor color);
};

} // namespace dialogs
