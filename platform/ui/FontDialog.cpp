/*
 * Looks the hook up at each call, so a driver installed later is found, and returns its answer
 * unchanged.
 */
#include "platform/ui/FontDialog.h"

#include "platform/ui/Exceptions.h"
#include "platform/ui/ModalHook.h"

namespace ui {

bool TFontDialog::Execute() {
    TModalHook* hook = ModalHook();
    if (!hook) throw EDriverFailure("No answer for the font dialog: no user driver is installed");
    return hook->RunFontDialog(*this);
}

} // namespace ui
