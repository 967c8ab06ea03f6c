/*
 * Folds the Shift, Ctrl and Alt states into one set of flags.
 */
#include "platform/ui/KeyboardState.h"

#include "platform/win/Input.h"
#include "platform/win/VirtualKeys.h"

namespace ui {

TShiftState KeyboardShiftState() {
    TShiftState shift = 0;
    // A held key sets the sign bit.
    if (win::GetKeyState(win::VK_SHIFT) < 0) shift |= ssShift;
    if (win::GetKeyState(win::VK_CONTROL) < 0) shift |= ssCtrl;
    if (win::GetKeyState(win::VK_MENU) < 0) shift |= ssAlt;
    return shift;
}

} // namespace ui
