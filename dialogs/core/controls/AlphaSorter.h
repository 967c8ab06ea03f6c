#pragma once
// The default row order of the tree lists that have no comparison handler of their own: the
// values of the sorted columns in natural order, each column in its own direction.
#include <cstdint>
#include <string>
#include <variant>

namespace dialogs {

// A cell value as the tree list holds it.
using TSortValue = std::variant<std::monostate, bool, int64_t, double, std::string>;

// The text a value sorts by: empty for no value, "True"/"False", decimal numbers with ".".
std::string SortValueText(const TSortValue& value);

// One sort key of a node; the keys of one node form a chain in the order of the sorted columns.
struct TNodeVariant {
    const void* Node = nullptr;
    TSortValue Value;
    uint8_t Descending = 0;
    const TNodeVariant* Next = nullptr;
};

// -1, 0 or 1 over the two chains; equal values (same type and value) go on to the next key.
int32_t AlphaSortCompare(const TNodeVariant* A, const TNodeVariant* B);

// The callback handed to the tree list's sort.
inline int32_t AlphaSortProc(const TNodeVariant* A, const TNodeVariant* B) {
    return AlphaSortCompare(A, B);
}

} // namespace dialogs
