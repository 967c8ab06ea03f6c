/*
 * Turns text into forms that fit on one line, and back. One pair of functions writes line breaks
 * as "|", the other writes awkward bytes as "%" and two hex digits. ReadsBackAsWritten tells
 * whether a text would survive a settings file unchanged.
 */
#include "host/ExpressionEscaping.h"

#include "platform/win/AsciiCase.h"
#include "platform/win/PrivateProfile.h"

namespace host {
namespace {

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    size_t at = 0;
    // The search resumes after each match, so inserted text is never searched again. An empty from
    // would keep the loop in one place, so callers must pass at least one character.
    for (size_t found; (found = text.find(from, at)) != std::string_view::npos; at = found + from.size()) {
        out.append(text.substr(at, found - at));
        out.append(to);
    }
    out.append(text.substr(at));
    return out;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool NeedsPercent(unsigned char c) {
    return c < '!' || c > '~' || c == '%' || c == '"' || c == '\'';
}

} // namespace

std::string EscapeExpression(std::string_view text) {
    // Bars are doubled first; the other way round, the bars that stand for line breaks would be
    // doubled too.
    return ReplaceAll(ReplaceAll(text, "|", "||"), "\r\n", "|");
}

std::string UnescapeExpression(std::string_view text) {
    std::string reversed;
    // Reads from the right, pairing bars as it goes, so in an odd run the leftmost bar is the line
    // break: "|||" becomes a line break followed by "|".
    for (size_t i = text.size(); i-- > 0;) {
        if (text[i] != '|') {
            reversed.push_back(text[i]);
        } else if (i > 0 && text[i - 1] == '|') {
            reversed.push_back('|');
            --i;
        } else {
            // Appended backwards, because the final reversal turns it into "\r\n".
            reversed.append("\n\r");
        }
    }
    return std::string(reversed.rbegin(), reversed.rend());
}

bool ReadsBackAsWritten(std::string_view stored) {
    // The explicit length 3 keeps the zero character in the set; without it the literal would end
    // there.
    if (stored.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) return false;
    if (win::TrimBlanks(stored).size() != stored.size()) return false;
    // A matching outer pair of quotes is refused because profile reads strip it; a lone quote
    // character is no pair and passes.
    bool quoted = stored.size() >= 2 && stored.front() == stored.back() &&
                  (stored.front() == '"' || stored.front() == '\'');
    return !quoted && stored.size() <= win::kProfileValueCut;
}

std::string PercentEncode(std::string_view text) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (char c : text) {
        // Unsigned, so bytes above 127 compare as large and index kDigits correctly: 0xE9 gives
        // "%E9".
        auto byte = static_cast<unsigned char>(c);
        if (!NeedsPercent(byte)) {
            out.push_back(c);
            continue;
        }
        out.push_back('%');
        out.push_back(kDigits[byte >> 4]);
        out.push_back(kDigits[byte & 15]);
    }
    return out;
}

std::string PercentDecode(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie within the text, so a trailing "%4" is copied as it is, as is
        // "%zz".
        int high = i + 2 < text.size() && text[i] == '%' ? HexValue(text[i + 1]) : -1;
        int low = high >= 0 ? HexValue(text[i + 2]) : -1;
        if (low < 0) {
            out.push_back(text[i]);
            continue;
        }
        out.push_back(static_cast<char>(high * 16 + low));
        // Skips the digits just used, so decoded output is not decoded again: "%2541" gives "%41",
        // not "A".
        i += 2;
    }
    return out;
}

} // namespace host
