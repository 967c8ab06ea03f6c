#pragma once
// The theme pack's part in dressing a server dialog: its theme engine and theme form, and the
// pack's rules for the dialog's components.
#include "platform/ui/Component.h"

namespace host {

class TServerDialog;

// Uses the dialog's first theme engine and theme form, making each that is missing, and sets
// them up: the XP theme with native drawing on Windows 5.1 or later, else the Luna theme.
void AttachThemeEngine(TServerDialog& dialog);
// The pack's rules for one component: the dialog's engine into its ThemeEngine property, a
// themed check box 19 high with the grey-text font change, a flat edit dressed by where it lies.
void ThemePackComponent(TServerDialog& dialog, ui::TComponent& component);

} // namespace host
