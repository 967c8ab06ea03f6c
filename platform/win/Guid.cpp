/*
 * Formats an identifier as braced, zero-padded upper-case hexadecimal text.
 */
#include "platform/win/Guid.h"

#include <cstdio>

namespace win {

std::string GuidToString(const TGUID& g) {
    // 32 digits, 4 dashes and 2 braces make 38, plus the terminating zero.
    char text[39];
    std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", unsigned(g.D1),
                  unsigned(g.D2), unsigned(g.D3), g.D4[0], g.D4[1], g.D4[2], g.D4[3], g.D4[4], g.D4[5],
                  g.D4[6], g.D4[7]);
    return text;
}

} // namespace win
