#pragma once
// Directions of every exchange of a transfer object with the engine.
#include <cstdint>

namespace dialogs {

inline constexpr int32_t kEngineWrites = 0; // the engine takes the object
inline constexpr int32_t kEngineFills = 1;  // the engine fills the object

} // namespace dialogs
