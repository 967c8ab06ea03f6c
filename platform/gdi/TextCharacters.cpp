#include "platform/gdi/TextCharacters.h"

#include <array>

namespace gdi {

namespace {

// The Western code page's characters 0x80 .. 0x9F; the rest of its upper half is Latin-1.
// The five bytes it leaves unassigned stand for themselves.
constexpr std::array<char32_t, 32> kWesternHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t WesternCharacter(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? kWesternHigh[byte - 0x80] : char32_t(byte);
}

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// How many bytes a UTF-8 sequence with this first byte takes; 0 for a byte no sequence starts with.
size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xC2 && lead < 0xE0) return 2;
    if (lead >= 0xE0 && lead < 0xF0) return 3;
    if (lead >= 0xF0 && lead < 0xF5) return 4;
    return 0;
}

// The UTF-8 sequence starting at `at`: its length and code point, or length 0 when the bytes
// there are no valid, shortest sequence of a character.
std::pair<size_t, char32_t> Utf8Sequence(std::string_view text, size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const size_t length = SequenceLength(lead);
    if (length == 0 || at + length > text.size()) return {0, 0};
    char32_t code = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if (!IsContinuation(next)) return {0, 0};
        code = (code << 6) | (next & 0x3F);
    }
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    bool valid = code >= kSmallest[length] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    return valid ? std::pair{length, code} : std::pair<size_t, char32_t>{0, 0};
}

} // namespace

std::vector<TextCharacter> DecodeText(std::string_view text) {
    std::vector<TextCharacter> characters;
    characters.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        auto [length, code] = byte >= 0x80 ? Utf8Sequence(text, at) : std::pair<size_t, char32_t>{1, byte};
        if (length == 0) {
            length = 1;
            code = WesternCharacter(byte);
        }
        characters.push_back({code, at, length});
        at += length;
    }
    return characters;
}

} // namespace gdi
