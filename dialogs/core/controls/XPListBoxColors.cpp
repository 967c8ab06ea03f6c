#include "dialogs/core/controls/XPListBoxColors.h"

#include "dialogs/core/controls/XPListBox.h"

namespace dialogs {

void TXPListBoxColors::Changed(ui::TColor& field, ui::TColor color) {
    field = color;
    Owner_.Invalidate();
}

void TXPListBoxColors::SetColor(ui::TColor color) {
    Color_ = color;
    Owner_.ColorsColorChanged();
}

void TXPListBoxColors::SetFrameColor(ui::TColor color) {
    Changed(FrameColor_, color);
}

void TXPListBoxColors::SetDisabledDarkColor(ui::TColor color) {
    Changed(DisabledDarkColor_, color);
}

void TXPListBoxColors::SetDisabledLightColor(ui::TColor color) {
    Changed(DisabledLightColor_, color);
}

void TXPListBoxColors::Assign(const TXPListBoxColors& source) {
    SetColor(source.Color());
    SetFrameColor(source.FrameColor());
    SetDisabledDarkColor(source.DisabledDarkColor());
    SetDisabledLightColor(source.DisabledLightColor());
}

} // namespace dialogs
