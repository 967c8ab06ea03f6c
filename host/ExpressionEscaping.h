#pragma once
// How recent filter expressions are written into an INI file or the registry.
//
// The platform's escaping turns "|" into "||" and a carriage return and line feed pair into
// "|". It cannot say "|" before a line break, a lone carriage return or line feed, nor blanks
// or quotes at the ends (which an INI value loses on reading). A text the escaping would not
// bring back unchanged is therefore also written exactly, percent-encoded, under a key of its
// own that readers of the old keys do not know; readers prefer that key when it is there.
#include <string>
#include <string_view>

namespace host {

std::string EscapeExpression(std::string_view text);
// Walks from the end: a bar after a bar is a literal bar, a lone bar a line break.
std::string UnescapeExpression(std::string_view text);

// Whether an INI value (or registry text) stored as written reads back as written.
bool ReadsBackAsWritten(std::string_view stored);

// Every byte outside "!".."~", and "%", "\"" and "'", as "%XX".
std::string PercentEncode(std::string_view text);
// The reverse; a "%" not followed by two hexadecimal digits stands for itself.
std::string PercentDecode(std::string_view text);

} // namespace host
