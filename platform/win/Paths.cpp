#include "platform/win/Paths.h"

namespace win {

// First cut: separators only. The case-insensitive resolution follows.
std::string ResolvePath(std::string_view path) {
    std::string out(path);
    for (char& c : out)
        if (c == '\\') c = '/';
    return out;
}

} // namespace win
