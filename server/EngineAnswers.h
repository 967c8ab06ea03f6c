#pragma once
// How the engine's Boolean answers are read: one byte, False only as 0 and True only as 1.
#include <cstdint>

namespace plotwise {

inline bool IsByteFalse(int32_t answer) {
    return static_cast<uint8_t>(answer) == 0;
}
inline bool IsByteTrue(int32_t answer) {
    return static_cast<uint8_t>(answer) == 1;
}

} // namespace plotwise
