// The spreadsheet server stand-in: it exports the entry points the dialogs library binds by
// name. Nothing calls them, so each takes nothing and does nothing.
#include "platform/win/Export.h"

#define SPREAD_ENTRY(name)                                                                                   \
    MODULE_EXPORT void name() {}
#include "platform/outside/SpreadEntries.def"
#undef SPREAD_ENTRY
