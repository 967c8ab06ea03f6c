#pragma once
// The NC tool table: tools 1 to 99, the record index being the tool number. The column names
// of the mill/route table files follow the record's order.
#include "camdata/CAMList.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace dialogs {

inline constexpr int32_t kToolUpperBound = 99;
inline constexpr size_t kToolCommentSize = 256;

struct TNCToolRecord {
    double Size = 0; // 1/10000 inch, as Comp and ZAxis
    double Comp = 0;
    double Feed = 0;
    double Speed = 0; // RPM
    double ZAxis = 0;
    double Tab = 0;
    int32_t Plate = 1; // plated
    int32_t DCode = 0; // 0: the tool refers to no D-code
    std::array<char, kToolCommentSize> Comments{' '};
    uint8_t Modified = 0; // set by the tool table when the row changed
    uint8_t Used = 0;     // set by the engine when the tool is in use
};

// One tool with the engine.
void ExchangeTool(int32_t Direction, int32_t ToolNumber, TNCToolRecord& Tool);

class TCAMMillList : public TCAMAbstractList<TNCToolRecord> {
public:
    TCAMMillList() : TCAMAbstractList(kToolUpperBound) {}
    // Tools 1 to 99 on every call; record 0 is never exchanged.
    void Transfer(int32_t Direction) override;
};

// The first tool 1 to 99 that refers to DCode; 0 when none does.
int32_t FindToolByDCode(const TCAMMillList& MillList, int32_t DCode);

} // namespace dialogs
