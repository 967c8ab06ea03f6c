/*
 * Passes colour changes on to the owning edit, as its colour or a repaint.
 */
#include "dialogs/core/controls/XPEditColors.h"

#include "dialogs/core/controls/CustomXPEdit.h"

namespace dialogs {

void TXPEditColors::BackgroundChanged() {
    Owner_.SetColor(Color());
}

void TXPEditColors::Repaint() {
    Owner_.Invalidate();
}

} // namespace dialogs
