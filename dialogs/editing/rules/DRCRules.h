#pragma once
// The design-rule table and its settings in [DRC] of "CAMVyro.INI". Each rule has three keys,
// Check_<suffix> (integer, read default 1), Fix_<suffix> (integer, read default 0) and
// Size_<suffix> (the tolerance in mils as text, read default the rule's default size). Rules
// are numbered 1 to 21 in table order; rules 9 to 11 have no grid row, so the grid's rows 1 to
// 8 show rules 1 to 8 and rows 9 to 18 show rules 12 to 21.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace dialogs {

inline constexpr const char* kDRCSection = "DRC";
inline constexpr int32_t kDRCRuleCount = 21;
inline constexpr int32_t kDRCRowCount = 18;

struct TDRCRule {
    const char* Description;
    const char* KeySuffix;
    const char* DefaultSize; // nullptr: the rule has no size
};

// The rule of a number 1 to 21.
const TDRCRule& DRCRule(int32_t Rule);
// The rule a grid row 1 to 18 shows.
int32_t RuleOfRow(int32_t Row);
bool RuleHasSize(int32_t Rule);
// The first rule whose description matches without regard to case; 0 when none does.
int32_t RuleOfDescription(std::string_view Description);

// One rule as the settings hold it; Size is the stored text (empty for a rule without a size).
struct TDRCRuleState {
    bool Check = true;
    bool Fix = false;
    std::string Size;
};

TDRCRuleState ReadDRCRule(int32_t Rule);
// Writes the three keys: Check and Fix as 1 or 0, Size as the size text read as a number with
// one decimal ("0.0" for an empty or unreadable text).
void StoreDRCRule(int32_t Rule, bool Check, bool Fix, std::string_view SizeText);
// Writes the three keys exactly as given, trimmed of blanks (what a rule file brings).
void WriteDRCRuleTexts(int32_t Rule, std::string_view Check, std::string_view Fix, std::string_view Size);
// Every rule checked and fixed, with its default size (empty for the rules without one).
void ResetDRCRules();

// A size as the grid and the rule files write it: the text read as a number, "%.1f".
std::string DRCSizeText(std::string_view SizeText);

} // namespace dialogs
