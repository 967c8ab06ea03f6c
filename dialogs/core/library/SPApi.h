#pragma once
// The dialogs library's binding of the spreadsheet server: one slot per entry point of
// SpreadEntries.def, filled from a Spread.dll already loaded in the process. The library never
// loads or frees it, and nothing calls the entries.
#include "platform/outside/SpreadEntries.h"
#include "platform/win/WinTypes.h"

#include <array>

namespace dialogs {

struct TSpreadApi {
    win::HMODULE Module = 0;
    // In SpreadEntries.def order; nullptr where the server lacks the name.
    std::array<void*, spread::kSpreadEntryCount> Entries{};
};

// Empties every slot, then binds them from the Spread.dll of the executable's folder when it
// is loaded; without it the slots stay empty.
void BindSpreadAPI();
const TSpreadApi& SpreadApi();

} // namespace dialogs
