#pragma once
// What the engine's netlist tools need before they can run, asked of the engine document. The
// menu state of these commands and the commands themselves ask the same tests, so a command
// launched while its menu entry would be disabled does nothing. Each is False for the handle 0;
// the tests run in the order written and stop at the first that fails.
#include <cstdint>

namespace plotwise {

// The database holds data and the engine can compare netlists.
bool NetsComparable(int32_t document);
// The database holds data and the tool table is not empty.
bool NetListExtractable(int32_t document);
// A netlist exists (count 0 or more), renaming is allowed and netlists can be compared.
bool NetsRenamable(int32_t document);
// The database holds data and a netlist exists.
bool ExportableToPcb(int32_t document);

} // namespace plotwise
