/*
 * Tests a cell's text against a filter condition by trying its semicolon-separated pieces in turn
 * with one wildcard matcher, and re-cases text word by word, with no state kept between calls.
 */
#include "platform/ui/packs/GridTexts.h"

#include "platform/win/AsciiCase.h"

namespace ui::packs {
namespace {

char UpperAscii(char c) {
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

// "*" and "?" wildcards; the greedy walk with one back-up point is linear in practice and
// never recursive, whatever the pattern.
bool WildcardMatch(std::string_view text, std::string_view pattern) {
    size_t t = 0, p = 0, starP = std::string_view::npos, starT = 0;
    while (t < text.size()) {
        if (p < pattern.size() &&
            (pattern[p] == '?' || win::LowerAscii(pattern[p]) == win::LowerAscii(text[t]))) {
            ++t;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starT = t;
        } else if (starP != std::string_view::npos) {
            // The latest star takes one more character and the rest of the pattern is tried again:
            // for "abcbd" and "a*bd" the star grows from "" to "b" to "bc", after which "bd" fits.
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

bool IsWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

} // namespace

bool MatchesFilterCondition(const std::string& text, const std::string& condition) {
    std::string_view rest = condition;
    for (;;) {
        size_t end = rest.find(';');
        // Pieces are taken as written, spaces included. "a*;" has an empty second piece, which
        // matches an empty text.
        if (WildcardMatch(text, rest.substr(0, end))) return true;
        if (end == std::string_view::npos) return false;
        rest.remove_prefix(end + 1);
    }
}

std::string MixedCaseText(const std::string& text) {
    std::string result = text;
    bool wordStart = true;
    for (char& c : result) {
        if (!IsWordChar(c)) {
            wordStart = true;
            continue;
        }
        // Digits open a word too: "o'neil 2ND" becomes "O'Neil 2nd".
        c = wordStart ? UpperAscii(c) : win::LowerAscii(c);
        wordStart = false;
    }
    return result;
}

} // namespace ui::packs
