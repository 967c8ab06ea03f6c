#pragma once
// Interface identifiers: 16 bytes laid out as the platform's (a 32-bit, two 16-bit and eight
// 8-bit fields), compared field by field, written as "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}".
// - Parsing takes exactly that form: braces, dashes in their places, 32 hexadecimal digits in
//   either case; anything else (no braces, blanks, other lengths) is refused.
// - Formatting writes upper-case digits, so format(parse(t)) is t in upper case.
#include "platform/win/WinTypes.h"

#include <array>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace win {

struct TGUID {
    uint32_t D1 = 0;
    uint16_t D2 = 0;
    uint16_t D3 = 0;
    std::array<uint8_t, 8> D4{};
    friend constexpr bool operator==(const TGUID&, const TGUID&) = default;
    friend constexpr auto operator<=>(const TGUID&, const TGUID&) = default;
};
static_assert(sizeof(TGUID) == 16);

namespace guid_detail {
constexpr int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
// Reads `digits` hexadecimal digits at `at`; false when one is not a digit.
constexpr bool ReadHex(std::string_view text, size_t at, size_t digits, uint32_t& value) {
    value = 0;
    for (size_t i = 0; i < digits; ++i) {
        int d = HexDigit(text[at + i]);
        if (d < 0) return false;
        value = (value << 4) | uint32_t(d);
    }
    return true;
}
} // namespace guid_detail

constexpr std::optional<TGUID> ParseGuid(std::string_view text) {
    using guid_detail::ReadHex;
    if (text.size() != 38 || text[0] != '{' || text[37] != '}') return std::nullopt;
    if (text[9] != '-' || text[14] != '-' || text[19] != '-' || text[24] != '-') return std::nullopt;
    TGUID g;
    uint32_t v = 0;
    if (!ReadHex(text, 1, 8, v)) return std::nullopt;
    g.D1 = v;
    if (!ReadHex(text, 10, 4, v)) return std::nullopt;
    g.D2 = uint16_t(v);
    if (!ReadHex(text, 15, 4, v)) return std::nullopt;
    g.D3 = uint16_t(v);
    constexpr size_t byteAt[8] = {20, 22, 25, 27, 29, 31, 33, 35};
    for (size_t i = 0; i < 8; ++i) {
        if (!ReadHex(text, byteAt[i], 2, v)) return std::nullopt;
        g.D4[i] = uint8_t(v);
    }
    return g;
}

// An identifier written in code: a malformed text does not compile.
consteval TGUID GuidLiteral(std::string_view text) {
    std::optional<TGUID> g = ParseGuid(text);
    if (!g) throw "malformed interface identifier";
    return *g;
}

std::string GuidToString(const TGUID& guid);

} // namespace win
