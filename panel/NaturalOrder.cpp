#include "panel/NaturalOrder.h"

#include "camdata/NaturalTextOrder.h"

ui::packs::TdxSortCompare NaturalNodeOrder() {
    return [](const ui::packs::TdxSortKey* a, const ui::packs::TdxSortKey* b) {
        for (; a != nullptr && b != nullptr; a = a->Next, b = b->Next) {
            const int32_t result = dialogs::NaturalCompareText(a->Value, b->Value);
            if (result != 0) return a->Descending ? -result : result;
        }
        return int32_t(0);
    };
}
