#include "dialogs/core/controls/XPEditColors.h"

#include "dialogs/core/controls/CustomXPEdit.h"

namespace dialogs {

void TXPEditColors::Changed(ui::TColor& field, ui::TColor color) {
    field = color;
    Owner_.Invalidate();
}

void TXPEditColors::SetColor(ui::TColor color) {
    Color_ = color;
    Owner_.SetColor(color);
}

void TXPEditColors::SetFrameColor(ui::TColor color) {
    Changed(FrameColor_, color);
}

void TXPEditColors::SetDisabledDarkColor(ui::TColor color) {
    Changed(DisabledDarkColor_, color);
}

void TXPEditColors::SetDisabledLightColor(ui::TColor color) {
    Changed(DisabledLightColor_, color);
}

void TXPEditColors::Assign(const TXPEditColors& source) {
    SetColor(source.Color());
    SetFrameColor(source.FrameColor());
    SetDisabledDarkColor(source.DisabledDarkColor());
    SetDisabledLightColor(source.DisabledLightColor());
}

} // namespace dialogs
