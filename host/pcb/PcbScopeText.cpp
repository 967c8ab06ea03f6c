/*
 * Builds net scope expressions with quoted names and tests whether a finished expression is a
 * single term. Both directions follow one rule: a quote inside a literal is doubled.
 */
#include "host/pcb/PcbScopeText.h"

#include <cctype>

namespace host {
namespace {

constexpr char kQuote = '\'';

// A'B becomes 'A''B'.
std::string QuotedLiteral(std::string_view text) {
    std::string quoted(1, kQuote);
    for (char c : text) {
        quoted += c;
        if (c == kQuote) quoted += kQuote;
    }
    return quoted + kQuote;
}

// A literal's inside: every quote is one of a doubled pair.
bool LiteralInsideIsQuoted(std::string_view inside) {
    for (size_t i = 0; i < inside.size(); ++i) {
        if (inside[i] != kQuote) continue;
        if (i + 1 >= inside.size() || inside[i + 1] != kQuote) return false;
        // Steps over the pair's second quote; three quotes in a row thus fail on the third.
        ++i;
    }
    return true;
}

bool IsIdentifier(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

} // namespace

std::string NetScopeExpression(std::string_view net) {
    return "InNet(" + QuotedLiteral(net) + ")";
}

bool IsSingleTermScope(std::string_view expression) {
    if (expression.find(kQuote) == std::string_view::npos) return true;
    const size_t open = expression.find("('");
    // The four characters are the opening and closing pairs; the check keeps them from sharing one
    // quote, as in f('), and keeps the length below from wrapping.
    if (open == std::string_view::npos || expression.size() < open + 4 || !expression.ends_with("')"))
        return false;
    // For InNet('GND') open is 5 and the size 12, so the inside is 3 characters from position 7.
    return IsIdentifier(expression.substr(0, open)) &&
           LiteralInsideIsQuoted(expression.substr(open + 2, expression.size() - open - 4));
}

} // namespace host
