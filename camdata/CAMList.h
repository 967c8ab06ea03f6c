#pragma once
// The list base of the transfer classes: records the list allocates itself and keeps until it
// is destroyed, with the highest index in use. Later reads overwrite the records in place.
#include "camdata/TransferDirection.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace dialogs {

template <class Record> struct TCAMList {
    explicit TCAMList(int32_t UpperBound = 0) : UpperBound(UpperBound) {}
    int32_t Count() const { return static_cast<int32_t>(Items.size()); }
    // Appends default records until index exists.
    void Reserve(int32_t index) {
        if (index >= Count()) Items.resize(static_cast<size_t>(index) + 1);
    }

    int32_t UpperBound;
    std::vector<Record> Items;
};

template <class Record> class TCAMAbstractList {
public:
    explicit TCAMAbstractList(int32_t UpperBound) : List(UpperBound) {}
    virtual ~TCAMAbstractList() = default;
    TCAMAbstractList(const TCAMAbstractList&) = delete;
    TCAMAbstractList& operator=(const TCAMAbstractList&) = delete;

    virtual void Transfer(int32_t Direction) = 0;

    TCAMList<Record> List;
    bool Filled = false;

protected:
    // Allocates indexes 0 to the upper bound on the first read.
    void FillOnFirstRead(int32_t Direction) {
        if (Filled || Direction != kEngineFills) return;
        List.Reserve(List.UpperBound);
        Filled = true;
    }
};

} // namespace dialogs
