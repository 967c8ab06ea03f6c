#pragma once
// The one way text is copied into a caller's buffer: never past its size.
#include <cstddef>
#include <cstring>
#include <string_view>

namespace win {

// Copies at most size - 1 characters and always terminates; a size of 0 writes nothing.
// Answers the number of characters copied.
inline size_t CopyToBuffer(char* buffer, size_t size, std::string_view text) {
    if (buffer == nullptr || size == 0) return 0;
    size_t n = text.size() < size - 1 ? text.size() : size - 1;
    if (n > 0) std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return n;
}

// The text of a zero-terminated buffer of the given size, never reading past it.
inline std::string_view BufferText(const char* buffer, size_t size) {
    if (buffer == nullptr) return {};
    const void* end = std::memchr(buffer, '\0', size);
    return std::string_view(buffer, end ? static_cast<const char*>(end) - buffer : size);
}

} // namespace win
