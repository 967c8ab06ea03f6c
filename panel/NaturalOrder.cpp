/*
 * Builds the comparison callbacks for sorting tree lists, either by natural text order alone or by
 * numeric value first.
 */
#include "panel/NaturalOrder.h"

#include "camdata/NaturalTextOrder.h"
#include "camdata/QuillonUtils.h"

#include <string_view>

namespace plotwise {

namespace {

using TTextCompare = int32_t (*)(std::string_view A, std::string_view B);

// Equal values such as "1.5" and "1.50" fall through to the text comparison, as do pairs with a
// non-number.
int32_t ValueThenNaturalCompare(std::string_view A, std::string_view B) {
    double a = 0, b = 0;
    if (dialogs::TryFloatFromText(A, a) && dialogs::TryFloatFromText(B, b) && a != b) return a < b ? -1 : 1;
    return dialogs::NaturalCompareText(A, B);
}

// Walks both key chains in step; the first difference decides, negated for a descending key. Equal
// chains give 0.
ui::packs::TdxSortCompare KeyChainOrder(TTextCompare compare) {
    return [compare](const ui::packs::TdxSortKey* a, const ui::packs::TdxSortKey* b) {
        for (; a != nullptr && b != nullptr; a = a->Next, b = b->Next) {
            const int32_t result = compare(a->Value, b->Value);
            if (result != 0) return a->Descending ? -result : result;
        }
        return int32_t(0);
    };
}

} // namespace

ui::packs::TdxSortCompare NaturalNodeOrder() {
    return KeyChainOrder(&dialogs::NaturalCompareText);
}

ui::packs::TdxSortCompare ValueThenNaturalNodeOrder() {
    return KeyChainOrder(&ValueThenNaturalCompare);
}

} // namespace plotwise
