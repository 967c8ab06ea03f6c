#pragma once
// The shift keys held now, as key events report them in their Shift argument: read from the
// platform's key state, which the user driver (or a test) sets.
#include "platform/ui/UiTypes.h"

namespace ui {

TShiftState KeyboardShiftState();

} // namespace ui
