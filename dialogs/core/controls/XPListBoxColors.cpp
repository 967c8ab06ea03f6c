/*
 * Passes colour changes on to the owning list box to recolour or redraw.
 */
#include "dialogs/core/controls/XPListBoxColors.h"

#include "dialogs/core/controls/XPListBox.h"

namespace dialogs {

void TXPListBoxColors::BackgroundChanged() {
    Owner_.ColorsColorChanged();
}

void TXPListBoxColors::Repaint() {
    Owner_.Invalidate();
}

} // namespace dialogs
