#pragma once
// The natural text order (digit runs compared as numbers) as a tree list's comparison: the
// panel's lists sort by it, as every tree list of the system without its own handler does.
#include "platform/ui/packs/TreeListSort.h"

namespace plotwise {

ui::packs::TdxSortCompare NaturalNodeOrder();
// The same, except that two texts that are both numbers compare by value: natural order reads
// "1.25" and "1.5" as runs 25 and 5 and puts 1.5 first. For lists of measured values.
ui::packs::TdxSortCompare ValueThenNaturalNodeOrder();

} // namespace plotwise
