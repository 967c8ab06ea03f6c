#pragma once
// The number format of Gerber and NC files, as the engine exchanges it. A new object holds
// zeros until it is loaded or filled by the engine.
#include <cstdint>

namespace dialogs {

struct TGerbSettings {
    int32_t Lead = 0;  // integer digits
    int32_t Trail = 0; // decimal digits
    int32_t Units = 0; // 0 inch, 1 millimetre
    int32_t Zero = 0;  // zero suppression: 0 leading, 1 trailing, 2 none
    int32_t Type = 0;  // 0 absolute, 1 incremental
};

} // namespace dialogs
