#pragma once
// Sorting of tree-list nodes. The order is a comparison over key chains: one key per sorted
// column, the first sorted column first, each with its own direction. A list may have its own
// comparison; one without uses the process-wide default that the system installs at set-up
// (its natural text order). Until one is installed, the default compares the texts byte by
// byte with "a" to "z" folded to capitals.
//
// The merge sort only ever takes elements from the two runs it merges, so a comparison that
// is not a strict weak ordering gives some order of the same nodes, never a crash or an access
// out of range. Equal nodes keep their order.
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace ui::packs {

class TdxTreeListNode;

struct TdxSortKey {
    const TdxTreeListNode* Node = nullptr;
    std::string_view Value;
    uint8_t Descending = 0;
    const TdxSortKey* Next = nullptr;
};

// -1 when A sorts before B, 0 when equal, 1 after; directions already applied.
using TdxSortCompare = std::function<int32_t(const TdxSortKey* A, const TdxSortKey* B)>;

void SetDefaultSortCompare(TdxSortCompare compare);
const TdxSortCompare& DefaultSortCompare();

// The comparison used until the system installs its own.
int32_t PlainSortCompare(const TdxSortKey* A, const TdxSortKey* B);

// Sorts the chains items[from, end) and merges them with items[0, from), which is already in
// order: appending k nodes to n sorted ones costs O(k log k + n). `beforeWidePass` runs before
// each pass whose runs are too long to stay in the cache (and may move the keys it points to).
using TdxKeyChains = std::vector<const TdxSortKey*>;
void MergeSortTail(TdxKeyChains& items, size_t from, const TdxSortCompare& compare,
                   const std::function<void(TdxKeyChains&)>& beforeWidePass = {});

struct TdxSortColumn {
    int32_t Column = 0;
    bool Descending = false;
};

// Puts nodes[from, end) in order by the columns and merges them with nodes[0, from).
void SortNodes(std::vector<TdxTreeListNode*>& nodes, size_t from, const std::vector<TdxSortColumn>& columns,
               const TdxSortCompare& compare);

} // namespace ui::packs
