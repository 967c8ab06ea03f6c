#pragma once
// The characters of a drawn text. Texts are bytes measured one by one (FontMetrics.h); for
// drawing, a valid UTF-8 sequence is one character (texts written in the sources are UTF-8),
// and every other byte is a character of the platform's Western code page (texts read from
// the system's files are in it).
#include <cstddef>
#include <string_view>
#include <vector>

namespace gdi {

struct TextCharacter {
    char32_t CodePoint = 0;
    size_t First = 0; // the byte it starts at
    size_t Count = 1; // how many bytes it takes
};

std::vector<TextCharacter> DecodeText(std::string_view text);

} // namespace gdi
