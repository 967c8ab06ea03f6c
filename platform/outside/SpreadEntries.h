#pragma once
// The spreadsheet server library as the system knows it, and the number of its entry points
// (SpreadEntries.def).
#include <cstddef>

namespace spread {

inline constexpr const char* kSpreadLibraryName = "Spread.dll";

#define SPREAD_ENTRY(name) +1
inline constexpr size_t kSpreadEntryCount = 0
#include "platform/outside/SpreadEntries.def"
    ;
#undef SPREAD_ENTRY

} // namespace spread
