#include "host/DialogTheme.h"

namespace host {

void AttachThemeEngine(TServerDialog&) {}

void ThemePackComponent(TServerDialog&, ui::TComponent&) {}

} // namespace host
