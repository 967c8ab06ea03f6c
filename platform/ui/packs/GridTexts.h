#pragma once
// The text rules of the string grid: its filter's wildcard patterns and its mixed-case editor.
#include <string>

namespace ui::packs {

// True when the text matches one of the ";"-separated patterns: "?" one character, "*" any
// run, ASCII case ignored.
bool MatchesFilterCondition(const std::string& text, const std::string& condition);
// Each word with a capital first letter and the rest in lower case.
std::string MixedCaseText(const std::string& text);

} // namespace ui::packs
