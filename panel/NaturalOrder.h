#pragma once
// The natural text order (digit runs compared as numbers) as a tree list's comparison: the
// panel's lists sort by it, as every tree list of the system without its own handler does.
#include "platform/ui/packs/TreeListSort.h"

ui::packs::TdxSortCompare NaturalNodeOrder();
