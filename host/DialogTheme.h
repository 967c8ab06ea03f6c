#pragma once
// The theme pack's part in dressing a server dialog. The pack is not part of this platform
// yet: until it is, a dialog keeps the class library's look, and these do nothing.
#include "platform/ui/Component.h"

namespace host {

class TServerDialog;

// Finds or makes the dialog's theme engine and theme form and sets them up.
void AttachThemeEngine(TServerDialog& dialog);
// The pack's rules for one component of the dialog (its engine, themed check boxes, flat edits).
void ThemePackComponent(TServerDialog& dialog, ui::TComponent& component);

} // namespace host
