#pragma once
// The step-and-repeat array of the current document, exchanged with the engine in one call.
#include "camdata/TransferDirection.h"
#include "platform/win/WinTypes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace dialogs {

inline constexpr size_t kArrayTextSize = 256;
using TArrayText = std::array<char, kArrayTextSize>;

class TEditArrayInfo {
public:
    explicit TEditArrayInfo(int32_t Document) : Document(Document) {}
    void Transfer(int32_t Direction);

    void SetColumns(int32_t Value) { Columns = Value; }
    void SetRows(int32_t Value) { Rows = Value; }
    void SetUseStepRepeat(int32_t Value) { UseStepRepeat = Value; }
    void SetStepText(std::string_view Text);

    int32_t Document;
    int32_t UseStepRepeat = 0; // 1: written with step-and-repeat codes
    TArrayText StepText{};     // "%d,%d,%f,%f": columns, rows, X and Y step in inches
    win::TRect Extents{};      // the image extents in the engine's units
    int32_t Rows = 0;
    int32_t Columns = 0;
    int32_t XStep = 0; // millionths of an inch
    int32_t YStep = 0;
    int32_t ModifyMode = 0; // non-zero: an existing array is modified
    TArrayText XDistanceText{};
    TArrayText YDistanceText{};
    int32_t SpacingMode = 0; // 0 distance between copies, 1 gap between copies
    TArrayText XGapText{};
    TArrayText YGapText{};
};

} // namespace dialogs
