/*
 * Sorts tree nodes by several columns with a stable bottom-up merge sort over chains of keys.
 * SortNodes copies the texts to be compared into one TSortRecords block, lets MergeSortTail
 * reorder pointers to those records, and finally writes the nodes back in the order of the chains.
 * The part before `from` is taken as sorted already and joins in only at the last merge. Before
 * wide passes a callback lays the records out afresh, which replaces the pointers in the chains
 * but not their order.
 */
#include "platform/ui/packs/TreeListSort.h"

#include "platform/ui/packs/TreeListNode.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>

namespace ui::packs {
namespace {

// Created on first use, so code that runs during static initialisation can already install or read
// the default.
TdxSortCompare& InstalledDefault() {
    static TdxSortCompare compare = PlainSortCompare;
    return compare;
}

// Folding to capitals also decides where the signs between "Z" and "a" go: "_" (95) sorts after
// "b", which counts as "B" (66).
char FoldAscii(char c) {
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

int32_t CompareFolded(std::string_view a, std::string_view b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // Compared as unsigned bytes, so bytes from 0x80 up sort after ASCII even where char is
        // signed.
        auto x = uint8_t(FoldAscii(a[i]));
        auto y = uint8_t(FoldAscii(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

using TIter = TdxKeyChains::iterator;

// Merges [first, middle) and [middle, last) through the buffer; the right element goes first
// only when it compares strictly below, which keeps the sort stable.
void MergeRuns(TIter first, TIter middle, TIter last, TdxKeyChains& buffer, const TdxSortCompare& compare) {
    // Only the left run is moved aside. `out` trails `right` by the number of buffered keys not
    // yet written, so no unread key of the right run is overwritten.
    buffer.assign(first, middle);
    auto left = buffer.begin();
    auto right = middle;
    auto out = first;
    while (left != buffer.end() && right != last) {
        if (compare(*right, *left) < 0)
            *out++ = *right++;
        else
            *out++ = *left++;
    }
    // Leftover keys of the right run already stand in their final place; only buffered ones still
    // need writing.
    std::copy(left, buffer.end(), out);
}

void MergePass(TIter first, ptrdiff_t size, ptrdiff_t width, TdxKeyChains& buffer,
               const TdxSortCompare& compare) {
    // A last run without a partner stays as it is: with size 5 and width 2, [0, 2) and [2, 4) are
    // merged and key 4 waits for a wider pass.
    for (ptrdiff_t start = 0; start + width < size; start += 2 * width) {
        MergeRuns(first + start, first + start + width, first + std::min(start + 2 * width, size), buffer,
                  compare);
    }
}

// Runs up to this many keys are sorted block by block, so that a block's keys stay in the cache
// through its first passes.
constexpr ptrdiff_t kCacheBlock = 4096;

// The keys and values of the nodes being sorted, one record per node (its keys, then copies of
// their values), side by side. Before a wide pass the records are copied in their current
// order, so that the merge reads them front to back instead of all over memory.
class TSortRecords {
public:
    TSortRecords(const std::vector<TdxTreeListNode*>& nodes, const std::vector<TdxSortColumn>& columns)
        : Width_(columns.size()) {
        Size_ = 0;
        // The full size is needed before anything is written, because the views and Next pointers
        // lead into the block and growing it would break them.
        for (const TdxTreeListNode* node : nodes) Size_ += RecordSize(*node, columns);
        Records_ = std::make_unique<std::byte[]>(Size_);
        std::byte* at = Records_.get();
        for (const TdxTreeListNode* node : nodes) {
            auto* keys = reinterpret_cast<TdxSortKey*>(at);
            char* text = reinterpret_cast<char*>(at + Width_ * sizeof(TdxSortKey));
            for (size_t j = 0; j < Width_; ++j) {
                const std::string& value = node->Strings(columns[j].Column);
                std::copy(value.begin(), value.end(), text);
                new (&keys[j]) TdxSortKey{node, std::string_view(text, value.size()),
                                          uint8_t(columns[j].Descending ? 1 : 0), nullptr};
                text += value.size();
            }
            Link(keys);
            Chains_.push_back(keys);
            at += RecordSize(*node, columns);
        }
    }

    TdxKeyChains& Chains() { return Chains_; }

    // A chain points to its record's first key, so keys and texts can be copied as one range. The
    // copied Value and Next still lead into the old block until they are rewritten here. That
    // block is freed at the end, so key pointers kept from before this call, other than those in
    // `chains`, are dangling.
    void Relayout(TdxKeyChains& chains) {
        auto moved = std::make_unique<std::byte[]>(Size_);
        std::byte* at = moved.get();
        for (const TdxSortKey*& chain : chains) {
            size_t bytes = Width_ * sizeof(TdxSortKey);
            for (const TdxSortKey* key = chain; key != nullptr; key = key->Next) bytes += key->Value.size();
            std::copy_n(reinterpret_cast<const std::byte*>(chain), bytes, at);
            auto* keys = reinterpret_cast<TdxSortKey*>(at);
            const char* text = reinterpret_cast<const char*>(at + Width_ * sizeof(TdxSortKey));
            for (size_t j = 0; j < Width_; ++j) {
                keys[j].Value = std::string_view(text, keys[j].Value.size());
                text += keys[j].Value.size();
            }
            Link(keys);
            chain = keys;
            at += Aligned(bytes);
        }
        Records_ = std::move(moved);
    }

private:
    size_t Width_;
    size_t Size_;
    std::unique_ptr<std::byte[]> Records_;
    TdxKeyChains Chains_;

    // Rounds up so that the next record's keys start aligned: with an alignment of 8, 83 bytes
    // take 88.
    static size_t Aligned(size_t bytes) {
        return (bytes + alignof(TdxSortKey) - 1) / alignof(TdxSortKey) * alignof(TdxSortKey);
    }
    size_t RecordSize(const TdxTreeListNode& node, const std::vector<TdxSortColumn>& columns) const {
        size_t bytes = Width_ * sizeof(TdxSortKey);
        for (const TdxSortColumn& column : columns) bytes += node.Strings(column.Column).size();
        return Aligned(bytes);
    }
    void Link(TdxSortKey* keys) const {
        for (size_t j = 0; j < Width_; ++j) keys[j].Next = j + 1 < Width_ ? &keys[j + 1] : nullptr;
    }
};

// For 10000 keys the blocks hold 4096, 4096 and 1808; then come passes of width 4096 and 8192,
// each after a call of beforeWidePass. The callback may replace elements but must not resize the
// vector, or the iterators held here become invalid.
void MergeSort(TIter first, TIter last, TdxKeyChains& buffer, const TdxSortCompare& compare,
               const std::function<void()>& beforeWidePass) {
    ptrdiff_t size = last - first;
    for (ptrdiff_t block = 0; block < size; block += kCacheBlock) {
        ptrdiff_t blockSize = std::min(kCacheBlock, size - block);
        for (ptrdiff_t width = 1; width < blockSize; width *= 2) {
            MergePass(first + block, blockSize, width, buffer, compare);
        }
    }
    for (ptrdiff_t width = kCacheBlock; width < size; width *= 2) {
        beforeWidePass();
        MergePass(first, size, width, buffer, compare);
    }
}

} // namespace

// An empty function brings back the plain comparison, so the default can be called at any time.
void SetDefaultSortCompare(TdxSortCompare compare) {
    InstalledDefault() = compare ? std::move(compare) : TdxSortCompare(PlainSortCompare);
}

const TdxSortCompare& DefaultSortCompare() {
    return InstalledDefault();
}

int32_t PlainSortCompare(const TdxSortKey* A, const TdxSortKey* B) {
    for (; A != nullptr && B != nullptr; A = A->Next, B = B->Next) {
        int32_t result = CompareFolded(A->Value, B->Value);
        if (result != 0) return A->Descending ? -result : result;
    }
    // Chains that run out without a difference count as equal, and the merge then keeps their
    // order.
    return 0;
}

void MergeSortTail(TdxKeyChains& items, size_t from, const TdxSortCompare& compare,
                   const std::function<void(TdxKeyChains&)>& beforeWidePass) {
    from = std::min(from, items.size());
    auto relayout = [&] {
        if (beforeWidePass) beforeWidePass(items);
    };
    TdxKeyChains buffer;
    // No left run is longer than the whole list, so the merges never reallocate the buffer.
    buffer.reserve(items.size());
    MergeSort(items.begin() + ptrdiff_t(from), items.end(), buffer, compare, relayout);
    // With no sorted head or no new tail there is nothing left to merge.
    if (from == 0 || from == items.size()) return;
    if (ptrdiff_t(items.size()) > kCacheBlock) relayout();
    MergeRuns(items.begin(), items.begin() + ptrdiff_t(from), items.end(), buffer, compare);
}

void SortNodes(std::vector<TdxTreeListNode*>& nodes, size_t from, const std::vector<TdxSortColumn>& columns,
               const TdxSortCompare& compare) {
    if (columns.empty() || nodes.size() < 2 || from >= nodes.size()) return;
    TSortRecords records(nodes, columns);
    TdxKeyChains& chains = records.Chains();
    MergeSortTail(chains, from, compare, [&](TdxKeyChains& items) { records.Relayout(items); });
    // The records keep const pointers to the very nodes passed in as non-const, so the cast only
    // restores their type.
    for (size_t i = 0; i < nodes.size(); ++i) nodes[i] = const_cast<TdxTreeListNode*>(chains[i]->Node);
}

} // namespace ui::packs
