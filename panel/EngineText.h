#pragma once
// How the panel exchanges values with the engine: the two directions of an exchange, and the
// 256-byte text buffers the engine reads and fills.
#include "camdata/TransferDirection.h"
#include "platform/win/Buffer.h"
#include "platform/win/WinTypes.h"

#include <array>
#include <string>

namespace plotwise {

inline constexpr int32_t kRead = dialogs::kEngineFills;
inline constexpr int32_t kWrite = dialogs::kEngineWrites;

using TTextBuffer = std::array<char, win::kTextBufferSize>;

inline std::string TextOf(const TTextBuffer& buffer) {
    return std::string(win::BufferText(buffer.data(), buffer.size()));
}

} // namespace plotwise
